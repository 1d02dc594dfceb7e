#pragma once
// Lists and filters of elements in the current window's database.

#include "api/Types.hpp"

// Bits of an element filter; an element passes when it meets every bit given.
using API_ElemFilterFlags = UInt32;
inline constexpr API_ElemFilterFlags APIFilt_None = 0x0;
inline constexpr API_ElemFilterFlags APIFilt_OnVisLayer = 0x2;  // on a layer that is not hidden
inline constexpr API_ElemFilterFlags APIFilt_OnActFloor = 0x4;  // on the current story (floor plan only)

// The variation of a tool's elements.
enum API_ElemVariationID : UInt32 {
    APIVarId_Generic = 0,
    APIVarId_Symbol = FourCC("SYMB"),  // the object tool's library-part objects
};
