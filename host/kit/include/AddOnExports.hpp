#pragma once
// What a deliverable hands the kit, in one record: its entry points, the host version it is built for
// and its compiled-in resource module. The kit reads nothing else of the add-on.

#include "RS/ResourceModule.hpp"
#include "api/AddOn.hpp"
#include "api/FunctionTable.hpp"

struct AddOnEntryRecord {
    Int32 (*checkEnvironment)(API_EnvirParams* environment);
    GSErrCode (*registerInterface)();
    GSErrCode (*initialize)();
    GSErrCode (*freeData)();
    UInt32 hostVersionWord;
    Int32 hostVersionNumber;
    const GSResModuleData* resources;
};

// Defined once by each deliverable.
extern const AddOnEntryRecord kAddOnEntry;

#define ADDON_EXPORT extern "C" __attribute__((visibility("default")))

// The library's exports, read by the host at load. GetExportedFuncAddrs points the host at the build's
// export record, which lives as long as the library.
ADDON_EXPORT GSErrCode GetExportedFuncAddrs(const API_ExportRecord** exportRecord);
ADDON_EXPORT GSErrCode SetImportedFuncAddrs(const API_HostFunctionTable* functionTable);
ADDON_EXPORT GSResModule GetResourceModule();
