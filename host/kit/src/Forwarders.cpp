// Each ACAPI_ call forwards through the host's function table, with the host context value first.

#include "ACAPI.hpp"
#include "AddOnExports.hpp"
#include "CallbackTrampolines.hpp"
#include "Connection.hpp"

namespace {

// Calls the table entry that Member names, with the stored context in front of the arguments:
// ACAPI_KeepInMemory(true) becomes table->keepInMemory(Context(), true). Args are deduced by
// value, so a wrapper that takes a reference passes its address; the object itself would be copied
// here.
template <auto Member, class... Args>
GSErrCode Forward(Args... args)
{
    const API_HostFunctionTable* table = AddOnKit::Table();
    // Without a table, or with an entry the host left null, the call fails here and nothing is
    // written, so out parameters keep what the caller put in them.
    if (table == nullptr || table->*Member == nullptr)
        return APIERR_GENERAL;
    // The context is read at each call. It is 0 until InitializeEntry stores the host's value, so
    // calls made from the first CheckEnvironment or RegisterInterface go out with 0.
    return (table->*Member)(AddOnKit::Context(), args...);
}

}  // namespace

GSErrCode ACAPI_KeepInMemory(bool keepIn) { return Forward<&API_HostFunctionTable::keepInMemory>(keepIn); }

GSErrCode ACAPI_GetOwnLocation(IO::Location* ownFileLoc)
{
    return Forward<&API_HostFunctionTable::getOwnLocation>(ownFileLoc);
}

// Answered from the add-on's own entry record and not through the table, so it works before a host
// is connected. GetResourceModule gives the host the same pointer.
GSResModule ACAPI_GetOwnResModule() { return kAddOnEntry.resources; }

GSErrCode ACAPI_WriteReport(const GS::UniString& text, bool withDial)
{
    return Forward<&API_HostFunctionTable::writeReport>(&text, withDial);
}

GSErrCode ACAPI_Register_Menu(Int16 menuStrResID, Int16 promptStrResID, Int32 menuPosCode, Int32 menuFlags)
{
    return Forward<&API_HostFunctionTable::registerMenu>(menuStrResID, promptStrResID, menuPosCode, menuFlags);
}

GSErrCode ACAPI_Install_MenuHandler(Int16 menuStrResID, APIMenuCommandProc* handlerProc)
{
    // GuardMenuHandler runs first, as an argument, so the handler is in the map before the host
    // learns of the trampoline, and stays there even when the host answers an error. A null
    // handler leaves the map as it was and passes null on.
    return Forward<&API_HostFunctionTable::installMenuHandler>(menuStrResID,
                                                               AddOnKit::GuardMenuHandler(menuStrResID, handlerProc));
}

GSErrCode ACAPI_Notify_InstallElementObserver(APIElementEventHandlerProc* handlerProc)
{
    // There is one observer slot: a second call replaces the observer, and null empties the slot
    // and is passed on to the host.
    return Forward<&API_HostFunctionTable::installElementObserver>(AddOnKit::GuardElementObserver(handlerProc));
}

GSErrCode ACAPI_Notify_CatchSelectionChange(APISelectionChangeHandlerProc* handlerProc)
{
    return Forward<&API_HostFunctionTable::catchSelectionChange>(AddOnKit::GuardSelectionHandler(handlerProc));
}

GSErrCode ACAPI_RegisterModelessWindow(Int32 referenceID, APIPaletteControlCallBackProc* callBackProc,
                                       Int32 controlFlags, const API_Guid& paletteGuid)
{
    // The callback is stored under referenceID, which the trampoline gets back from the host.
    // Palettes 1 and 2 thus share one trampoline but reach their own callbacks.
    return Forward<&API_HostFunctionTable::registerModelessWindow>(
        referenceID, AddOnKit::GuardPaletteCallBack(referenceID, callBackProc), controlFlags, &paletteGuid);
}

GSErrCode ACAPI_UnregisterModelessWindow(Int32 referenceID)
{
    const GSErrCode result = Forward<&API_HostFunctionTable::unregisterModelessWindow>(referenceID);
    // The callback is forgotten only once the host has agreed. After a refusal the palette is
    // still registered, and its messages would otherwise be answered NoError without reaching the
    // add-on.
    if (result == NoError)
        AddOnKit::ForgetPaletteCallBack(referenceID);
    return result;
}

GSErrCode ACAPI_Environment(API_ServiceCode code, void* par1, void* par2, void* par3)
{
    return Forward<&API_HostFunctionTable::environment>(code, par1, par2, par3);
}

GSErrCode ACAPI_Element_Tool(const API_Elem_Head* heads, Int32 count, API_ServiceCode code, void* par)
{
    return Forward<&API_HostFunctionTable::elementTool>(heads, count, code, par);
}

