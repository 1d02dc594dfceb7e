#pragma once
// The host services an add-on calls, as the add-on kit offers them. Each call goes through the
// function table that the host handed over, with the host context value first.

#include <functional>

#include "GS/Array.hpp"
#include "GS/UniString.hpp"
#include "IO/Location.hpp"
#include "RS/ResourceModule.hpp"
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
#include "api/PointInput.hpp"
#include "api/Preferences.hpp"
#include "api/ServiceCodes.hpp"
#include "api/Types.hpp"
#include "api/UserControls.hpp"
#include "api/UserData.hpp"
#include "api/View.hpp"

GSErrCode ACAPI_KeepInMemory(bool keepIn);
GSErrCode ACAPI_GetOwnLocation(IO::Location* ownFileLoc);
GSResModule ACAPI_GetOwnResModule();
GSErrCode ACAPI_WriteReport(const GS::UniString& text, bool withDial);

GSErrCode ACAPI_Register_Menu(Int16 menuStrResID, Int16 promptStrResID, Int32 menuPosCode, Int32 menuFlags);
GSErrCode ACAPI_Install_MenuHandler(Int16 menuStrResID, APIMenuCommandProc* handlerProc);
GSErrCode ACAPI_Notify_InstallElementObserver(APIElementEventHandlerProc* handlerProc);
GSErrCode ACAPI_Notify_CatchSelectionChange(APISelectionChangeHandlerProc* handlerProc);
GSErrCode ACAPI_RegisterModelessWindow(Int32 referenceID, APIPaletteControlCallBackProc* callBackProc,
                                       Int32 controlFlags, const API_Guid& paletteGuid);
GSErrCode ACAPI_UnregisterModelessWindow(Int32 referenceID);

GSErrCode ACAPI_Environment(API_ServiceCode code, void* par1 = nullptr, void* par2 = nullptr, void* par3 = nullptr);
GSErrCode ACAPI_Element_Tool(const API_Elem_Head* heads, Int32 count, API_ServiceCode code, void* par = nullptr);

GSErrCode ACAPI_Interface(API_ServiceCode code, void* par1 = nullptr, void* par2 = nullptr, void* par3 = nullptr);
GSErrCode ACAPI_Goodies(API_ServiceCode code, void* par1 = nullptr, void* par2 = nullptr);

// The selection in order; answers APIERR_NOSEL when nothing is selected.
GSErrCode ACAPI_Selection_Get(API_SelectionInfo* selectionInfo, GS::Array<API_Neig>* selNeigs, bool onlyEditable,
                              bool ignorePartialSelection = false, Int32 relativePositionCode = 0);
// Adds the elements to the selection, or takes them off it; no elements and add false clears it.
GSErrCode ACAPI_Element_Select(const GS::Array<API_Neig>& selNeigs, bool add);

GSErrCode ACAPI_CallUndoableCommand(const GS::UniString& undoString, const std::function<GSErrCode()>& body);

// Reads the attribute named by the record's type and index into the record.
GSErrCode ACAPI_Attribute_Get(API_Attribute* attribute);
// Writes the record back to the attribute named by its type and index.
GSErrCode ACAPI_Attribute_Modify(API_Attribute* attribute);
// Fills the record of the element whose GUID is in its head, in the current window's database.
GSErrCode ACAPI_Element_Get(API_Element* element);
// Fills the memo parts chosen by the mask; the caller frees them with ACAPI_DisposeElemMemoHdls.
GSErrCode ACAPI_Element_GetMemo(const API_Guid& guid, API_ElementMemo* memo, UInt64 mask = APIMemoMask_All);
GSErrCode ACAPI_DisposeElemMemoHdls(API_ElementMemo* memo);
// Writes the memo's parameter list into each object, whatever the mask, and runs its parameter script.
GSErrCode ACAPI_Element_ChangeParameters(const API_Elem_Head* heads, Int32 count, const API_Element* element,
                                         const API_ElementMemo* memo, const API_Element* mask);
// Changes the object whose GUID is in the record's head: the record's fields that the mask marks (a
// field is marked when any of its bytes in the mask is not zero) and the memo parts the memo mask
// chooses, the parameter list and the element ID text. With withDel, a chosen part that the memo
// does not hold is deleted: the parameters go back to the part's defaults, the ID text is cleared.
// Runs the object's parameter script. Refused on a locked layer.
GSErrCode ACAPI_Element_Change(API_Element* element, const API_Element* mask, const API_ElementMemo* memo,
                               UInt64 memoMask, bool withDel);
// The object tool's default record (its head's type must be set to object) and, when a memo is
// given, its parameter list; the caller frees the memo with ACAPI_DisposeElemMemoHdls.
GSErrCode ACAPI_Element_GetDefaults(API_Element* element, API_ElementMemo* memo);
// Creates an object in the current window's database from the record (library part, layer, story,
// position, level, angle, mirror flag, sizes) and the memo's parameter list and element ID text,
// writes its GUID into the record's head and runs its parameter script. Refused on a locked layer.
GSErrCode ACAPI_Element_Create(API_Element* element, const API_ElementMemo* memo);

