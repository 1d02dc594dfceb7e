/*
 * Copies a model element's data into the record and the memo that an add-on receives. Plain values
 * go into the part of the record chosen by the element's type, while lists of varying length go
 * into newly allocated handles of the memo, as far as the mask asks for them. If memory runs out
 * half way, the handles made so far stay in the memo, and the dispose function is what releases
 * them.
 */
#include "HostElementRecords.hpp"

namespace Host {

void FillHostElementRecord(const Model::Element& element, API_Element& record)
{
    // The type also tells which part of the element may be read, so it has to agree with the part
    // that is set. Other types leave the record untouched.
    switch (element.head.typeID) {
    case API_WallID: {
        const Model::Wall& wall = *element.wall;
        record.wall = {wall.begin,        wall.end,         wall.height,     wall.thickness, wall.bottomOffset,
                       wall.geometryKind, wall.profileKind, wall.slantAlpha, wall.slantBeta};
        break;
    }
    case API_SlabID:
        record.slab = {element.slab->thickness, element.slab->level, element.slab->offsetFromTop};
        break;
    case API_WindowID:
    case API_DoorID:
        record.opening = {element.opening->position, element.opening->sill, element.opening->width,
                          element.opening->height};
        break;
    default:
        break;
    }
}

GSErrCode FillHostElementMemo(const Model::Element& element, UInt64 mask, API_ElementMemo& memo)
{
    if ((mask & APIMemoMask_Polygon) != 0 && element.head.typeID == API_SlabID) {
        const Model::Polygon& polygon = element.slab->polygon;
        memo.coords = NewHandleOf(polygon.coords);
        memo.pends = NewHandleOf(polygon.contourEnds);
        memo.parcs = NewHandleOf(polygon.arcs);
        // A slab with straight sides has no arcs, so a null arc handle is an error only when there
        // were arcs to copy. Coordinates and contour ends are required.
        if (memo.coords == nullptr || memo.pends == nullptr || (memo.parcs == nullptr && !polygon.arcs.empty()))
            return APIERR_GENERAL;
    }
    if (element.head.typeID == API_WallID) {
        // Emptiness is tested first because NewHandleOf returns null both for an empty list and
        // for lack of memory; after this test null can only mean the latter.
        if ((mask & APIMemoMask_WallWindows) != 0 && !element.wall->windows.empty()) {
            memo.wallWindows = NewHandleOf(element.wall->windows);
            if (memo.wallWindows == nullptr)
                return APIERR_GENERAL;
        }
        if ((mask & APIMemoMask_WallDoors) != 0 && !element.wall->doors.empty()) {
            memo.wallDoors = NewHandleOf(element.wall->doors);
            if (memo.wallDoors == nullptr)
                return APIERR_GENERAL;
        }
    }
    return NoError;
}

void DisposeHostElementMemo(API_ElementMemo& memo)
{
    KillHandleOf(memo.coords);
    KillHandleOf(memo.pends);
    KillHandleOf(memo.parcs);
    KillHandleOf(memo.wallWindows);
    KillHandleOf(memo.wallDoors);
}

}  // namespace Host
