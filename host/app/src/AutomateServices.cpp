// The services that drive the current window, addressed by a four-character code.

#include "Services.hpp"
#include "api/ServiceCodes.hpp"

namespace Host {
namespace {

GSErrCode Automate(UInt64 context, API_ServiceCode code, void* par1, void* par2)
{
    if (const GSErrCode error = EnterService("ACAPI_Automate", context))
        return error;
    switch (code) {
    case AutomateCode::ZOOM:
        return ZoomService(par1);
    case AutomateCode::RBLD:
        return RebuildService();
    case AutomateCode::SAVE:
        return SaveViewService(par1, par2);
    default:
        return APIERR_BADPARS;
    }
}

}  // namespace

void InstallAutomateServices(API_HostFunctionTable& table) { table.automate = Automate; }

}  // namespace Host
