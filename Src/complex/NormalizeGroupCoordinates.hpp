#pragma once
// The members of a complex element measured from a common origin, and their corner in the plan.

#include "api/Types.hpp"
#include "listing/ListingGroups.hpp"

// Shifts every member record of the groups so that the smallest x, the smallest y and the smallest
// level over the members become 0: their positions, levels and reference points (symbMin, symbMax)
// move; their plan boxes and everything else stay. The groups hold at least one member.
void NormalizeGroupCoordinates(IronGroups& groups);

// The smallest xMin and the smallest yMin of the members' plan boxes, in model coordinates.
API_Coord MembersLowerLeftCorner(const IronGroups& groups);
