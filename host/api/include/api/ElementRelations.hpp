#pragma once
// What the host tells about an element's relations to others: a wall's outline as its joins with
// other walls shape it.

#include "api/Types.hpp"

// A wall's outline (ACAPI_Element_GetRelations with the wall type): coords numbered from 1, pends[0]
// 0 and pends[1] the number of the last coordinate, which repeats the first. A straight wall that
// meets no other wall has four corners, counter-clockwise from the right end of its start: begin and
// end moved right by half the thickness, then end and begin moved left by it. The caller frees the
// handles with ACAPI_DisposeRelationHdls.
struct API_ElementRelation {
    API_Coord** coords = nullptr;
    Int32** pends = nullptr;
};
static_assert(sizeof(API_ElementRelation) == 16 && offsetof(API_ElementRelation, pends) == 8);
