#pragma once
// Attribute records: the project's layers, read and written by index.

#include "api/Types.hpp"

enum API_AttrTypeID : Int32 {
    API_ZombieAttrID = 0,
    API_LayerID = 2,
};

// Bits of a layer's flag word.
inline constexpr UInt16 APILay_Hidden = 0x1;
inline constexpr UInt16 APILay_Locked = 0x2;

struct API_Attr_Head {
    API_AttrTypeID typeID = API_ZombieAttrID;
    Int16 index = 0;
    UInt16 flags = 0;
};
static_assert(sizeof(API_Attr_Head) == 8 && offsetof(API_Attr_Head, index) == 4 && offsetof(API_Attr_Head, flags) == 6);

struct API_Attribute {
    API_Attr_Head header;
};
static_assert(sizeof(API_Attribute) == 8);
