/*
 * Checks where the Slab and Wall command puts its objects and which values it gives them. A test
 * builds walls or slabs in a simulated project, selects them, queues the answers the command will
 * ask for and only then clicks the palette button, because the click plays the whole command. The
 * created objects are read back afterwards: position, angle and level from the element, the
 * outline from the rows of et_coords. Those rows are in the object's own coordinates, with x along
 * the covered wall side or the slab's first edge, so hole distances are compared there and not in
 * project coordinates.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "Host/Runtime.hpp"
#include "HostRecords.hpp"
#include "SlabWallFixture.hpp"

namespace {

using Tests::CallsOf;
constexpr double kPi = std::numbers::pi;

class ReinforcementPlacement : public Tests::SlabWallFixture {};

// The rows of et_coords, each {code, x, y}.
std::vector<std::array<double, 3>> Rows(const Model::NumberArray& coords)
{
    std::vector<std::array<double, 3>> rows;
    for (Int32 r = 0; r < coords.rows; ++r) {
        // The values lie flat, row after row, so row 2 is read from indices 6, 7 and 8. This holds
        // only for arrays of three columns.
        const auto at = static_cast<std::size_t>(r * 3);
        rows.push_back({coords.values[at], coords.values[at + 1], coords.values[at + 2]});
    }
    return rows;
}

// Two layers on three walls give six objects, ordered by layer first and by wall second. The walls
// differ in length so that an object placed on the wrong wall shows up in its outline.
TEST_F(ReinforcementPlacement, EveryLayerGoesOnEveryWallLayerByLayer)
{
    const std::vector<API_Guid> walls{project.AddWall({.begin = {0, 0}, .end = {5, 0}}),
                                      project.AddWall({.begin = {0, 3}, .end = {4, 3}}),
                                      project.AddWall({.begin = {0, 6}, .end = {3, 6}})};
    project.Select(walls);
    // Answers are queued in the order the command asks: the layer's settings, one pick for each
    // wall in selection order, then the alert that ends the layer or asks for another.
    AnswerSettings(std::nullopt, {{"strIronID", u"M1"}});
    for (const double y : {1.0, 4.0, 7.0})
        AnswerPick({1, y});
    AnswerAlert(2);
    AnswerSettings("rf_rebar", {{"strIronID", u"R2"}, {"iPosition", 2.0}});
    // These picks lie 1 below each wall's axis, at 3 - 1 = 2 for the second wall, where the first
    // layer's picks lay 1 above. The second layer therefore goes on the opposite sides.
    for (const double y : {-1.0, 2.0, 5.0})
        AnswerPick({1, y});
    AnswerAlert(1);
    ClickWall();

    const std::vector<API_Guid> objects = Objects();
    // The loop below indexes walls and lengths by the object's number, so any other count has to
    // stop the test here.
    ASSERT_EQ(objects.size(), 6u);
    const std::vector<double> lengths{5, 4, 3, 5, 4, 3};
    for (std::size_t k = 0; k < objects.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(project.ValueOf(objects[k], "strIronID"), Model::ParameterValue(k < 3 ? u"M1" : u"R2"));
        EXPECT_NEAR(Numbers(objects[k], "et_whole_poly").values[4], lengths[k], 1e-9);
        const Model::Element& wall = project.Element(walls[k % 3]);
        // For k = 4 the wall is 4 % 3 = 1 and the layer 4 / 3 = 1, so the second wall's second
        // link must be the fifth object. Links thus keep the order of the layers.
        EXPECT_EQ(wall.links.at(k / 3), objects[k]);
        EXPECT_TRUE(wall.observed);
    }
    for (const API_Guid& wall : walls)
        EXPECT_EQ(project.Element(wall).links.size(), 2u);
    EXPECT_EQ(CallsOf("ACAPI_Element_Create"), 6);
}

TEST_F(ReinforcementPlacement, AWallObjectCarriesItsSideAndTheWallsValues)
{
    const API_Guid wall =
        project.AddWall({.begin = {1, 1}, .end = {6, 1}, .height = 2.5, .thickness = 0.3, .bottomOffset = 0.4});
    const Int16 upper = project.AddStory("First floor", 3);
    project.Element(wall).head.floorInd = upper;
    project.Select({wall});
    // The pick at y = 2 is above the axis at y = 1, which chooses the upper side. Half the
    // thickness of 0.3 puts that side at y = 1.15.
    DefineOneMeshLayer({{2, 2}});
    ClickWall();
    ASSERT_EQ(Objects().size(), 1u);
    const API_Guid object = Objects()[0];
    EXPECT_EQ(project.Element(object).head.floorInd, upper);
    const Model::PlacedObject& placed = Placed(object);
    EXPECT_NEAR(placed.position.x, 1, 1e-12);
    EXPECT_NEAR(placed.position.y, 1.15, 1e-12);
    EXPECT_EQ(placed.angle, 0.0);
    // The level is the wall's bottom offset alone; the story is carried separately by floorInd.
    EXPECT_EQ(placed.level, 0.4);
    // Four corners of the 5 by 2.5 face, followed by a row with another code that repeats the
    // first corner and closes the contour. A contour of n corners therefore takes n + 1 rows.
    EXPECT_EQ(Rows(Numbers(object, "et_coords")),
              (std::vector<std::array<double, 3>>{
                  {0.025, 0, 0}, {0.025, 5, 0}, {0.025, 5, 2.5}, {0.025, 0, 2.5}, {0.051, 0, 0}}));
    EXPECT_EQ(Number(object, "et_thickness"), 0.3);
    EXPECT_EQ(Number(object, "wall_reinforcement"), 1.0);
    EXPECT_EQ(Number(object, "bIronPlacedManual"), 0.0);
}

// The pick below the axis chooses the right side, which runs from x = 5 back to 0. The object
// starts at the wall's end and is turned by half a circle, so distances along the wall are
// mirrored.
TEST_F(ReinforcementPlacement, ASideAgainstTheWallsDirectionStartsAtItsEnd)
{
    const API_Guid wall = project.AddWall({.begin = {0, 0}, .end = {5, 0}});
    project.AddOpening(API_WindowID, wall, {.position = 1, .sill = 1, .width = 1, .height = 1});
    project.Select({wall});
    DefineOneMeshLayer({{1, -1}});
    ClickWall();
    const API_Guid object = Objects().at(0);
    EXPECT_NEAR(Placed(object).position.x, 5, 1e-12);
    EXPECT_NEAR(Placed(object).position.y, -0.15, 1e-12);
    EXPECT_NEAR(Placed(object).angle, kPi, 1e-12);
    // The window, 1 from the wall's start, lies 4 from the object's.
    const auto rows = Rows(Numbers(object, "et_coords"));
    // Five rows for the wall's face and five for the window, each with its closing row.
    ASSERT_EQ(rows.size(), 10u);
    // Starts above the wall's length of 5, so that any real corner replaces it.
    double holeMinX = 10;
    for (std::size_t r = 5; r < rows.size(); ++r)
        holeMinX = std::min(holeMinX, rows[r][1]);
    // The position is the window's middle: 4 from the object's start, less half the width of 1,
    // gives 3.5.
    EXPECT_NEAR(holeMinX, 3.5, 1e-9);
}

// Nearly equal directions can have angles almost a full circle apart, here about -π and π. Judging
// by their plain difference would take the side as running against the wall and measure the window
// from the wrong end.
TEST_F(ReinforcementPlacement, AWallAlongNegativeXIsMeasuredFromItsStart)
{
    // Left of a wall running along −x lies below it; that side's direction, a hair below −x, has an
    // angle near −π, the wall's is π.
    const API_Guid wall =
        project.AddWall({.begin = {5, 0}, .end = {0, 0}, .outline = {{5, 0.15}, {0, 0.15}, {0, -0.1502}, {5, -0.15}}});
    project.AddOpening(API_WindowID, wall, {.position = 1, .sill = 1, .width = 1, .height = 1});
    project.Select({wall});
    DefineOneMeshLayer({{1, -1}});
    ClickWall();
    const API_Guid object = Objects().at(0);
    EXPECT_NEAR(Placed(object).angle, -kPi, 1e-4);
    EXPECT_NEAR(Placed(object).position.x, 5, 1e-4);
    const auto rows = Rows(Numbers(object, "et_coords"));
    ASSERT_EQ(rows.size(), 10u);
    // Rows 5 to 8 are the window's corners, row 9 its closing row. The window's middle is 1 from
    // the start at x = 5, so its near edge is at 1 - 0.5 = 0.5; from the other end it would be
    // 3.5.
    EXPECT_NEAR(std::min({rows[5][1], rows[6][1], rows[7][1], rows[8][1]}), 0.5, 1e-4);
}

// A wall along +x whose outline the user's pick takes a side of.
struct WallSideCase {
    // Also the suffix of the test's name, where GoogleTest accepts only letters, digits and
    // underscores, and no duplicates.
    const char* name;
    std::vector<API_Coord> outline;
    API_Coord position;
    double angle;
    double sideStart;  // where the side begins and ends along the object's x
    double sideEnd;
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the struct's
// bytes.
void PrintTo(const WallSideCase& c, std::ostream* out) { *out << c.name; }

class WallSides : public Tests::SlabWallFixture, public testing::WithParamInterface<WallSideCase> {};

TEST_P(WallSides, TheObjectCoversThePickedSideFromTheWallsEndProjectedOntoIt)
{
    const WallSideCase& c = GetParam();
    const API_Guid wall = project.AddWall({.begin = {0, 0}, .end = {5, 0}, .outline = c.outline});
    project.Select({wall});
    DefineOneMeshLayer({{1, 1}});
    ClickWall();
    const API_Guid object = Objects().at(0);
    EXPECT_NEAR(Placed(object).position.x, c.position.x, 1e-9);
    EXPECT_NEAR(Placed(object).position.y, c.position.y, 1e-9);
    EXPECT_NEAR(Placed(object).angle, c.angle, 1e-9);
    const auto rows = Rows(Numbers(object, "et_coords"));
    ASSERT_EQ(rows.size(), 5u);
    // The first two rows are the ends of the side's bottom edge. The start need not be 0, since
    // the object's origin is the wall's projected end and not the outline's corner.
    EXPECT_NEAR(rows[0][1], c.sideStart, 1e-9);
    EXPECT_NEAR(rows[1][1], c.sideEnd, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Outlines, WallSides,
    testing::Values(
        // Its first edge runs against the wall: the long sides are still the first and third edges,
        // and the left one keeps the listed direction, so it starts at the wall's end.
        WallSideCase{"ListedAgainstTheWall", {{5, 0.15}, {0, 0.15}, {0, -0.15}, {5, -0.15}}, {5, 0.15}, kPi, 0, 5},
        // Mitred at the wall's start: the left side, cut to what faces the shorter right one, begins
        // 0.15 past where the wall's start projects onto it.
        WallSideCase{"MitredAtTheStart", {{0.15, -0.15}, {5, -0.15}, {5, 0.15}, {-0.15, 0.15}}, {0, 0.15}, 0, 0.15, 5}),
    [](const testing::TestParamInfo<WallSideCase>& c) { return std::string(c.param.name); });

// The outer contour is listed clockwise, and the object goes round it the other way while keeping
// the first vertex, (2, 3), as its origin.
TEST_F(ReinforcementPlacement, AClockwiseSlabIsCoveredFromItsFirstVertex)
{
    const API_Guid slab = project.AddSlab({.thickness = 0.25,
                                           .level = 3,
                                           .offsetFromTop = -0.25,
                                           .polygon = Tests::ProjectBuilder::PolygonOf(
                                               {{{2, 3}, {2, 5}, {6, 5}, {6, 3}}, {{3, 3.5}, {4, 3.5}, {4, 4}}})});
    const Int16 upper = project.AddStory("First floor", 3);
    project.Element(slab).head.floorInd = upper;
    project.Select({slab});
    DefineOneMeshLayer();
    ClickSlab();
    const API_Guid object = Objects().at(0);
    EXPECT_EQ(project.Element(object).head.floorInd, upper);
    EXPECT_EQ(Placed(object).position.x, 2);
    EXPECT_EQ(Placed(object).position.y, 3);
    // The slab's level of 3 plus its offset of -0.25.
    EXPECT_EQ(Placed(object).level, 2.75);
    // Its first edge runs to the listed predecessor, (6, 3).
    EXPECT_NEAR(Placed(object).angle, 0, 1e-12);
    const auto rows = Rows(Numbers(object, "et_coords"));
    // Four corners and a closing row for the outline, then three corners and a closing row for the
    // triangular hole: 5 + 4 = 9.
    ASSERT_EQ(rows.size(), 9u);
    EXPECT_NEAR(rows[1][1], 4, 1e-12);
    EXPECT_EQ(Number(object, "et_thickness"), 0.25);
    EXPECT_EQ(Number(object, "wall_reinforcement"), 0.0);
    EXPECT_EQ(Number(object, "bIronPlacedManual"), 0.0);
}

// The first edge runs from (1, 1) to (1, 3), straight up. The object takes that turn as its angle,
// so in its own coordinates the second corner is at (2, 0).
TEST_F(ReinforcementPlacement, ARotatedSlabTurnsItsObject)
{
    const API_Guid slab =
        project.AddSlab({.polygon = Tests::ProjectBuilder::PolygonOf({{{1, 1}, {1, 3}, {-1, 3}, {-1, 1}}})});
    project.Select({slab});
    DefineOneMeshLayer();
    ClickSlab();
    const API_Guid object = Objects().at(0);
    EXPECT_NEAR(Placed(object).angle, kPi / 2, 1e-12);
    const auto rows = Rows(Numbers(object, "et_coords"));
    EXPECT_NEAR(rows[1][1], 2, 1e-12);
    EXPECT_NEAR(rows[1][2], 0, 1e-12);
}

TEST_F(ReinforcementPlacement, AFailedCreationLinksNothingAndTheOtherHostsGoOn)
{
    const std::vector<API_Guid> slabs{
        project.AddSlab({.polygon = Tests::ProjectBuilder::PolygonOf({{{0, 0}, {4, 0}, {4, 2}}})}),
        project.AddSlab({.polygon = Tests::ProjectBuilder::PolygonOf({{{0, 5}, {4, 5}, {4, 7}}})})};
    project.Select(slabs);
    DefineOneMeshLayer();
    Host::Runtime::Get().faults.FailNthCallOf("ACAPI_Element_Create", 1, APIERR_GENERAL);
    // The host counts calls from its creation on, so the calls made before the click have to be
    // taken off.
    const int scriptsBefore = CallsOf("ACAPI_Goodies");
    ClickSlab();
    ASSERT_EQ(Objects().size(), 1u);
    EXPECT_TRUE(project.Element(slabs[0]).links.empty());
    EXPECT_FALSE(project.Element(slabs[0]).observed);
    EXPECT_EQ(project.Element(slabs[1]).links, Objects());
    // One call in all, not merely one success: linking is not even tried for the slab whose object
    // failed.
    EXPECT_EQ(CallsOf("ACAPI_Element_Link"), 1);
    EXPECT_EQ(CallsOf("ACAPI_Element_AttachObserver"), 1);
    // The prologue's checks ask for element types too; only the second slab's object runs its script.
    EXPECT_EQ(CallsOf("ACAPI_Goodies") - scriptsBefore - 2 /* NTOE of the two slabs */ - 2 /* check */, 1);
}