GSErrCode ACAPI_Interface(API_ServiceCode code, void* par1, void* par2, void* par3)
{
    // Only for this code is par1 read as an API_GetPointType, whose feedback needs the trampoline;
    // for another code the cast would misread the caller's data. A null par1 goes to the host as
    // it is.
    if (code == InterfaceCode::IPOI && par1 != nullptr) {
        // The guard needs a name: an unnamed temporary would put the add-on's callback back before
        // the host ran. As it is, the record's field is restored after the host has answered.
        const AddOnKit::GuardedFeedback feedback(*static_cast<API_GetPointType*>(par1));
        return Forward<&API_HostFunctionTable::interfaceService>(code, par1, par2, par3);
    }
    return Forward<&API_HostFunctionTable::interfaceService>(code, par1, par2, par3);
}

GSErrCode ACAPI_Goodies(API_ServiceCode code, void* par1, void* par2)
{
    return Forward<&API_HostFunctionTable::goodies>(code, par1, par2);
}

GSErrCode ACAPI_Selection_Get(API_SelectionInfo* selectionInfo, GS::Array<API_Neig>* selNeigs, bool onlyEditable,
                              bool ignorePartialSelection, Int32 relativePositionCode)
{
    return Forward<&API_HostFunctionTable::getSelection>(selectionInfo, selNeigs, onlyEditable, ignorePartialSelection,
                                                         relativePositionCode);
}

GSErrCode ACAPI_Element_Select(const GS::Array<API_Neig>& selNeigs, bool add)
{
    return Forward<&API_HostFunctionTable::selectElements>(&selNeigs, add);
}

GSErrCode ACAPI_CallUndoableCommand(const GS::UniString& undoString, const std::function<GSErrCode()>& body)
{
    // The table takes a function pointer and an untyped pointer, not a std::function, so the
    // body's address travels as the closure and RunUndoableBody casts it back to exactly this
    // type. The closure is good only until this call returns.
    return Forward<&API_HostFunctionTable::callUndoableCommand>(&undoString, &AddOnKit::RunUndoableBody,
                                                                static_cast<const void*>(&body));
}

GSErrCode ACAPI_Attribute_Get(API_Attribute* attribute)
{
    return Forward<&API_HostFunctionTable::getAttribute>(attribute);
}

GSErrCode ACAPI_Attribute_Modify(API_Attribute* attribute)
{
    return Forward<&API_HostFunctionTable::modifyAttribute>(attribute);
}

GSErrCode ACAPI_Element_IndexParameterTexts(const char* parameterName)
{
    return Forward<&API_HostFunctionTable::elementIndexParameterTexts>(parameterName);
}

GSErrCode ACAPI_Element_ParameterTextHeld(const char* parameterName, API_ElemFilterFlags filterBits,
                                          const GS::UniString* text, bool* held)
{
    // The error code tells whether the question was answered, and held carries the answer. Check
    // the code first: when Forward itself fails, held is not written.
    return Forward<&API_HostFunctionTable::elementParameterTextHeld>(parameterName, filterBits, text, held);
}

GSErrCode ACAPI_Element_Get(API_Element* element) { return Forward<&API_HostFunctionTable::elementGet>(element); }

GSErrCode ACAPI_Element_GetMemo(const API_Guid& guid, API_ElementMemo* memo, UInt64 mask)
{
    return Forward<&API_HostFunctionTable::elementGetMemo>(&guid, memo, mask);
}

GSErrCode ACAPI_DisposeElemMemoHdls(API_ElementMemo* memo)
{
    // The memo is freed through the host's table, just as it was filled, so this needs a connected
    // host; without one the call fails and the handles stay as they are.
    return Forward<&API_HostFunctionTable::disposeElemMemoHdls>(memo);
}

GSErrCode ACAPI_Element_ChangeParameters(const API_Elem_Head* heads, Int32 count, const API_Element* element,
                                         const API_ElementMemo* memo, const API_Element* mask)
{
    return Forward<&API_HostFunctionTable::elementChangeParameters>(heads, count, element, memo, mask);
}

GSErrCode ACAPI_LibPart_Search(API_LibPart* libPart, bool warnings, bool onlyPlaceable)
{
    return Forward<&API_HostFunctionTable::libPartSearch>(libPart, warnings, onlyPlaceable);
}

GSErrCode ACAPI_LibPart_Get(API_LibPart* libPart) { return Forward<&API_HostFunctionTable::libPartGet>(libPart); }

GSErrCode ACAPI_LibPart_GetParams(Int32 libInd, double* a, double* b, Int32* addParNum, API_AddParType*** addPars)
{
    return Forward<&API_HostFunctionTable::libPartGetParams>(libInd, a, b, addParNum, addPars);
}

GSErrCode ACAPI_DisposeAddParHdl(API_AddParType*** addPars)
{
    return Forward<&API_HostFunctionTable::disposeAddParHdl>(addPars);
}

GSErrCode ACAPI_Element_Change(API_Element* element, const API_Element* mask, const API_ElementMemo* memo,
                               UInt64 memoMask, bool withDel)
{
    return Forward<&API_HostFunctionTable::elementChange>(element, mask, memo, memoMask, withDel);
}

