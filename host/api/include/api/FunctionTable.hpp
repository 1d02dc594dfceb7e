#pragma once
// The table of host services that the host hands to an add-on. Every service takes the host context
// value first; the add-on kit forwards each ACAPI_ call through this table.
//
// The table is append-only: an entry is never removed, moved or changed once it has shipped; a new
// service goes at the end, in a block marked with the version that adds it, and kFunctionTableVersion
// goes up by one with it. The table's layout and that of every record passed through it are pinned by
// static_asserts beside them, so a field moved or inserted fails to compile on either side. A build names the version
// it was made against in its export record; the host refuses at load a build whose version it cannot
// serve.
//
// Each entry says who owns what it hands out and what a failure answers. Every service answers 0 on
// success, APIERR_BADPARS for a null or malformed argument and APIERR_GENERAL when called with a
// context that is not the add-on's; a fault forced on the service answers the forced code.

#include "GS/Array.hpp"
#include "GS/UniString.hpp"
#include "IO/Location.hpp"
#include "api/AddOn.hpp"
#include "api/Attributes.hpp"
#include "api/Databases.hpp"
#include "api/ElementLists.hpp"
#include "api/ElementRecords.hpp"
#include "api/ElementRelations.hpp"
#include "api/Elements.hpp"
#include "api/LibraryParts.hpp"
#include "api/Model3D.hpp"
#include "api/Parameters.hpp"
#include "api/Preferences.hpp"
#include "api/Types.hpp"
#include "api/UserData.hpp"
#include "api/View.hpp"

inline constexpr UInt32 kFunctionTableVersion = 2;

struct API_HostFunctionTable {
    UInt32 version;  // kFunctionTableVersion of the host
    UInt32 size;     // sizeof(API_HostFunctionTable) of the host

    // Added in version 1: the add-on's own file, keeping it loaded, reports.
    // Keeps the add-on loaded between calls; nothing handed out.
    GSErrCode (*keepInMemory)(UInt64 context, bool keepIn);
    // The add-on's own file, written into the caller's location.
    GSErrCode (*getOwnLocation)(UInt64 context, IO::Location* ownFileLoc);
    // Shows a report, as an alert when withDial; the text stays the caller's.
    GSErrCode (*writeReport)(UInt64 context, const GS::UniString* text, bool withDial);

    // Added in version 1: menus, the observer and the selection handler, modeless windows.
    // A menu from the add-on's own string resources; APIERR_BADPARS for a list it does not hold.
    GSErrCode (*registerMenu)(UInt64 context, Int16 menuStrResID, Int16 promptStrResID, Int32 menuPosCode,
                              Int32 menuFlags);
    // The handler of a registered menu; APIERR_BADPARS for a menu never registered or a null handler.
    GSErrCode (*installMenuHandler)(UInt64 context, Int16 menuStrResID, APIMenuCommandProc* handlerProc);
    // The add-on's one element observer; a null handler removes it.
    GSErrCode (*installElementObserver)(UInt64 context, APIElementEventHandlerProc* handlerProc);
    // The add-on's one selection-change handler; a null handler removes it.
    GSErrCode (*catchSelectionChange)(UInt64 context, APISelectionChangeHandlerProc* handlerProc);
    // A modeless window the host sends its palette messages to; APIERR_BADPARS for a reference in use.
    GSErrCode (*registerModelessWindow)(UInt64 context, Int32 referenceID, APIPaletteControlCallBackProc* callBackProc,
                                        Int32 controlFlags, const API_Guid* paletteGuid);
    // Forgets a modeless window; APIERR_BADPARS for one never registered.
    GSErrCode (*unregisterModelessWindow)(UInt64 context, Int32 referenceID);

    // Added in version 1: the services multiplexed by code.
    // The environment services by code; what they hand out is the caller's, handles to dispose
    // through the host's memory library; APIERR_BADPARS for an unknown code.
    GSErrCode (*environment)(UInt64 context, API_ServiceCode code, void* par1, void* par2, void* par3);
    // Element tool services (suspend groups, ...) on the given heads; APIERR_BADPARS for an unknown code.
    GSErrCode (*elementTool)(UInt64 context, const API_Elem_Head* heads, Int32 count, API_ServiceCode code, void* par);
    // The interface services (progress window, point input, object settings, ...) by code; they take
    // their answers from the user; APIERR_CANCEL when the user cancels.
    GSErrCode (*interfaceService)(UInt64 context, API_ServiceCode code, void* par1, void* par2, void* par3);
    // The goodies by code (neig to element, parameter scripts, ...); APIERR_BADID for an unknown element.
    GSErrCode (*goodies)(UInt64 context, API_ServiceCode code, void* par1, void* par2);

