#include "slabwall/ReinforcementFit.hpp"

#include <cmath>
#include <numbers>

#include "frame/HandleContents.hpp"
#include "slabwall/ContourPolygon.hpp"
#include "slabwall/PlaneGeometry.hpp"

namespace {

constexpr double kSameDirection = 0.002;

// The difference of two directions, wrapped into (−π, π].
double DirectionDifference(double a, double b)
{
    double difference = std::remainder(a - b, 2 * std::numbers::pi);
    if (difference <= -std::numbers::pi)
        difference += 2 * std::numbers::pi;
    return difference;
}

double DirectionOf(const API_Coord& from, const API_Coord& to) { return std::atan2(to.y - from.y, to.x - from.x); }

}  // namespace

GSErrCode FitObjectToWallSide(const API_WallType& wall, const API_ElementMemo& wallMemo, const API_Sector& side,
                              API_ObjectType& object, API_AddParType** parameters)
{
    const double length = Distance(side.c1, side.c2);
    object.angle = DirectionOf(side.c1, side.c2);
    const bool fromWallStart =
        std::abs(DirectionDifference(DirectionOf(wall.begC, wall.endC), object.angle)) < kSameDirection;
    object.pos = ProjectPointToLine(fromWallStart ? wall.begC : wall.endC, side);

    ContourPolygon outline;
    outline.MakeWallSideRect(Distance(object.pos, side.c2) - length, length, wall.height);
    const double wallLength = Distance(wall.begC, wall.endC);
    outline.SubtractOpenings(wallMemo.wallWindows, fromWallStart, wallLength);
    outline.SubtractOpenings(wallMemo.wallDoors, fromWallStart, wallLength);
    return outline.WriteOutlineParameters(parameters);
}

GSErrCode FitObjectToSlab(const API_ElementMemo& slabMemo, API_ObjectType& object, API_AddParType** parameters)
{
    ContourPolygon outline;
    outline.SetFromPolygon(slabMemo);
    if (const std::span<const API_Coord> coords = HandleSpan(slabMemo.coords); coords.size() > 1)
        object.pos = coords[1];
    object.angle = outline.contour.size() > 1 ? std::atan2(outline.contour[1].y, outline.contour[1].x) : 0.0;
    outline.Rotate(-object.angle);
    return outline.WriteOutlineParameters(parameters);
}

double SlabLevel(const API_SlabType& slab) { return slab.level + slab.offsetFromTop; }
