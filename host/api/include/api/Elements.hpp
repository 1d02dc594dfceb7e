#pragma once
// Element heads and the records the host passes with element and selection notifications.

#include "api/Types.hpp"

enum API_ElemTypeID : Int32 {
    API_ZombieElemID = 0,
    API_WallID = 1,
    API_WindowID = 4,
    API_DoorID = 5,
    API_ObjectID = 6,
    API_SlabID = 8,
};

struct API_Elem_Head {
    API_ElemTypeID typeID = API_ZombieElemID;
    API_Guid guid;
    Int16 layer = 0;
    Int16 floorInd = 0;
    API_Guid groupGuid;
};
static_assert(sizeof(API_Elem_Head) == 40 && offsetof(API_Elem_Head, guid) == 4 &&
              offsetof(API_Elem_Head, layer) == 20 && offsetof(API_Elem_Head, floorInd) == 22 &&
              offsetof(API_Elem_Head, groupGuid) == 24);

// One entry of the selection. neigID is 0 when the entry stands for no element.
struct API_Neig {
    Int32 neigID = 0;
    API_Guid guid;
};
static_assert(sizeof(API_Neig) == 20 && offsetof(API_Neig, guid) == 4);

struct API_NotifyElementType {
    Int32 notifID = 0;  // 3 changed, 4 moved or resized, 5 deleted
    API_Elem_Head elemHead;
};
static_assert(sizeof(API_NotifyElementType) == 44 && offsetof(API_NotifyElementType, elemHead) == 4);

enum API_SelTypeID : Int32 {
    API_SelEmpty = 0,
    API_SelElems = 1,
};

struct API_SelectionInfo {
    API_SelTypeID typeID = API_SelEmpty;
    Int32 sel_nElem = 0;
    GSHandle marquee = nullptr;  // released by the caller
};
static_assert(sizeof(API_SelectionInfo) == 16 && offsetof(API_SelectionInfo, sel_nElem) == 4 &&
              offsetof(API_SelectionInfo, marquee) == 8);
