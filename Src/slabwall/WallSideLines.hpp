#pragma once
// The two long sides of the wall in hand, shared by the wall-side pick, its rubber line and the
// element observer, which recomputes them. Both run in the same direction.

#include "api/Types.hpp"
#include "slabwall/HostHandles.hpp"

struct WallSideLines {
    API_Sector sideA;
    API_Sector sideB;
};

// The module's sides: zero until the first four-cornered wall, then the last wall's.
WallSideLines& TheWallSideLines();

// Takes the sides from a four-cornered outline p1 … p4: p1 → p2 and p4 → p3 when p1 → p2 runs
// along the wall from begin to end (either way), else p1 → p4 and p2 → p3. Any other outline
// leaves them as they are.
void UpdateWallSideLines(const WallOutline& outline, const API_Coord& begin, const API_Coord& end);

// Whether a point chooses sideA: it lies nearer to sideA's line than to sideB's.
bool ChoosesSideA(const API_Coord& point);

// The part of the chosen side that faces the other side, directed as the object runs: a side left
// of the wall's direction keeps its direction, one right of it is reversed, one on the reference
// line is reversed when the other side lies left. chosenOrientation and otherOrientation are the
// Orientation of each side's start against the wall's reference line.
API_Sector FitWallSide(const API_Sector& chosen, const API_Sector& other, double chosenOrientation,
                       double otherOrientation);

// The point-input feedback of the wall-side pick: a rubber line along the side the cursor chooses,
// at the cursor's level. Answers the host's drawing result.
Int32 WallSideRubberLine(const API_Coord3D* cursor);
