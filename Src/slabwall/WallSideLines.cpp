/*
 * Keeps one shared pair of wall sides, which UpdateWallSideLines sets from an outline and which
 * the side choice and the rubber line read. FitWallSide works only on the sides it is passed. The
 * update must have run for the wall in hand before a point is judged against the pair.
 */
#include "slabwall/WallSideLines.hpp"

#include <cmath>
#include <numbers>

#include "ACAPI.hpp"
#include "slabwall/PlaneGeometry.hpp"

namespace {

constexpr double kAlongTolerance = 0.002;
constexpr double kOnLineTolerance = 0.0001;
constexpr Int32 kRubberLineFlags = 2;

double DistanceToLine(const API_Sector& side, const API_Coord& point)
{
    return DistancePointToLine(side.c1.x, side.c1.y, side.c2.x, side.c2.y, point.x, point.y);
}

}  // namespace

WallSideLines& TheWallSideLines()
{
    static WallSideLines lines;
    return lines;
}

void UpdateWallSideLines(const WallOutline& outline, const API_Coord& begin, const API_Coord& end)
{
    if (!outline.HasFourCorners())
        return;
    const API_Coord* p = *outline.Relation().coords;
    const double a = AngleBetween2D(VectorBetween(begin, end), VectorBetween(p[1], p[2]));
    WallSideLines& lines = TheWallSideLines();
    // The angle is near 0 when p1 → p2 runs with the wall and near pi when it runs against it;
    // 3.1410 is about 0.0006 short of pi, so it still counts as along.
    if (a < kAlongTolerance || std::abs(a - std::numbers::pi) < kAlongTolerance)
        lines = {{p[1], p[2]}, {p[4], p[3]}};
    else
        lines = {{p[1], p[4]}, {p[2], p[3]}};
}

bool ChoosesSideA(const API_Coord& point)
{
    const WallSideLines& lines = TheWallSideLines();
    // The comparison is strict, so a point equally far from both lines chooses sideB.
    return DistanceToLine(lines.sideB, point) > DistanceToLine(lines.sideA, point);
}

API_Sector FitWallSide(const API_Sector& chosen, const API_Sector& other, double chosenOrientation,
                       double otherOrientation)
{
    const API_Sector facing = ClipSegmentToProjection(chosen, other);
    // On the reference line the sign of the chosen side's own value says nothing, so the other
    // side decides: 0.00005 with 0.3 gives a reversal, 0.00005 with -0.3 does not.
    const bool onReferenceLine = std::abs(chosenOrientation) < kOnLineTolerance;
    const bool reversed = onReferenceLine ? otherOrientation > 0 : chosenOrientation < 0;
    return reversed ? ReverseSegment(facing) : facing;
}

Int32 WallSideRubberLine(const API_Coord3D* cursor)
{
    const WallSideLines& lines = TheWallSideLines();
    const API_Sector& side = ChoosesSideA({cursor->x, cursor->y}) ? lines.sideA : lines.sideB;
    API_RubberLineType line;
    line.c1 = {side.c1.x, side.c1.y, cursor->z};
    line.c2 = {side.c2.x, side.c2.y, cursor->z};
    line.drawFlags = kRubberLineFlags;
    return ACAPI_Interface(InterfaceCode::DRLI, &line);
}
