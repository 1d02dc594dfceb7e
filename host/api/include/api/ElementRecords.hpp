#pragma once
// The element record and the element memo: what the host hands out about one element.

#include "GS/UniString.hpp"
#include "api/Elements.hpp"
#include "api/Parameters.hpp"
#include "api/Types.hpp"

// The fields of a placed object (type 6); its layer and story are in the element's head.
struct API_ObjectType {
    Int32 libInd = 0;  // the library index of its library part, 0 when the part is missing
    API_Coord pos;
    double level = 0.0;
    double angle = 0.0;  // radians
    bool reflected = false;
    double a = 0.0;  // the a and b sizes
    double b = 0.0;
};
static_assert(sizeof(API_ObjectType) == 64 && offsetof(API_ObjectType, pos) == 8 &&
              offsetof(API_ObjectType, level) == 24 && offsetof(API_ObjectType, angle) == 32 &&
              offsetof(API_ObjectType, reflected) == 40 && offsetof(API_ObjectType, a) == 48 &&
              offsetof(API_ObjectType, b) == 56);

// The fields of a wall (type 1). Its reference line runs from begC to endC; the host computes a
// straight wall's outline from it and the thickness (ACAPI_Element_GetRelations).
struct API_WallType {
    API_Coord begC;
    API_Coord endC;
    double height = 0.0;
    double thickness = 0.0;
    double bottomOffset = 0.0;  // the base's level above the wall's story
    Int32 geometryKind = 0;     // 0 straight, 1 trapezoid, 2 polygonal
    Int32 profileKind = 0;      // 0 straight, 1 slanted, 2 double slanted, 3 profiled
    double slantAlpha = 0.0;    // the slant of each face, radians; a vertical face stands at pi/2
    double slantBeta = 0.0;
};
static_assert(sizeof(API_WallType) == 80 && offsetof(API_WallType, endC) == 16 &&
              offsetof(API_WallType, height) == 32 && offsetof(API_WallType, thickness) == 40 &&
              offsetof(API_WallType, bottomOffset) == 48 && offsetof(API_WallType, geometryKind) == 56 &&
              offsetof(API_WallType, profileKind) == 60 && offsetof(API_WallType, slantAlpha) == 64 &&
              offsetof(API_WallType, slantBeta) == 72);

// The fields of a slab (type 8); its outline is the memo's polygon.
struct API_SlabType {
    double thickness = 0.0;
    double level = 0.0;          // the top's level above the slab's story
    double offsetFromTop = 0.0;  // the reference plane's offset from the top
};
static_assert(sizeof(API_SlabType) == 24 && offsetof(API_SlabType, level) == 8 &&
              offsetof(API_SlabType, offsetFromTop) == 16);

// The fields of a window (type 4) or a door (type 5) in its wall.
struct API_OpeningType {
    double objLoc = 0.0;  // the distance of the opening's centre from the wall's start, along the wall
    double lower = 0.0;   // the sill's height above the wall's base
    double width = 0.0;
    double height = 0.0;
};
static_assert(sizeof(API_OpeningType) == 32 && offsetof(API_OpeningType, lower) == 8 &&
              offsetof(API_OpeningType, width) == 16 && offsetof(API_OpeningType, height) == 24);

// Only the part of the element's type is filled; the others stay zero.
struct API_Element {
    API_Elem_Head header;
    API_ObjectType object;
    API_WallType wall;
    API_SlabType slab;
    API_OpeningType opening;
};
static_assert(sizeof(API_Element) == 240 && offsetof(API_Element, object) == 40 && offsetof(API_Element, wall) == 104 &&
              offsetof(API_Element, slab) == 184 && offsetof(API_Element, opening) == 208);

// One arc of a polygon: the edge from vertex begIndex to vertex endIndex bulges by the signed angle
// (counter-clockwise positive).
struct API_PolyArc {
    Int32 begIndex = 0;
    Int32 endIndex = 0;
    double arcAngle = 0.0;
};
static_assert(sizeof(API_PolyArc) == 16 && offsetof(API_PolyArc, endIndex) == 4 &&
              offsetof(API_PolyArc, arcAngle) == 8);

// The element's memo parts; each is handed out by the host and freed by ACAPI_DisposeElemMemoHdls.
// An add-on that gives a memo a part the host did not hand out makes the parameter list with the
// host's memory handles and the ID text with new, so that the host can free them with the memo.
// A polygon: coords numbered from 1 (entry 0 is no vertex); pends[0] is 0 and pends[k] the number of
// the last coordinate of contour k, which repeats that contour's first one; contour 1 is the outline,
// the others are holes.
struct API_ElementMemo {
    API_AddParType** params = nullptr;
    GS::UniString* elemInfoString = nullptr;  // the element ID text
    API_Coord** coords = nullptr;             // a slab's polygon
    Int32** pends = nullptr;
    API_PolyArc** parcs = nullptr;
    API_Guid** wallWindows = nullptr;  // a wall's windows and doors
    API_Guid** wallDoors = nullptr;
};
static_assert(sizeof(API_ElementMemo) == 56 && offsetof(API_ElementMemo, elemInfoString) == 8 &&
              offsetof(API_ElementMemo, coords) == 16 && offsetof(API_ElementMemo, pends) == 24 &&
              offsetof(API_ElementMemo, parcs) == 32 && offsetof(API_ElementMemo, wallWindows) == 40 &&
              offsetof(API_ElementMemo, wallDoors) == 48);

inline constexpr UInt64 APIMemoMask_Polygon = 0x0000000000000001ull;
inline constexpr UInt64 APIMemoMask_AddPars = 0x0000000000000004ull;
inline constexpr UInt64 APIMemoMask_WallWindows = 0x0000000000000008ull;
inline constexpr UInt64 APIMemoMask_WallDoors = 0x0000000000000010ull;
inline constexpr UInt64 APIMemoMask_ElemInfoString = 0x0000000010000000ull;
inline constexpr UInt64 APIMemoMask_All = 0x07FFFFFFBFFFFFFFull;
