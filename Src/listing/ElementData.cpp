/*
 * Loads the requested parts of one element and brings a failed fetch back to an empty state.
 */
#include "listing/ElementData.hpp"

#include "listing/ElementPolygons.hpp"

ElementData::ElementData(const API_Guid& elementGuid, UInt32 loadFlags) : guid(elementGuid)
{
    if ((loadFlags & kLoadElement) != 0) {
        element.header.guid = guid;
        if (ACAPI_Element_Get(&element) != NoError) {
            element = {};
            element.header.guid = guid;
        }
    }
    if ((loadFlags & kLoadMemo) != 0)
        LoadMemo();
    if ((loadFlags & kLoadPolygons) != 0)
        polygons = GetElementPolygons(guid, false);
}

void ElementData::LoadMemo()
{
    if (memo)
        return;
    memo.emplace(guid, APIMemoMask_All);
    // The owner stays in place after a failure, so a later call does not fetch again.
    if (memo->Result() != NoError)
        ReleaseMemo(memo->Memo());
}
