// The services addressed by a four-character code: the environment and the element tool.

#include "Host/MainWindow.hpp"
#include "Services.hpp"
#include "api/ServiceCodes.hpp"

namespace Host {
namespace {

GSErrCode Environment(UInt64 context, API_ServiceCode code, void* par1, void*, void*)
{
    if (const GSErrCode error = EnterService("ACAPI_Environment", context))
        return error;
    Application& host = Application::Current();
    switch (code) {
    case EnvCode::hWND:
        if (par1 == nullptr)
            return APIERR_BADPARS;
        *static_cast<HWND*>(par1) = MainWindow();
        return NoError;
    case EnvCode::ISSG:
        if (par1 == nullptr)
            return APIERR_BADPARS;
        *static_cast<bool*>(par1) = host.suspendGroups;
        return NoError;
    case EnvCode::GLIB:
        return GetLibraries(par1);
    case EnvCode::ALIB:
        return AddLibrary(par1);
    default:
        return APIERR_BADPARS;
    }
}

GSErrCode ElementTool(UInt64 context, const API_Elem_Head*, Int32, API_ServiceCode code, void*)
{
    if (const GSErrCode error = EnterService("ACAPI_Element_Tool", context))
        return error;
    Application& host = Application::Current();
    switch (code) {
    case ElementToolCode::SUSP:
        host.suspendGroups = !host.suspendGroups;
        return NoError;
    default:
        return APIERR_BADPARS;
    }
}

}  // namespace

void InstallEnvironmentServices(API_HostFunctionTable& table)
{
    table.environment = Environment;
    table.elementTool = ElementTool;
}

}  // namespace Host
