/*
 * Works out where a reinforcement object sits on its wall side or slab and which outline it covers
 * there. Both fits work on a copy of the object and a local ContourPolygon, then hand them to
 * ApplyFit, which checks the numbers before it overwrites the caller's object and writes the
 * outline parameters. A refusal therefore leaves the caller's data as it was, while an error from
 * writing the outline comes after the object has already been changed.
 */
#include "slabwall/ReinforcementFit.hpp"

#include <cmath>
#include <numbers>

#include "frame/HandleContents.hpp"
#include "frame/MessageCatalogue.hpp"
#include "slabwall/ContourPolygon.hpp"
#include "slabwall/PlaneGeometry.hpp"

namespace {

constexpr double kSameDirection = 0.002;

// The difference of two directions, wrapped into (−π, π].
double DirectionDifference(double a, double b)
{
    // Directions on either side of ±π are close although their plain difference is nearly a full
    // turn: 3.1 and −3.1 differ by 6.2, which wraps to about −0.083.
    double difference = std::remainder(a - b, 2 * std::numbers::pi);
    if (difference <= -std::numbers::pi)
        difference += 2 * std::numbers::pi;
    return difference;
}

double DirectionOf(const API_Coord& from, const API_Coord& to) { return std::atan2(to.y - from.y, to.x - from.x); }

bool IsFinitePlacement(const API_ObjectType& object)
{
    return std::isfinite(object.pos.x) && std::isfinite(object.pos.y) && std::isfinite(object.angle) &&
           std::isfinite(object.level);
}

// Gives the object its fitted placement and the parameters the outline, when every value of them
// is a finite number; otherwise neither is touched.
FitResult ApplyFit(const ContourPolygon& outline, const API_ObjectType& fitted, API_ObjectType& object,
                   API_AddParType** parameters)
{
    if (!outline.IsFinite() || !IsFinitePlacement(fitted))
        return {MessageEntry::kOutOfRange};
    object = fitted;
    return {0, outline.WriteOutlineParameters(parameters)};
}

}  // namespace

FitResult FitObjectToWallSide(const API_WallType& wall, const API_ElementMemo& wallMemo, const API_Sector& side,
                              double level, API_ObjectType& object, API_AddParType** parameters)
{
    API_ObjectType fitted = object;
    const double length = Distance(side.c1, side.c2);
    fitted.angle = DirectionOf(side.c1, side.c2);
    // The side may run with the wall or against it; this decides which wall end the object starts
    // from, and the openings below are subtracted with the same choice.
    const bool fromWallStart =
        std::abs(DirectionDifference(DirectionOf(wall.begC, wall.endC), fitted.angle)) < kSameDirection;
    fitted.pos = ProjectPointToLine(fromWallStart ? wall.begC : wall.endC, side);
    fitted.level = level;

    ContourPolygon outline;
    // The first argument is the signed distance from the object's position to the start of the
    // side. On a side 5 long with the position 0.3 inside it, 4.7 − 5 gives −0.3.
    outline.MakeWallSideRect(Distance(fitted.pos, side.c2) - length, length, wall.height);
    const double wallLength = Distance(wall.begC, wall.endC);
    outline.SubtractOpenings(wallMemo.wallWindows, fromWallStart, wallLength);
    outline.SubtractOpenings(wallMemo.wallDoors, fromWallStart, wallLength);
    return ApplyFit(outline, fitted, object, parameters);
}

FitResult FitObjectToSlab(const API_ElementMemo& slabMemo, double level, API_ObjectType& object,
                          API_AddParType** parameters)
{
    ContourPolygon outline;
    if (!outline.SetFromPolygon(slabMemo))
        return {MessageEntry::kArcNotDivisible};
    API_ObjectType fitted = object;
    // Entry 0 of the coordinates is not a vertex, so the polygon's first point is entry 1.
    if (const std::span<const API_Coord> coords = HandleSpan(slabMemo.coords); coords.size() > 1)
        fitted.pos = coords[1];
    // Reading contour[1] as a direction takes contour[0] to be the origin.
    fitted.angle = outline.contour.size() > 1 ? std::atan2(outline.contour[1].y, outline.contour[1].x) : 0.0;
    fitted.level = level;
    // The object itself is turned by this angle, so the outline is turned back by it; otherwise
    // the rotation would count twice.
    outline.Rotate(-fitted.angle);
    return ApplyFit(outline, fitted, object, parameters);
}

double SlabLevel(const API_SlabType& slab) { return slab.level + slab.offsetFromTop; }