    // Added in version 1: the selection.
    // The selection into the caller's array; the marquee handle becomes the caller's to dispose;
    // APIERR_NOSEL when nothing is selected.
    GSErrCode (*getSelection)(UInt64 context, API_SelectionInfo* selectionInfo, GS::Array<API_Neig>* selNeigs,
                              bool onlyEditable, bool ignorePartialSelection, Int32 relativePositionCode);
    // Selects the given elements, or adds them to the selection; the array stays the caller's.
    GSErrCode (*selectElements)(UInt64 context, const GS::Array<API_Neig>* selNeigs, bool add);

    // Added in version 1: undo steps.
    // Runs the body at once as one undo step; the body's failure rolls the step back and is answered.
    GSErrCode (*callUndoableCommand)(UInt64 context, const GS::UniString* undoString, APIUndoableBodyProc* body,
                                     const void* closure);

    // Added in version 1: layers, elements and their memos.
    // A layer attribute by index into the caller's record; APIERR_BADPARS for one that does not exist.
    GSErrCode (*getAttribute)(UInt64 context, API_Attribute* attribute);
    // Changes a layer attribute from the caller's record; APIERR_BADPARS for one that does not exist.
    GSErrCode (*modifyAttribute)(UInt64 context, API_Attribute* attribute);
    // An element by GUID into the caller's record; APIERR_BADID for an unknown GUID.
    GSErrCode (*elementGet)(UInt64 context, API_Element* element);
    // The memo parts the mask names; the handles become the caller's, released with
    // disposeElemMemoHdls; APIERR_BADID for an unknown GUID, APIERR_GENERAL when a handle cannot be made.
    GSErrCode (*elementGetMemo)(UInt64 context, const API_Guid* guid, API_ElementMemo* memo, UInt64 mask);
    // Releases the memo's handles and nulls them; the host may refuse, leaving them the caller's.
    GSErrCode (*disposeElemMemoHdls)(UInt64 context, API_ElementMemo* memo);
    // Writes the memo's parameters to the given objects and runs their scripts; the memo stays the
    // caller's; APIERR_REFUSEDCMD for an object on a locked layer.
    GSErrCode (*elementChangeParameters)(UInt64 context, const API_Elem_Head* heads, Int32 count,
                                         const API_Element* element, const API_ElementMemo* memo,
                                         const API_Element* mask);

    // Added in version 1: library parts.
    // Finds a library part by name or unique ID into the caller's record; its location becomes the
    // caller's; APIERR_BADID when no library holds it.
    GSErrCode (*libPartSearch)(UInt64 context, API_LibPart* libPart, bool warnings, bool onlyPlaceable);
    // A library part by index into the caller's record; APIERR_BADID for an unknown index.
    GSErrCode (*libPartGet)(UInt64 context, API_LibPart* libPart);
    // A part's parameters; the handle becomes the caller's, released with disposeAddParHdl;
    // APIERR_BADID for an unknown index, APIERR_GENERAL when the handle cannot be made.
    GSErrCode (*libPartGetParams)(UInt64 context, Int32 libInd, double* a, double* b, Int32* addParNum,
                                  API_AddParType*** addPars);
    // Releases a parameter handle and nulls it; the host may refuse, leaving it the caller's.
    GSErrCode (*disposeAddParHdl)(UInt64 context, API_AddParType*** addPars);

    // Added in version 1: changing and creating elements, lists, databases, the 3D model, the view.
    // Changes the fields the mask marks, and the memo parts memoMask names; the memo stays the caller's;
    // APIERR_BADID for an unknown element, APIERR_REFUSEDCMD for one on a locked layer.
    GSErrCode (*elementChange)(UInt64 context, API_Element* element, const API_Element* mask,
                               const API_ElementMemo* memo, UInt64 memoMask, bool withDel);
    // The tool's defaults into the caller's record and memo; the memo's handles become the caller's.
    GSErrCode (*elementGetDefaults)(UInt64 context, API_Element* element, API_ElementMemo* memo);
    // Creates an element; the new GUID is written into the record, the memo stays the caller's;
    // APIERR_BADID for an unknown part, APIERR_REFUSEDCMD on a locked layer.
    GSErrCode (*elementCreate)(UInt64 context, API_Element* element, const API_ElementMemo* memo);
    // The database services by code (current window, its database, ...); APIERR_BADPARS for an unknown
    // code.
    GSErrCode (*database)(UInt64 context, API_ServiceCode code, void* par1, void* par2);
    // The GUIDs of the current database's elements of a type that pass the filter, into the caller's
    // array.
    GSErrCode (*elementGetElemList)(UInt64 context, API_ElemTypeID type, GS::Array<API_Guid>* guids,
                                    API_ElemFilterFlags filterBits, API_ElemVariationID variation,
                                    const API_Guid* renovationFilter);
    // Whether an element passes the filter, into the caller's flag; APIERR_BADID for an unknown GUID.
    GSErrCode (*elementFilter)(UInt64 context, const API_Guid* guid, API_ElemFilterFlags filterBits,
                               API_ElemVariationID variation, const API_Guid* renovationFilter, bool* passes);
    // The range of an element's bodies in the 3D model; APIERR_BADID for an element without one.
    GSErrCode (*elementGet3DInfo)(UInt64 context, const API_Elem_Head* head, API_ElemInfo3D* info3D);
    // One component of a body into the caller's record; APIERR_BADPARS for an index out of range.
    GSErrCode (*get3DComponent)(UInt64 context, API_Component3D* component);
    // The services that drive the current window by code (zoom, rebuild, save as a picture, whose file
    // is the caller's); APIERR_BADPARS for an unknown code.
    GSErrCode (*automate)(UInt64 context, API_ServiceCode code, void* par1, void* par2);

