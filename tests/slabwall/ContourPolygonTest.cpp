/*
 * Builds reinforcement outlines as rings of points, from a slab's polygon or as a rectangle for a
 * wall side, cuts windows and doors out of them and compares the resulting corners. The fixture
 * loads the add-on into a test host, adds a slab or wall there and reads its geometry back through
 * a memo. WallOpenings has to run before WallDoors, because both hand out lists from the one memo
 * the fixture keeps. WriteOutline follows a contour one step further, into the mesh part's
 * parameter list and back out as two number arrays.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "ACAPI.hpp"
#include "HostApp/Application.hpp"
#include "HostApp/UserEdits.hpp"
#include "LinkedAddOn.hpp"
#include "ProjectBuilder.hpp"
#include "frame/LibraryPartIds.hpp"
#include "frame/MemoOwner.hpp"
#include "frame/Parameters.hpp"
#include "slabwall/ContourPolygon.hpp"

namespace {

constexpr double kPi = std::numbers::pi;

using Rings = std::vector<Ring>;

// A host with walls whose windows and doors a contour is cut by, and slabs whose polygons it is
// built from.
class ContourPolygonTest : public testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so a failed load shows up once and
    // not as a string of odd results.
    void SetUp() override { ASSERT_TRUE(host_.Load(std::make_unique<Tests::LinkedAddOn>())); }

    ContourPolygon FromSlab(const Model::Polygon& polygon)
    {
        const API_Guid slab = project_.AddSlab({.polygon = polygon});
        // The contour is returned after this memo has gone out of scope, so it has to hold the
        // points itself.
        MemoOwner memo(slab, APIMemoMask_Polygon);
        ContourPolygon contour;
        contour.SetFromPolygon(memo.Memo());
        return contour;
    }

    // The openings of a wall, each a window (or door) of the given position, sill, width and height.
    API_Guid** WallOpenings(const std::vector<std::pair<API_ElemTypeID, Model::Opening>>& openings)
    {
        // The wall is 5 long, the length the tests hand to SubtractOpenings; openings measured
        // from the wall's end depend on the two agreeing.
        wall_ = project_.AddWall({.begin = {0, 0}, .end = {5, 0}});
        for (const auto& [type, opening] : openings)
            project_.AddOpening(type, wall_, opening);
        // Fetched after the last opening is added, with both masks, so that WallDoors can be read
        // later without a second fetch.
        wallMemo_.Fetch(wall_, APIMemoMask_WallWindows | APIMemoMask_WallDoors);
        return wallMemo_.Memo().wallWindows;
    }
    API_Guid** WallDoors() { return wallMemo_.Memo().wallDoors; }

    // The outline parameters as written into an rf_mesh parameter list.
    struct Written {
        Parameters::NumberArray coords;
        Parameters::NumberArray wholePoly;
    };
    Written WriteOutline(const ContourPolygon& contour)
    {
        Int32 mesh = 0;
        EXPECT_EQ(SearchLibraryPart(LibraryPartIdOf(LibraryPart::Mesh), mesh), NoError);
        double a = 0;
        double b = 0;
        Int32 count = 0;
        API_AddParType** list = nullptr;
        EXPECT_EQ(ACAPI_LibPart_GetParams(mesh, &a, &b, &count, &list), NoError);
        contour.WriteOutlineParameters(list);
        // The numbers are copied out before the list is released; the order of these two steps
        // matters.
        Written written{*Parameters::ReadNumbers(*Parameters::Find(list, "et_coords")),
                        *Parameters::ReadNumbers(*Parameters::Find(list, "et_whole_poly"))};
        ReleaseParameters(list);
        return written;
    }

    Host::Application host_;
    Tests::ProjectBuilder project_{host_};
    API_Guid wall_;
    MemoOwner wallMemo_;
};

// Vertices are compared in order, so the right shape with another first vertex fails. The size
// check leaves this helper on a mismatch, which keeps the loop inside both rings.
void ExpectRing(const Ring& actual, const Ring& expected, double tolerance = 1e-9)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, tolerance) << "vertex " << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, tolerance) << "vertex " << i;
    }
}

// The ring read from the vertex where it starts as the expected one does.
Ring Rotated(const Ring& ring, const API_Coord& first)
{
    // Finds the wanted vertex within 1e-9 and moves what stands before it to the end: with k = 2,
    // a b c d becomes c d a b. A test can thus check a cut ring's direction and corners without
    // fixing where it begins.
    for (std::size_t k = 0; k < ring.size(); ++k) {
        if (std::abs(ring[k].x - first.x) < 1e-9 && std::abs(ring[k].y - first.y) < 1e-9) {
            Ring rotated(ring.begin() + static_cast<std::ptrdiff_t>(k), ring.end());
            rotated.insert(rotated.end(), ring.begin(), ring.begin() + static_cast<std::ptrdiff_t>(k));
            return rotated;
        }
    }
    // Without a match the ring comes back unchanged, and the comparison that follows reports the
    // difference.
    return ring;
}

TEST_F(ContourPolygonTest, ASlabOutlineStartsAtTheOriginCounterClockwiseWhicheverWayItIsListed)
{
    // Both listings begin at (2, 3), which moves to the origin. The second runs clockwise:
    // shifted, it reads (0, 0), (0, 2), (4, 2), (4, 0), and reversing it behind its first vertex
    // gives this square.
    const Ring square{{0, 0}, {4, 0}, {4, 2}, {0, 2}};
    for (const Ring& listed : {Ring{{2, 3}, {6, 3}, {6, 5}, {2, 5}}, Ring{{2, 3}, {2, 5}, {6, 5}, {6, 3}}}) {
        const ContourPolygon contour = FromSlab(Tests::ProjectBuilder::PolygonOf({listed}));
        ExpectRing(contour.contour, square);
        EXPECT_TRUE(contour.holes.empty());
    }
}

TEST_F(ContourPolygonTest, HolesFollowTheOutlineCounterClockwise)
{
    const ContourPolygon contour =
        FromSlab(Tests::ProjectBuilder::PolygonOf({{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {{2, 2}, {2, 4}, {4, 4}}}));
    // The hole is listed clockwise, with a signed area of -2. Reversing it keeps (2, 2) first and
    // swaps the other two vertices.
    ASSERT_EQ(contour.holes.size(), 1u);
    ExpectRing(contour.holes[0], {{2, 2}, {4, 4}, {2, 4}});
}

TEST_F(ContourPolygonTest, AnArcIsDividedIntoChordsOfTheCircle)
{
    struct Case {
        double angle;
        std::size_t addedPoints;
    };
    // A quarter circle gains 15 points, which makes 16 chords of 5.625 degrees. The two tiny
    // angles add none and leave the four corners.
    for (const Case c : {Case{kPi / 2, 15}, Case{0.00001, 0}, Case{0.000009, 0}}) {
        const ContourPolygon contour =
            FromSlab(Tests::ProjectBuilder::PolygonOf({{{0, 0}, {2, 0}, {2, -3}, {0, -3}}}, {{1, 2, c.angle}}));
        ASSERT_EQ(contour.contour.size(), 4 + c.addedPoints) << c.angle;
    }
    // The outline runs clockwise here and is reversed, its first vertex staying first: read the arc
    // back from the end.
    const ContourPolygon contour =
        FromSlab(Tests::ProjectBuilder::PolygonOf({{{0, 0}, {2, 0}, {2, -3}, {0, -3}}}, {{1, 2, kPi / 2}}));
    // Reversed, the ring holds the corners at 0 to 3 and then the 15 arc points running back
    // towards (0, 0), so the last one is the arc's first division. Seen from the centre (1, 1),
    // the start lies at 225 degrees; at 230.625 degrees the circle of radius sqrt(2) passes
    // (0.10283, -0.09320).
    const API_Coord first = contour.contour.back();
    EXPECT_NEAR(first.x, 0.10283, 1e-5);
    EXPECT_NEAR(first.y, -0.09320, 1e-5);
    for (std::size_t i = 4; i < contour.contour.size(); ++i)
        EXPECT_NEAR(std::hypot(contour.contour[i].x - 1, contour.contour[i].y - 1), std::sqrt(2.0), 1e-9);
}

TEST_F(ContourPolygonTest, AWallSideIsARectangleCounterClockwise)
{
    ContourPolygon contour;
    // The arguments are start, signed length and height. A negative length reaches back from the
    // start: 4 and -5 cover the same stretch from -1 to 4, still counter-clockwise, but the ring
    // begins at x = 4.
    contour.MakeWallSideRect(-1, 5, 3);
    ExpectRing(contour.contour, {{-1, 0}, {4, 0}, {4, 3}, {-1, 3}});
    contour.MakeWallSideRect(4, -5, 3);
    ExpectRing(contour.contour, {{4, 0}, {4, 3}, {-1, 3}, {-1, 0}});
}

TEST_F(ContourPolygonTest, AWindowBecomesAHoleAndADoorANotch)
{
    ContourPolygon window;
    window.MakeWallSideRect(0, 5, 3);
    // The position is the opening's centre: 2 with width 1 spans 1.5 to 2.5, and sill 1 with
    // height 1 spans 1 to 2. Clear of the side's edges, it becomes a hole.
    window.SubtractOpenings(WallOpenings({{API_WindowID, {.position = 2, .sill = 1, .width = 1, .height = 1}}}), true,
                            5);
    ExpectRing(Rotated(window.contour, {0, 0}), {{0, 0}, {5, 0}, {5, 3}, {0, 3}});
    ASSERT_EQ(window.holes.size(), 1u);
    ExpectRing(Rotated(window.holes[0], {1.5, 1}), {{1.5, 1}, {2.5, 1}, {2.5, 2}, {1.5, 2}});
    // Two rings of four corners, both closed by repeating the first: 2 * 5 = 10 rows.
    EXPECT_EQ(WriteOutline(window).coords.rows, 10);

    ContourPolygon door;
    door.MakeWallSideRect(0, 5, 3);
    // Called to fill the memo; the window list it returns is not needed here.
    WallOpenings({{API_DoorID, {.position = 2, .sill = 0, .width = 1, .height = 2}}});
    door.SubtractOpenings(WallDoors(), true, 5);
    // The door cuts the bottom edge from 1.5 to 2.5 up to a height of 2, so one edge becomes five
    // and four corners become eight.
    EXPECT_EQ(door.contour.size(), 8u);
    EXPECT_TRUE(door.holes.empty());
    EXPECT_GT(ContourPolygon::SignedArea(door.contour), 0);
    EXPECT_EQ(WriteOutline(door).coords.rows, 9);
}

TEST_F(ContourPolygonTest, OpeningsMeasuredFromTheWallsEnd)
{
    ContourPolygon contour;
    contour.MakeWallSideRect(0, 5, 3);
    // With false the position counts from the wall's end: the centre is 5 - 1 = 4 and the hole
    // spans 3.5 to 4.5.
    contour.SubtractOpenings(WallOpenings({{API_WindowID, {.position = 1, .sill = 1, .width = 1, .height = 1}}}), false,
                             5);
    ASSERT_EQ(contour.holes.size(), 1u);
    ExpectRing(Rotated(contour.holes[0], {3.5, 1}), {{3.5, 1}, {4.5, 1}, {4.5, 2}, {3.5, 2}});
}

TEST_F(ContourPolygonTest, AWindowThenADoorAtTheSidesStartKeepTheWall)
{
    ContourPolygon contour;
    contour.MakeWallSideRect(0, 5, 3);
    API_Guid** windows = WallOpenings({{API_WindowID, {.position = 3, .sill = 1, .width = 1, .height = 1}},
                                       {API_DoorID, {.position = 0.5, .sill = 0, .width = 1, .height = 2}}});
    contour.SubtractOpenings(windows, true, 5);
    // This cut starts from the result of the first, so the window's hole has to survive it. The
    // door spans 0 to 1, flush with the side's left edge, and takes 1 * 2 from the area of 15.
    contour.SubtractOpenings(WallDoors(), true, 5);
    EXPECT_NEAR(ContourPolygon::SignedArea(contour.contour), 15 - 2, 1e-9);
    ASSERT_EQ(contour.holes.size(), 1u);
    EXPECT_NEAR(ContourPolygon::SignedArea(contour.holes[0]), 1, 1e-9);
}

TEST_F(ContourPolygonTest, ASideSplitInTwoKeepsItsLargerPiece)
{
    struct Case {
        double doorAt;
        double keptFrom;
        double keptTo;
    };
    // A door through the whole height, once near the side's start and once near its end.
    for (const Case c : {Case{1, 1.5, 5}, Case{4, 0, 3.5}}) {
        ContourPolygon contour;
        contour.MakeWallSideRect(0, 5, 3);
        // From -1 to 4 the door overshoots the side's height of 0 to 3. At 1 it spans 0.5 to 1.5
        // and leaves pieces 0.5 and 3.5 wide; at 4 it spans 3.5 to 4.5, and the wide piece comes
        // first.
        WallOpenings({{API_DoorID, {.position = c.doorAt, .sill = -1, .width = 1, .height = 5}}});
        contour.SubtractOpenings(WallDoors(), true, 5);
        EXPECT_NEAR(ContourPolygon::SignedArea(contour.contour), 3 * 3.5, 1e-9) << c.doorAt;
        // The kept piece retains its coordinates along the side and is not shifted back to 0.
        EXPECT_NEAR(contour.GetBoundingBox().minX, c.keptFrom, 1e-9) << c.doorAt;
        EXPECT_NEAR(contour.GetBoundingBox().maxX, c.keptTo, 1e-9) << c.doorAt;
        EXPECT_TRUE(contour.holes.empty());
    }
}

TEST_F(ContourPolygonTest, AnOpeningOverEverythingLeavesAnEmptyOutline)
{
    ContourPolygon contour;
    contour.MakeWallSideRect(0, 5, 3);
    // The window spans -1 to 6 in width and -1 to 4 in height, past the side's four edges.
    contour.SubtractOpenings(WallOpenings({{API_WindowID, {.position = 2.5, .sill = -1, .width = 7, .height = 5}}}),
                             true, 5);
    EXPECT_TRUE(contour.contour.empty());
    EXPECT_TRUE(contour.holes.empty());
    const Written written = WriteOutline(contour);
    // Without an outline the coordinates have no rows, while the box keeps its eight numbers as
    // zeros.
    EXPECT_EQ(written.coords.rows, 0);
    EXPECT_EQ(written.wholePoly.values, std::vector<double>(8, 0.0));
}

TEST_F(ContourPolygonTest, OpeningsThatCannotCutLeaveThePolygonAsItWas)
{
    ContourPolygon contour;
    contour.MakeWallSideRect(0, 5, 3);
    const Ring before = contour.contour;
    // No width, no height, and one beyond the reach of Clipper's integers.
    contour.SubtractOpenings(WallOpenings({{API_WindowID, {.position = 2, .sill = 1, .width = 0, .height = 1}},
                                           {API_WindowID, {.position = 2, .sill = 1, .width = 1, .height = 0}},
                                           {API_WindowID, {.position = 30000, .sill = 1, .width = 1, .height = 1}}}),
                             true, 5);
    // At five decimals the window at 30000 would need 3,000,000,000, more than a signed 32-bit
    // integer holds. Tolerance 0 asks for identical numbers and the same first vertex.
    ExpectRing(contour.contour, before, 0);
    EXPECT_TRUE(contour.holes.empty());
    // An opening the host cannot read.
    ASSERT_TRUE(Host::DeleteElements(host_, {host_.Project().elements.back().head.guid}));
    // The memo was fetched before the deletion, so it still lists the guid of the window that is
    // gone.
    contour.SubtractOpenings(wallMemo_.Memo().wallWindows, true, 5);
    ExpectRing(contour.contour, before, 0);
}

TEST_F(ContourPolygonTest, ClipperKeepsFiveDecimalsCutTowardZero)
{
    ClipperLib::Path path;
    ContourPolygon::ToClipperPath({{0.123456789, -0.123456789}}, path);
    ASSERT_EQ(path.size(), 1u);
    // Scaled by 100000 the values are 12345.6789 and -12345.6789, and both drop their fraction;
    // rounding down would give -12346.
    EXPECT_EQ(path[0].X, 12345);
    EXPECT_EQ(path[0].Y, -12345);
    Ring ring;
    ContourPolygon::FromClipperPath(path, ring);
    EXPECT_DOUBLE_EQ(ring[0].x, 0.12345);
}

TEST_F(ContourPolygonTest, TheOutlineParametersHoldEveryRingClosedAndTheOutlinesBox)
{
    ContourPolygon contour;
    contour.contour = {{0, 0}, {4, 0}, {4, 2}, {0, 2}};
    contour.holes = {{{1, 1}, {2, 1}, {2, 1.5}}};
    const Written written = WriteOutline(contour);
    // Four corners and three, with the first of both rings repeated: 5 + 4 = 9 rows. The leading
    // number is 0.025 on a vertex and 0.051 on a closing row.
    EXPECT_EQ(written.coords.rows, 9);
    EXPECT_EQ(written.coords.columns, 3);
    const std::vector<double> expected{0.025, 0,     0, 0.025, 4,     0, 0.025, 4,     2, 0.025, 0,     2, 0.051, 0,
                                       0,     0.025, 1, 1,     0.025, 2, 1,     0.025, 2, 1.5,   0.051, 1, 1};
    EXPECT_EQ(written.coords.values, expected);
    EXPECT_EQ(written.wholePoly.rows, 1);
    // The box's corners as x, y pairs from its minimum: (0, 0), (0, 2), (4, 2), (4, 0). The hole
    // has no part in it.
    EXPECT_EQ(written.wholePoly.values, (std::vector<double>{0, 0, 0, 2, 4, 2, 4, 0}));
}

TEST(ContourPolygonRings, ReversingKeepsTheFirstVertex)
{
    Ring ring{{0, 0}, {0, 2}, {4, 2}, {4, 0}};
    // Listed clockwise, the 4 by 2 rectangle counts as -8; the reversal turns the sign.
    EXPECT_LT(ContourPolygon::SignedArea(ring), 0);
    ContourPolygon::ReverseRing(ring);
    ExpectRing(ring, {{0, 0}, {4, 0}, {4, 2}, {0, 2}});
    EXPECT_DOUBLE_EQ(ContourPolygon::SignedArea(ring), 8);
    EXPECT_EQ(ContourPolygon::SignedArea({}), 0);
}

}  // namespace
