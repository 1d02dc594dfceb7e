#pragma once
// The records that pass between the host and an add-on at load time and with menu commands.

#include <cstdint>

#include "GS/UniString.hpp"
#include "api/Elements.hpp"
#include "api/Types.hpp"

inline constexpr Int32 kApplicationArchitecture = 1;  // the application code of the host

// What the add-on answers from CheckEnvironment.
enum API_AddonType : Int32 {
    APIAddon_DontLoad = 0,
    APIAddon_Normal = 2,
};

struct API_AddOnInfo {
    GS::UniString name;
    GS::UniString description;
};
static_assert(sizeof(API_AddOnInfo) == 64 && offsetof(API_AddOnInfo, description) == 32);

struct API_EnvirParams {
    Int32 applicationCode = 0;  // first field: which application loads the add-on
    API_AddOnInfo addOnInfo;
};
static_assert(sizeof(API_EnvirParams) == 72 && offsetof(API_EnvirParams, addOnInfo) == 8);

// The record the host fetches from the add-on with GetExportedFuncAddrs. It begins with its own
// version and size and names the version of the function table the add-on was built against. The
// record grows only at its end: a later version appends its fields and states its larger size, and a
// host reads the fields it knows up to the size stated, so an older host still loads a newer build.
inline constexpr UInt32 kExportRecordVersion = 1;

struct API_ExportRecord {
    UInt32 version;               // kExportRecordVersion of the build
    UInt32 size;                  // sizeof(API_ExportRecord) of the build
    UInt32 functionTableVersion;  // kFunctionTableVersion of the build
    Int32 (*checkEnvironment)(API_EnvirParams* environment);
    GSErrCode (*registerInterface)();
    GSErrCode (*initialize)(UInt64 hostContext);
    GSErrCode (*freeData)();
    UInt32 hostVersionWord;   // the host's major version << 16, plus 1
    Int32 hostVersionNumber;  // 22000, 21000, ...
};
static_assert(sizeof(API_ExportRecord) == 56 && offsetof(API_ExportRecord, size) == 4 &&
              offsetof(API_ExportRecord, functionTableVersion) == 8 &&
              offsetof(API_ExportRecord, checkEnvironment) == 16 &&
              offsetof(API_ExportRecord, registerInterface) == 24 && offsetof(API_ExportRecord, initialize) == 32 &&
              offsetof(API_ExportRecord, freeData) == 40 && offsetof(API_ExportRecord, hostVersionWord) == 48 &&
              offsetof(API_ExportRecord, hostVersionNumber) == 52);

struct API_MenuItemRef {
    Int16 menuResID = 0;
    Int32 itemIndex = 0;  // 1-based
};
static_assert(sizeof(API_MenuItemRef) == 8 && offsetof(API_MenuItemRef, itemIndex) == 4);

struct API_MenuParams {
    API_MenuItemRef menuItemRef;
};
static_assert(sizeof(API_MenuParams) == 8);

using APIMenuCommandProc = GSErrCode(const API_MenuParams* menuParams);
using APIElementEventHandlerProc = GSErrCode(const API_NotifyElementType* elemType);
using APISelectionChangeHandlerProc = GSErrCode(const API_Neig* selElemNeig);
using APIPaletteControlCallBackProc = GSErrCode(Int32 referenceID, Int32 messageID, std::intptr_t param);
using APIUndoableBodyProc = GSErrCode(const void* closure);

// The messages the host sends to a registered modeless window's callback.
enum API_PaletteMessage : Int32 {
    APIPalMsg_Close = 1,
    APIPalMsg_HideBegin = 2,
    APIPalMsg_HideEnd = 3,
    APIPalMsg_DisableBegin = 4,
    APIPalMsg_DisableEnd = 5,
    APIPalMsg_Open = 6,
    APIPalMsg_IsVisible = 7,  // the parameter points to a bool the window fills
};
