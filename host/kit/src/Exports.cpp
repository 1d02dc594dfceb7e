#include "AddOnExports.hpp"
#include "Connection.hpp"

namespace {

const API_HostFunctionTable* g_table = nullptr;
UInt64 g_context = 0;

}  // namespace

namespace AddOnKit {

const API_HostFunctionTable* Table() { return g_table; }
UInt64 Context() { return g_context; }
bool IsHostConnected() { return g_table != nullptr; }
void SetHostContext(UInt64 context) { g_context = context; }
void ClearHostContext() { g_context = 0; }

}  // namespace AddOnKit

GSErrCode GetExportedFuncAddrs(API_ExportRecord* exportRecord)
{
    if (exportRecord == nullptr)
        return APIERR_BADPARS;
    *exportRecord = {ExportedCheckEnvironment,      ExportedRegisterInterface,      ExportedInitialize,
                     ExportedFreeData,              kAddOnTargetHost.versionWord,   kAddOnTargetHost.versionNumber};
    return NoError;
}

GSErrCode SetImportedFuncAddrs(const API_HostFunctionTable* functionTable)
{
    if (functionTable == nullptr)
        return APIERR_BADPARS;
    g_table = functionTable;
    return NoError;
}

GSResModule GetResourceModule() { return &kAddOnResources; }