// Finds a library part by its unique ID; a zero revision matches any revision of the main GUID. On
// success the record holds the library index and the part's file location, which the caller deletes.
GSErrCode ACAPI_LibPart_Search(API_LibPart* libPart, bool warnings, bool onlyPlaceable = false);
// Fills the record of the part with the record's library index; the caller deletes the location.
GSErrCode ACAPI_LibPart_Get(API_LibPart* libPart);
// The part's default a and b sizes and parameter list; the caller frees it with ACAPI_DisposeAddParHdl.
GSErrCode ACAPI_LibPart_GetParams(Int32 libInd, double* a, double* b, Int32* addParNum, API_AddParType*** addPars);
GSErrCode ACAPI_DisposeAddParHdl(API_AddParType*** addPars);

GSErrCode ACAPI_Database(API_ServiceCode code, void* par1 = nullptr, void* par2 = nullptr);
// The GUIDs of the elements of a type in the current window's database, in the order the host keeps
// them, that pass every filter bit given.
GSErrCode ACAPI_Element_GetElemList(API_ElemTypeID type, GS::Array<API_Guid>* guids,
                                    API_ElemFilterFlags filterBits = APIFilt_None,
                                    API_ElemVariationID variation = APIVarId_Generic,
                                    const API_Guid& renovationFilter = APINULLGuid);
// Has the host's index keep the named text parameter's texts from now on, in every project opened.
GSErrCode ACAPI_Element_IndexParameterTexts(const char* parameterName);
// Whether an object of the current window's database that passes every filter bit given holds the
// text in the named text parameter; asked of the host's index.
GSErrCode ACAPI_Element_ParameterTextHeld(const char* parameterName, API_ElemFilterFlags filterBits,
                                          const GS::UniString* text, bool* held);
// Whether the element of the current window's database passes every filter bit given; false when the
// host cannot tell.
bool ACAPI_Element_Filter(const API_Guid& guid, API_ElemFilterFlags filterBits,
                          API_ElemVariationID variation = APIVarId_Generic,
                          const API_Guid& renovationFilter = APINULLGuid);
// The range of the element's bodies in the 3D model, and the components of a body.
GSErrCode ACAPI_Element_Get3DInfo(const API_Elem_Head& head, API_ElemInfo3D* info3D);
GSErrCode ACAPI_3D_GetComponent(API_Component3D* component);

// The services that drive the current window: zoom, rebuild, save as a picture.
GSErrCode ACAPI_Automate(API_ServiceCode code, void* par1 = nullptr, void* par2 = nullptr);
// Makes the record (the fields the mask marks: library part, a and b sizes) and the memo's parameter
// list the object tool's defaults.
GSErrCode ACAPI_Element_ChangeDefaults(API_Element* element, API_ElementMemo* memo, const API_Element* mask);
// Deletes the elements of the heads, in the current window's database. Refused on a locked layer.
GSErrCode ACAPI_Element_Delete(API_Elem_Head** heads, Int32 count);
// An element's relation to elements of another type; with the wall type, a wall's outline.
GSErrCode ACAPI_Element_GetRelations(const API_Guid& guid, API_ElemTypeID otherType, API_ElementRelation* relation);
GSErrCode ACAPI_DisposeRelationHdls(API_ElementRelation* relation);
// Links one element to another; the link goes when either element goes.
GSErrCode ACAPI_Element_Link(const API_Guid& from, const API_Guid& to, UInt32 flags);
// The elements linked from an element, in the order linked, in a handle the caller frees.
GSErrCode ACAPI_Element_GetLinks(const API_Guid& from, API_Guid*** linked, Int32* count);
// From now on the add-on's element observer is told when the element changes or is deleted.
GSErrCode ACAPI_Element_AttachObserver(const API_Element& element, UInt64 flags);
// Inside the element observer's change event: the element as it was before the change.
GSErrCode ACAPI_Notify_GetPreviousElement(API_Element* element);

// Stores the add-on's preferences record, written on this platform, in the host's store.
GSErrCode ACAPI_SetPreferences(Int32 version, GSSize nByte, const void* data);
// The stored record's version and size, and the platform sign it was written with; the record itself
// too when data is given, which must hold nByte bytes as given. No record answers version 0, size 0.
GSErrCode ACAPI_GetPreferences_Platform(Int32* version, GSSize* nByte, void* data, GSPlatformSign* platformSign);

// Stores a copy of the record's bytes as the element's user data, in place of any it had.
GSErrCode ACAPI_Element_SetUserData(const API_Elem_Head* head, const API_ElementUserData* userData);
// The element's user data in a new handle, which the caller frees; an error when it carries none.
GSErrCode ACAPI_Element_GetUserData(const API_Elem_Head* head, API_ElementUserData* userData);
