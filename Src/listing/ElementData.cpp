#include "listing/ElementData.hpp"

ElementData::ElementData(const API_Guid& elementGuid, UInt32 loadFlags) : guid(elementGuid)
{
    if ((loadFlags & kLoadElement) != 0) {
        element.header.guid = guid;
        if (ACAPI_Element_Get(&element) != NoError) {
            element = {};
            element.header.guid = guid;
        }
    }
    if ((loadFlags & kLoadMemo) != 0) {
        ownsMemo_ = true;
        if (ACAPI_Element_GetMemo(guid, &memo, APIMemoMask_All) != NoError) {
            ACAPI_DisposeElemMemoHdls(&memo);
            memo = {};
        }
    }
    if ((loadFlags & kLoadPolygons) != 0)
        polygons = GetElementPolygons(guid, false);
}

ElementData::~ElementData()
{
    if (ownsMemo_)
        ACAPI_DisposeElemMemoHdls(&memo);
}
