#pragma once
// What each deliverable defines for the kit: its entry wrappers, the host version it is built for,
// and its compiled-in resource module.

#include "api/AddOn.hpp"
#include "api/FunctionTable.hpp"
#include "api/Resources.hpp"

Int32 ExportedCheckEnvironment(API_EnvirParams* environment);
GSErrCode ExportedRegisterInterface();
GSErrCode ExportedInitialize(UInt64 hostContext);
GSErrCode ExportedFreeData();

struct AddOnTargetHost {
    UInt32 versionWord;
    Int32 versionNumber;
};

extern const AddOnTargetHost kAddOnTargetHost;
extern const GSResModuleData kAddOnResources;

#define ADDON_EXPORT extern "C" __attribute__((visibility("default")))

// The library's exports, read by the host at load.
ADDON_EXPORT GSErrCode GetExportedFuncAddrs(API_ExportRecord* exportRecord);
ADDON_EXPORT GSErrCode SetImportedFuncAddrs(const API_HostFunctionTable* functionTable);
ADDON_EXPORT GSResModule GetResourceModule();
