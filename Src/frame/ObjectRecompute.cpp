/*
 * The functions share no state. Handing parameters back or running the script leaves the caller's
 * memo as it was, so new values show only after ReadMemoAnew.
 */
#include "frame/ObjectRecompute.hpp"

#include "frame/ElementMask.hpp"
#include "frame/MemoOwner.hpp"

bool HandBackParameters(const API_Element& element, const API_ElementMemo& memo)
{
    const API_Elem_Head head = element.header;
    API_Element mask;
    MarkEveryField(mask);
    return ACAPI_Element_ChangeParameters(&head, 1, &element, &memo, &mask) == NoError;
}

bool HandBackParametersOnly(const API_Element& element, const API_ElementMemo& memo)
{
    const API_Element noFields{};
    return ACAPI_Element_ChangeParameters(&element.header, 1, &element, &memo, &noFields) == NoError;
}

GSErrCode RunParameterScript(const API_Elem_Head& head)
{
    // The service gets a writable pointer, so a copy keeps the caller's head unchanged.
    API_Elem_Head scriptHead = head;
    UInt32 option = GoodiesCode::RunParameterScriptOption;
    return ACAPI_Goodies(GoodiesCode::RPAS, &scriptHead, &option);
}

bool ReadMemoAnew(const API_Guid& guid, API_ElementMemo& memo)
{
    ReleaseMemo(memo);
    if (ACAPI_Element_GetMemo(guid, &memo, APIMemoMask_All) == NoError && memo.params != nullptr)
        return true;
    // A fetch without a parameter list may still have filled other handles.
    ReleaseMemo(memo);
    return false;
}
