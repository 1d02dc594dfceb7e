/*
 * Checks the angle between two vectors and the way a polygon record takes in edge entries, both
 * without a host application. The angle cases fix how the cosine is cut before the arc cosine is
 * taken. The polygon cases pass signed entries together with a lookup function, which the record
 * asks for the edge's end points.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <numbers>
#include <vector>

#include "listing/PolygonRecord.hpp"

namespace {

struct AngleCase {
    API_Coord3D a;
    API_Coord3D b;
    double angle;

    friend void PrintTo(const AngleCase& c, std::ostream* out)
    {
        *out << "(" << c.a.x << ", " << c.a.y << ", " << c.a.z << ") and (" << c.b.x << ", " << c.b.y << ", " << c.b.z
             << ")";
    }
};

class AngleBetween3DTest : public testing::TestWithParam<AngleCase> {};

// The cosine is cut and not rounded: (2, 0, 0) and (3, 3, 0) give 0.7071067..., expected as
// 0.707106, where rounding would give 0.707107.
TEST_P(AngleBetween3DTest, KeepsTheCosineToSixDecimals)
{
    EXPECT_NEAR(AngleBetween3D(GetParam().a, GetParam().b), GetParam().angle, 1e-12);
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The first pair is at right angles, yet 0 is expected because the second vector is too short to
// count as a direction. A NaN coordinate gives 0 as well.
INSTANTIATE_TEST_SUITE_P(Cases, AngleBetween3DTest,
                         testing::Values(AngleCase{{1, 0, 0}, {0, 0, 0.000009}, 0.0},
                                         AngleCase{{1, 0, 0}, {0, 1, 0}, std::numbers::pi / 2},
                                         AngleCase{{1, 0, 0}, {-1, 0, 0}, std::numbers::pi},
                                         AngleCase{{2, 0, 0}, {3, 3, 0}, std::acos(0.707106)},
                                         // cos = 0.999999995 keeps 0.999999: the angle is not 1e-4
                                         AngleCase{{1, 0, 0}, {1, 1e-4, 0}, std::acos(0.999999)},
                                         AngleCase{{kNaN, 0, 0}, {1, 0, 0}, 0.0}));

// The edges of a small model: edge n runs from (n, 0, 0) to (n, 1, 0).
std::optional<EdgeSegment> EdgeOf(Int32 index)
{
    if (index > 10)
        return std::nullopt;
    const double n = index;
    return EdgeSegment{{n, 0, 0}, {n, 1, 0}};
}

// Exact comparison is enough here, as the edges have whole coordinates, which a double holds
// exactly.
bool operator==(const API_Coord3D& a, const API_Coord3D& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

TEST(PolygonRecord, SeparatorsCountAndNegativeEdgesRunBackwards)
{
    PolygonRecord polygon;
    // Entry 0 is a separator and adds no edge. Entry -6 is edge 6 with its ends exchanged, from
    // (6, 1, 0) to (6, 0, 0).
    for (const Int32 entry : {5, 0, -6})
        EXPECT_TRUE(polygon.AddEdgeEntry(entry, EdgeOf));
    EXPECT_EQ(polygon.separatorCount, 1);
    ASSERT_EQ(polygon.edges.size(), 2u);
    EXPECT_TRUE(polygon.edges[0].start == (API_Coord3D{5, 0, 0}) && polygon.edges[0].end == (API_Coord3D{5, 1, 0}));
    EXPECT_TRUE(polygon.edges[1].start == (API_Coord3D{6, 1, 0}) && polygon.edges[1].end == (API_Coord3D{6, 0, 0}));
}

TEST(PolygonRecord, AnEdgeTheModelCannotDeliverEndsTheReadingAndKeepsTheEarlierEdges)
{
    PolygonRecord polygon;
    EXPECT_TRUE(polygon.AddEdgeEntry(1, EdgeOf));
    EXPECT_FALSE(polygon.AddEdgeEntry(-11, EdgeOf));
    // The smallest Int32 has no positive counterpart, so it cannot be negated into an edge index
    // and has to be refused.
    EXPECT_FALSE(polygon.AddEdgeEntry(std::numeric_limits<Int32>::min(), EdgeOf));
    EXPECT_EQ(polygon.edges.size(), 1u);
}

}  // namespace