// A slab whose outline no object can follow: the run says why and places nothing, not even on the
// slab selected before it.
struct UnfollowableSlab {
    const char* name;
    Model::Polygon polygon;
    std::string message;

    friend void PrintTo(const UnfollowableSlab& slab, std::ostream* out) { *out << slab.name; }
};

class ReinforcementPlacementRefused : public Tests::SlabWallFixture,
                                      public testing::WithParamInterface<UnfollowableSlab> {};

TEST_P(ReinforcementPlacementRefused, SaysWhyAndPlacesNothing)
{
    // Selected first, so a command that checked each slab only just before placing on it would
    // already have left an object here.
    const API_Guid fine = project.AddSlab({.polygon = Tests::ProjectBuilder::PolygonOf({{{0, 0}, {4, 0}, {4, 2}}})});
    const API_Guid refused = project.AddSlab({.polygon = GetParam().polygon});
    project.Select({fine, refused});
    DefineOneMeshLayer();
    ClickSlab();
    EXPECT_EQ(Tests::Reports(), std::vector<std::string>{GetParam().message});
    EXPECT_TRUE(Objects().empty());
    // A refused run must not leave an empty undo step either.
    EXPECT_TRUE(host.Undo().Steps().empty());
    for (const API_Guid& slab : {fine, refused}) {
        EXPECT_TRUE(project.Element(slab).links.empty());
        EXPECT_FALSE(project.Element(slab).observed);
    }
}

