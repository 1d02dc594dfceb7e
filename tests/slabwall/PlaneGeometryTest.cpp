/*
 * Pins down the plane geometry used for slabs and walls: arc centres, perpendicular feet, angles,
 * clipped segments and side tests. The functions take plain coordinates and need no host, so the
 * tests call them directly, several from tables of cases. Many cases sit just beside a threshold,
 * where a small change in the code would alter the result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "slabwall/PlaneGeometry.hpp"

namespace {

constexpr double kPi = std::numbers::pi;

void ExpectNear(const API_Coord& actual, const API_Coord& expected, double tolerance = 1e-9)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

struct ArcCase {
    double angle;
    bool found;
    API_Coord center;
};

TEST(ArcCenter, FindsTheCentreOnTheSideTheArcBulgesTo)
{
    const ArcCase cases[] = {
        {0.000009, false, {0, 0}},  // too small to bend the chord
        {-kPi, true, {1, 0}},       // a half circle: the chord's midpoint
        {kPi, true, {1, 0}},       {kPi / 2, true, {1, 1}}, {-kPi / 2, true, {1, -1}},
    };
    for (const ArcCase& c : cases) {
        // Preset to a point that is no expected answer: the angle too small for an arc expects (0,
        // 0), so a failed search must reset the centre too.
        API_Coord center{9, 9};
        EXPECT_EQ(ArcCenter({0, 0}, {2, 0}, c.angle, center), c.found) << c.angle;
        ExpectNear(center, c.center);
    }
}

TEST(ArcCenter, RotatingTheStartAboutTheCentreByTheAngleGivesTheEnd)
{
    API_Coord center;
    ASSERT_TRUE(ArcCenter({1, 2}, {4, 3}, 1.2, center));
    // Ties the angle's sign to RotateAround: a centre on the wrong side of the chord would not
    // carry the start to the end.
    ExpectNear(RotateAround({1, 2}, center, 1.2), {4, 3});
}

struct ProjectionCase {
    API_Sector line;
    API_Coord foot;
};

TEST(ProjectPointToLine, GivesTheFootOfThePerpendicular)
{
    // The first two lines tilt by less than 0.0001, and the foot takes x from the line's start or
    // y from its end. An exact foot on the first would have x near 1.000035, which the tolerance
    // of 1e-9 tells apart.
    const ProjectionCase cases[] = {
        {{{1, 0}, {1.00005, 10}}, {1, 7}},        // nearly vertical counts as vertical
        {{{0, 2}, {10, 2.00009}}, {5, 2.00009}},  // nearly horizontal counts as horizontal
        {{{0, 0}, {2, 2}}, {6, 6}},
        {{{0, 1}, {2, 3}}, {5.5, 6.5}},  // a diagonal away from the origin
    };
    for (const ProjectionCase& c : cases)
        ExpectNear(ProjectPointToLine({5, 7}, c.line), c.foot);
}

struct AngleCase {
    API_Coord u;
    API_Coord v;
    double angle;
};

TEST(AngleBetween2D, CutsTheCosineToSixDecimals)
{
    // The cosine for (1, 1e-4) is about 0.999999995 and is cut to 0.999999, so the angle comes out
    // near 0.0014 instead of 0.0001. Vectors that are too short or not finite give 0.
    const AngleCase cases[] = {
        {{0, 1}, {0.000009, 0}, 0.0},  // the second vector is too short
        {{0, 1}, {0.00001, 0}, kPi / 2},
        {{1, 0}, {-1, 0}, kPi},
        {{1, 0}, {1, 1e-4}, std::acos(0.999999)},
        {{2, 0}, {3, 0}, 0.0},
        // a wall reaching far out: its vectors' products would overflow
        {{2e300, 0}, {2e300, 2e300}, std::acos(0.707106)},
        {{1.7e308, 0}, {-1.7e308, 1e300}, kPi},
        {{1, 0}, {std::numeric_limits<double>::infinity(), 1}, 0.0},
        {{1, 0}, {std::numeric_limits<double>::quiet_NaN(), 1}, 0.0},
    };
    for (const AngleCase& c : cases)
        EXPECT_DOUBLE_EQ(AngleBetween2D(c.u, c.v), c.angle) << c.v.x << ", " << c.v.y;
}

TEST(ClipSegmentToProjection, KeepsThePartOppositeTheOtherSegment)
{
    const API_Sector a{{0, 0}, {10, 0}};
    const API_Sector inside = ClipSegmentToProjection(a, {{2, 1}, {8, 1}});
    ExpectNear(inside.c1, {2, 0});
    ExpectNear(inside.c2, {8, 0});
    // The feet fall at -3 and 13, outside the segment, so its own ends remain.
    const API_Sector beyond = ClipSegmentToProjection(a, {{-3, 1}, {13, 1}});
    ExpectNear(beyond.c1, {0, 0});
    ExpectNear(beyond.c2, {10, 0});
    // A foot exactly one side length from the far end keeps a's own end.
    const API_Sector flush = ClipSegmentToProjection(a, {{0, 1}, {10, 1}});
    ExpectNear(flush.c1, {0, 0});
    ExpectNear(flush.c2, {10, 0});
}

TEST(PlaneGeometry, OrientationAndDistancesTellTheSides)
{
    EXPECT_GT(Orientation({0, 0}, {1, 0}, {0, 1}), 0);
    EXPECT_LT(Orientation({0, 0}, {1, 0}, {0, -1}), 0);
    EXPECT_EQ(Orientation({0, 0}, {1, 0}, {5, 0}), 0);
    // The line's two points come first, then the point. It lies below the line, yet the distance
    // is positive; Orientation is what tells the sides apart.
    EXPECT_DOUBLE_EQ(DistancePointToLine(0, 0, 4, 0, 2, -3), 3.0);
    EXPECT_DOUBLE_EQ(Distance({1, 1}, {4, 5}), 5.0);
    ExpectNear(RotateVector({1, 0}, kPi / 2), {0, 1});
    ExpectNear(VectorBetween({1, 2}, {4, 6}), {3, 4});
    const API_Sector s{{1, 2}, {3, 4}};
    const API_Sector reversed = ReverseSegment(s);
    ExpectNear(reversed.c1, {3, 4});
    ExpectNear(s.c1, {1, 2});
}

}  // namespace