    // Added in version 1: preferences and user data.
    // Stores a copy of the caller's record in the host's preference store.
    GSErrCode (*setPreferences)(UInt64 context, Int32 version, GSSize nByte, const void* data);
    // The stored record's version, size and platform sign, and its bytes into the caller's buffer when
    // data is given; APIERR_BADPARS when that buffer is smaller than the record.
    GSErrCode (*getPreferencesPlatform)(UInt64 context, Int32* version, GSSize* nByte, void* data,
                                        GSPlatformSign* platformSign);
    // Stores a copy of the caller's bytes as the element's user data; APIERR_BADID for an unknown element.
    GSErrCode (*elementSetUserData)(UInt64 context, const API_Elem_Head* head, const API_ElementUserData* userData);
    // The element's user data in a new handle, the caller's to free; APIERR_BADID for an unknown element
    // or one without user data, APIERR_GENERAL when the handle cannot be made.
    GSErrCode (*elementGetUserData)(UInt64 context, const API_Elem_Head* head, API_ElementUserData* userData);

    // Added in version 1: slabs and walls as hosts of reinforcement: their outlines, links, observers
    // and events.
    // Changes the tool's defaults from the caller's record and memo, which stay the caller's;
    // APIERR_BADID for an unknown part.
    GSErrCode (*elementChangeDefaults)(UInt64 context, API_Element* element, API_ElementMemo* memo,
                                       const API_Element* mask);
    // Deletes the given elements; the heads stay the caller's.
    GSErrCode (*elementDelete)(UInt64 context, API_Elem_Head** heads, Int32 count);
    // The elements related to one (a wall's windows and doors) in new handles, released with
    // disposeRelationHdls; APIERR_BADID for an unknown element, APIERR_GENERAL when a handle cannot be made.
    GSErrCode (*elementGetRelations)(UInt64 context, const API_Guid* guid, API_ElemTypeID otherType,
                                     API_ElementRelation* relation);
    // Releases the handles of a relation record and nulls them.
    GSErrCode (*disposeRelationHdls)(UInt64 context, API_ElementRelation* relation);
    // Links one element to another; APIERR_BADID for an unknown element.
    GSErrCode (*elementLink)(UInt64 context, const API_Guid* from, const API_Guid* to, UInt32 flags);
    // The GUIDs linked from an element in a new handle, the caller's to free; APIERR_BADID for an unknown
    // element, APIERR_GENERAL when the handle cannot be made.
    GSErrCode (*elementGetLinks)(UInt64 context, const API_Guid* from, API_Guid*** linked, Int32* count);
    // Has the element observer hear of the element's changes; APIERR_BADID for an unknown element.
    GSErrCode (*elementAttachObserver)(UInt64 context, const API_Element* element, UInt64 flags);
    // The observed element as it was before the change being told, into the caller's record;
    // APIERR_GENERAL outside an observer's call.
    GSErrCode (*notifyGetPreviousElement)(UInt64 context, API_Element* element);

    // From version 2: the host's index of its objects' parameter texts, followed from the start and
    // asked one text at a time.
    // Has the host's index keep the texts of the text parameter of that name from now on, in every
    // project the host opens, so that no question about them waits for the index to read them.
    GSErrCode (*elementIndexParameterTexts)(UInt64 context, const char* parameterName);
    // Whether an object of the current database passing the filter holds the text in the text
    // parameter of that name, as the object's memo gives it, into the caller's flag. Answered from the
    // host's index, in a time that grows with neither the objects nor the texts they hold.
    GSErrCode (*elementParameterTextHeld)(UInt64 context, const char* parameterName, API_ElemFilterFlags filterBits,
                                          const GS::UniString* text, bool* held);
};