const std::string kArcRefused = "The outline has an arc that turns a full circle or more; it cannot be reinforced!";

// Arc angles are in radians: 7000 is about 1114 turns, and -2π is exactly one, which shows that
// the limit itself is refused and that direction does not matter. In the last case each coordinate
// is a finite double, but the width, 3.4e308, exceeds the largest double of about 1.8e308 and
// overflows to infinity.
INSTANTIATE_TEST_SUITE_P(
    Outlines, ReinforcementPlacementRefused,
    testing::Values(UnfollowableSlab{"AnArcOfManyTurns",
                                     Tests::ProjectBuilder::PolygonOf({{{0, 5}, {4, 5}, {4, 7}}}, {{1, 2, 7000.0}}),
                                     kArcRefused},
                    UnfollowableSlab{"AnArcOfAFullTurn",
                                     Tests::ProjectBuilder::PolygonOf({{{0, 5}, {4, 5}, {4, 7}}}, {{2, 3, -2 * kPi}}),
                                     kArcRefused},
                    UnfollowableSlab{"CornersAtBothEndsOfTheRange",
                                     Tests::ProjectBuilder::PolygonOf({{{-1.7e308, 5}, {1.7e308, 5}, {1.7e308, 7}}}),
                                     "The element reaches too far out to be reinforced; nothing was changed!"}),
    [](const testing::TestParamInfo<UnfollowableSlab>& c) { return std::string(c.param.name); });

// A single undo must take back both the object and its link on the slab, so the two belong to one
// step.
TEST_F(ReinforcementPlacement, TheStepCanBeUndone)
{
    const API_Guid slab = project.AddSlab({.polygon = Tests::ProjectBuilder::PolygonOf({{{0, 0}, {4, 0}, {4, 2}}})});
    project.Select({slab});
    DefineOneMeshLayer();
    ClickSlab();
    ASSERT_EQ(Objects().size(), 1u);
    ASSERT_TRUE(host.Undo().Undo(host.Project()));
    EXPECT_TRUE(Objects().empty());
    EXPECT_TRUE(project.Element(slab).links.empty());
}

}  // namespace
