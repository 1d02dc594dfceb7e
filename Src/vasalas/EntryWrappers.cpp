// The entries of the export record: nothing runs before the host has handed over its function table.

#include "ACAPI.hpp"
#include "AddOnExports.hpp"
#include "vasalas/EntryPoints.hpp"

Int32 ExportedCheckEnvironment(API_EnvirParams* environment)
{
    if (!AddOnKit::IsHostConnected())
        return APIAddon_DontLoad;
    return CheckEnvironment(environment);
}

GSErrCode ExportedRegisterInterface()
{
    if (!AddOnKit::IsHostConnected())
        return APIERR_GENERAL;
    return RegisterInterface();
}

GSErrCode ExportedInitialize(UInt64 hostContext)
{
    if (!AddOnKit::IsHostConnected())
        return APIERR_GENERAL;
    AddOnKit::SetHostContext(hostContext);
    return Initialize();
}

GSErrCode ExportedFreeData()
{
    if (!AddOnKit::IsHostConnected())
        return APIERR_GENERAL;
    const GSErrCode result = FreeData();
    AddOnKit::ClearHostContext();
    return result;
}