// The table's layout, pinned: an entry moved, inserted or retyped to another size fails to compile here.
static_assert(sizeof(API_HostFunctionTable) == 400);
static_assert(offsetof(API_HostFunctionTable, size) == 4);
static_assert(offsetof(API_HostFunctionTable, keepInMemory) == 8);
static_assert(offsetof(API_HostFunctionTable, getOwnLocation) == 16);
static_assert(offsetof(API_HostFunctionTable, writeReport) == 24);
static_assert(offsetof(API_HostFunctionTable, registerMenu) == 32);
static_assert(offsetof(API_HostFunctionTable, installMenuHandler) == 40);
static_assert(offsetof(API_HostFunctionTable, installElementObserver) == 48);
static_assert(offsetof(API_HostFunctionTable, catchSelectionChange) == 56);
static_assert(offsetof(API_HostFunctionTable, registerModelessWindow) == 64);
static_assert(offsetof(API_HostFunctionTable, unregisterModelessWindow) == 72);
static_assert(offsetof(API_HostFunctionTable, environment) == 80);
static_assert(offsetof(API_HostFunctionTable, elementTool) == 88);
static_assert(offsetof(API_HostFunctionTable, interfaceService) == 96);
static_assert(offsetof(API_HostFunctionTable, goodies) == 104);
static_assert(offsetof(API_HostFunctionTable, getSelection) == 112);
static_assert(offsetof(API_HostFunctionTable, selectElements) == 120);
static_assert(offsetof(API_HostFunctionTable, callUndoableCommand) == 128);
static_assert(offsetof(API_HostFunctionTable, getAttribute) == 136);
static_assert(offsetof(API_HostFunctionTable, modifyAttribute) == 144);
static_assert(offsetof(API_HostFunctionTable, elementGet) == 152);
static_assert(offsetof(API_HostFunctionTable, elementGetMemo) == 160);
static_assert(offsetof(API_HostFunctionTable, disposeElemMemoHdls) == 168);
static_assert(offsetof(API_HostFunctionTable, elementChangeParameters) == 176);
static_assert(offsetof(API_HostFunctionTable, libPartSearch) == 184);
static_assert(offsetof(API_HostFunctionTable, libPartGet) == 192);
static_assert(offsetof(API_HostFunctionTable, libPartGetParams) == 200);
static_assert(offsetof(API_HostFunctionTable, disposeAddParHdl) == 208);
static_assert(offsetof(API_HostFunctionTable, elementChange) == 216);
static_assert(offsetof(API_HostFunctionTable, elementGetDefaults) == 224);
static_assert(offsetof(API_HostFunctionTable, elementCreate) == 232);
static_assert(offsetof(API_HostFunctionTable, database) == 240);
static_assert(offsetof(API_HostFunctionTable, elementGetElemList) == 248);
static_assert(offsetof(API_HostFunctionTable, elementFilter) == 256);
static_assert(offsetof(API_HostFunctionTable, elementGet3DInfo) == 264);
static_assert(offsetof(API_HostFunctionTable, get3DComponent) == 272);
static_assert(offsetof(API_HostFunctionTable, automate) == 280);
static_assert(offsetof(API_HostFunctionTable, setPreferences) == 288);
static_assert(offsetof(API_HostFunctionTable, getPreferencesPlatform) == 296);
static_assert(offsetof(API_HostFunctionTable, elementSetUserData) == 304);
static_assert(offsetof(API_HostFunctionTable, elementGetUserData) == 312);
static_assert(offsetof(API_HostFunctionTable, elementChangeDefaults) == 320);
static_assert(offsetof(API_HostFunctionTable, elementDelete) == 328);
static_assert(offsetof(API_HostFunctionTable, elementGetRelations) == 336);
static_assert(offsetof(API_HostFunctionTable, disposeRelationHdls) == 344);
static_assert(offsetof(API_HostFunctionTable, elementLink) == 352);
static_assert(offsetof(API_HostFunctionTable, elementGetLinks) == 360);
static_assert(offsetof(API_HostFunctionTable, elementAttachObserver) == 368);
static_assert(offsetof(API_HostFunctionTable, notifyGetPreviousElement) == 376);
static_assert(offsetof(API_HostFunctionTable, elementIndexParameterTexts) == 384);
static_assert(offsetof(API_HostFunctionTable, elementParameterTextHeld) == 392);
