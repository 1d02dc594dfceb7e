#pragma once
// What walls, slabs, windows and doors carry besides their heads.

#include <numbers>
#include <vector>

#include "api/ElementRecords.hpp"
#include "api/Types.hpp"

namespace Model {

// A polygon as the host hands it out in a memo: coordinates numbered from 1 (entry 0 is no vertex),
// the contour ends (entry 0 is 0) and the arcs.
struct Polygon {
    std::vector<API_Coord> coords{API_Coord{}};
    std::vector<Int32> contourEnds{0};
    std::vector<API_PolyArc> arcs{};
};

struct Wall {
    API_Coord begin{};
    API_Coord end{};
    double height = 3.0;
    double thickness = 0.3;
    double bottomOffset = 0.0;
    Int32 geometryKind = 0;
    Int32 profileKind = 0;
    double slantAlpha = std::numbers::pi / 2;
    double slantBeta = std::numbers::pi / 2;
    std::vector<API_Guid> windows{};
    std::vector<API_Guid> doors{};
    // The outline the wall's joins with other walls give it (open, counter-clockwise); none for a wall
    // whose outline follows from its reference line and thickness.
    std::vector<API_Coord> outline{};
};

struct Slab {
    double thickness = 0.2;
    double level = 0.0;
    double offsetFromTop = 0.0;
    Polygon polygon{};
};

// A window or a door in its wall.
struct Opening {
    API_Guid wall{};
    double position = 0.0;  // of the centre along the wall, from its start
    double sill = 0.0;
    double width = 0.0;
    double height = 0.0;
};

// The wall's outline: its own, or the four corners of its reference line moved right and left by
// half its thickness (right end of the start first, counter-clockwise).
std::vector<API_Coord> OutlineOf(const Wall& wall);

}  // namespace Model
