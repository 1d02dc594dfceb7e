/*
 * Each override forwards to the linked-in global function of the same purpose; the leading ::
 * stops the two same-named ones finding themselves.
 */
#include "LinkedAddOn.hpp"

#include "AddOnExports.hpp"

namespace Tests {

GSErrCode LinkedAddOn::GetExportedFuncAddrs(const API_ExportRecord*& record) const
{
    return ::GetExportedFuncAddrs(&record);
}

GSErrCode LinkedAddOn::SetImportedFuncAddrs(const API_HostFunctionTable& table) const
{
    return ::SetImportedFuncAddrs(&table);
}

GSResModule LinkedAddOn::ResourceModule() const { return ::GetResourceModule(); }

}  // namespace Tests
