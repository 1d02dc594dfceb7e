/*
 * Gives the host the add-on's entry points, wrapped so that each checks the connection and runs
 * behind the barrier. The host takes the record from GetExportedFuncAddrs and hands its table to
 * SetImportedFuncAddrs, in either order, but until a usable table is kept the entries answer
 * failure. Initialize then stores the host context and FreeData clears it.
 */
#include "AddOnExports.hpp"

#include "Connection.hpp"
#include "ExceptionBarrier.hpp"

namespace {

// The entries of the export record: nothing of the add-on runs before the host has handed over its
// function table, and no exception of the add-on leaves them.

Int32 CheckEnvironmentEntry(API_EnvirParams* environment)
{
    if (!AddOnKit::IsHostConnected())
        return APIAddon_DontLoad;
    return AddOnKit::Guarded("CheckEnvironment", static_cast<Int32>(APIAddon_DontLoad),
                             [&] { return kAddOnEntry.checkEnvironment(environment); });
}

GSErrCode RegisterInterfaceEntry()
{
    if (!AddOnKit::IsHostConnected())
        return APIERR_GENERAL;
    return AddOnKit::Guarded("RegisterInterface", APIERR_GENERAL, [] { return kAddOnEntry.registerInterface(); });
}

GSErrCode InitializeEntry(UInt64 hostContext)
{
    if (!AddOnKit::IsHostConnected())
        return APIERR_GENERAL;
    // Set before the add-on's initialize runs, so that the services it calls already carry the
    // context.
    AddOnKit::SetHostContext(hostContext);
    return AddOnKit::Guarded("Initialize", APIERR_GENERAL, [] { return kAddOnEntry.initialize(); });
}

GSErrCode FreeDataEntry()
{
    if (!AddOnKit::IsHostConnected())
        return APIERR_GENERAL;
    const GSErrCode result = AddOnKit::Guarded("FreeData", APIERR_GENERAL, [] { return kAddOnEntry.freeData(); });
    // Cleared only after the add-on's freeData, whose calls still need the context. Guarded lets
    // no exception past, so this line is reached even when freeData throws.
    AddOnKit::ClearHostContext();
    return result;
}

}  // namespace

GSErrCode GetExportedFuncAddrs(const API_ExportRecord** exportRecord)
{
    if (exportRecord == nullptr)
        return APIERR_BADPARS;
    static const API_ExportRecord record{
        kExportRecordVersion,  sizeof(API_ExportRecord),    kFunctionTableVersion,
        CheckEnvironmentEntry, RegisterInterfaceEntry,      InitializeEntry,
        FreeDataEntry,         kAddOnEntry.hostVersionWord, kAddOnEntry.hostVersionNumber};
    *exportRecord = &record;
    return NoError;
}

GSErrCode SetImportedFuncAddrs(const API_HostFunctionTable* functionTable)
{
    if (functionTable == nullptr)
        return APIERR_BADPARS;
    // A refused table also drops one kept earlier, so the entries fail again.
    return AddOnKit::Connect(functionTable) ? NoError : APIERR_GENERAL;
}

GSResModule GetResourceModule() { return kAddOnEntry.resources; }