GSErrCode ACAPI_Element_GetDefaults(API_Element* element, API_ElementMemo* memo)
{
    return Forward<&API_HostFunctionTable::elementGetDefaults>(element, memo);
}

GSErrCode ACAPI_Element_Create(API_Element* element, const API_ElementMemo* memo)
{
    return Forward<&API_HostFunctionTable::elementCreate>(element, memo);
}

GSErrCode ACAPI_Database(API_ServiceCode code, void* par1, void* par2)
{
    return Forward<&API_HostFunctionTable::database>(code, par1, par2);
}

GSErrCode ACAPI_Element_GetElemList(API_ElemTypeID type, GS::Array<API_Guid>* guids, API_ElemFilterFlags filterBits,
                                    API_ElemVariationID variation, const API_Guid& renovationFilter)
{
    // When the caller names no renovation filter, the host gets the address of APINULLGuid, not a
    // null pointer.
    return Forward<&API_HostFunctionTable::elementGetElemList>(type, guids, filterBits, variation, &renovationFilter);
}

bool ACAPI_Element_Filter(const API_Guid& guid, API_ElemFilterFlags filterBits, API_ElemVariationID variation,
                          const API_Guid& renovationFilter)
{
    // Starts false so that a host that writes nothing counts as not passing. A host error and an
    // element outside the filter both come out as false; a caller can't tell them apart.
    bool passes = false;
    return Forward<&API_HostFunctionTable::elementFilter>(&guid, filterBits, variation, &renovationFilter, &passes) ==
               NoError &&
           passes;
}

GSErrCode ACAPI_Element_Get3DInfo(const API_Elem_Head& head, API_ElemInfo3D* info3D)
{
    return Forward<&API_HostFunctionTable::elementGet3DInfo>(&head, info3D);
}

GSErrCode ACAPI_3D_GetComponent(API_Component3D* component)
{
    return Forward<&API_HostFunctionTable::get3DComponent>(component);
}

GSErrCode ACAPI_SetPreferences(Int32 version, GSSize nByte, const void* data)
{
    return Forward<&API_HostFunctionTable::setPreferences>(version, nByte, data);
}

GSErrCode ACAPI_GetPreferences_Platform(Int32* version, GSSize* nByte, void* data, GSPlatformSign* platformSign)
{
    // A caller that doesn't know the record's size can call twice: first with null data to learn
    // it, then with a buffer of that size and nByte as answered.
    return Forward<&API_HostFunctionTable::getPreferencesPlatform>(version, nByte, data, platformSign);
}

GSErrCode ACAPI_Automate(API_ServiceCode code, void* par1, void* par2)
{
    return Forward<&API_HostFunctionTable::automate>(code, par1, par2);
}

GSErrCode ACAPI_Element_SetUserData(const API_Elem_Head* head, const API_ElementUserData* userData)
{
    return Forward<&API_HostFunctionTable::elementSetUserData>(head, userData);
}

GSErrCode ACAPI_Element_GetUserData(const API_Elem_Head* head, API_ElementUserData* userData)
{
    return Forward<&API_HostFunctionTable::elementGetUserData>(head, userData);
}

GSErrCode ACAPI_Element_ChangeDefaults(API_Element* element, API_ElementMemo* memo, const API_Element* mask)
{
    return Forward<&API_HostFunctionTable::elementChangeDefaults>(element, memo, mask);
}

GSErrCode ACAPI_Element_Delete(API_Elem_Head** heads, Int32 count)
{
    // The heads come as a handle, a pointer to the pointer to the first head, unlike the plain
    // array that ACAPI_Element_ChangeParameters takes.
    return Forward<&API_HostFunctionTable::elementDelete>(heads, count);
}

GSErrCode ACAPI_Element_GetRelations(const API_Guid& guid, API_ElemTypeID otherType, API_ElementRelation* relation)
{
    return Forward<&API_HostFunctionTable::elementGetRelations>(&guid, otherType, relation);
}

GSErrCode ACAPI_DisposeRelationHdls(API_ElementRelation* relation)
{
    return Forward<&API_HostFunctionTable::disposeRelationHdls>(relation);
}

GSErrCode ACAPI_Element_Link(const API_Guid& from, const API_Guid& to, UInt32 flags)
{
    return Forward<&API_HostFunctionTable::elementLink>(&from, &to, flags);
}

GSErrCode ACAPI_Element_GetLinks(const API_Guid& from, API_Guid*** linked, Int32* count)
{
    // Both linked and count are addresses of the caller's variables, since the host has to set the
    // handle itself and not just fill its contents.
    return Forward<&API_HostFunctionTable::elementGetLinks>(&from, linked, count);
}

GSErrCode ACAPI_Element_AttachObserver(const API_Element& element, UInt64 flags)
{
    return Forward<&API_HostFunctionTable::elementAttachObserver>(&element, flags);
}

GSErrCode ACAPI_Notify_GetPreviousElement(API_Element* element)
{
    return Forward<&API_HostFunctionTable::notifyGetPreviousElement>(element);
}
