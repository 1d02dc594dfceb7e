/*
 * Checks that mesh objects follow the slab or wall they were placed on when it is moved, reshaped
 * or deleted. A test first places objects through the add-on's own Slab or Wall command, then
 * changes the host element in one of two ways. The Host functions edit it as a user would and let
 * the event reach the observer; writing to the project model directly stays unnoticed until Send
 * calls the handler by hand. The second way leaves the handler without the element's previous
 * state, which the last two tests rely on.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Host/Runtime.hpp"
#include "HostApp/UserEdits.hpp"
#include "HostRecords.hpp"
#include "SlabWallFixture.hpp"
#include "slabwall/HostElementEventHandler.hpp"

namespace {

using Tests::CallsOf;

class HostElementObserver : public Tests::SlabWallFixture {
protected:
    // A slab of 4 × 2 at (0, 0) with one mesh object on it.
    API_Guid ReinforcedSlab(double level = 0.0)
    {
        const API_Guid slab = project.AddSlab(
            {.level = level, .polygon = Tests::ProjectBuilder::PolygonOf({{{0, 0}, {4, 0}, {4, 2}, {0, 2}}})});
        // The command works on the selection and asks its questions while the click runs, so the
        // element is selected and the answers are queued before ClickSlab.
        project.Select({slab});
        DefineOneMeshLayer();
        ClickSlab();
        return slab;
    }

    // A wall along x with objects on the sides nearest the picks.
    API_Guid ReinforcedWall(Model::Wall wall, const std::vector<API_Coord>& picks)
    {
        const API_Guid guid = project.AddWall(wall);
        project.Select({guid});
        // One layer for each pick. Alert answer 2 asks for another layer and 1 ends the run, so
        // two picks queue 2 and then 1; the order of settings, pick and alert is the order in
        // which the command asks.
        for (std::size_t k = 0; k < picks.size(); ++k) {
            AnswerSettings(std::nullopt);
            AnswerPick(picks[k]);
            AnswerAlert(k + 1 == picks.size() ? 1 : 2);
        }
        ClickWall();
        return guid;
    }

    // The fifth number is the x of the box's third corner, its greatest x. A wall side's outline
    // starts at 0, so this is its length.
    double Length(const API_Guid& object) { return Numbers(object, "et_whole_poly").values[4]; }

    void Send(Int32 code, const API_Guid& element)
    {
        // Apart from the code and the element's head, the event stays as constructed.
        API_NotifyElementType event;
        event.notifID = code;
        event.elemHead = project.Element(element).head;
        HostElementEventHandler(&event);
    }
};

TEST_F(HostElementObserver, DeletingAHostDeletesItsObjectsInOneRequest)
{
    const API_Guid wall = ReinforcedWall({.begin = {0, 0}, .end = {5, 0}}, {{1, 1}, {1, -1}});
    const API_Guid other = ReinforcedWall({.begin = {0, 5}, .end = {5, 5}}, {{1, 6}});
    ASSERT_EQ(Objects().size(), 3u);
    // Objects come in the order of placement: two for the first wall, then this one for the other.
    const API_Guid kept = Objects()[2];
    ASSERT_TRUE(Host::DeleteElements(host, {wall}));
    // Two objects go in one call; a request for each would count 2.
    EXPECT_EQ(CallsOf("ACAPI_Element_Delete"), 1);
    EXPECT_EQ(Objects(), std::vector<API_Guid>{kept});
    EXPECT_EQ(project.Element(other).links, Objects());
    // The user's deletion and the observer's are one step.
    ASSERT_TRUE(host.Undo().Undo(host.Project()));
    // One undo brings back both objects beside the kept one, 2 + 1 = 3.
    EXPECT_EQ(Objects().size(), 3u);
}

TEST_F(HostElementObserver, ASlabsObjectsFollowItsMovesAndLevels)
{
    const API_Guid slab = ReinforcedSlab(1.0);
    const API_Guid object = Objects().at(0);
    ASSERT_TRUE(Host::MoveElements(host, {slab}, {1, 0}));
    EXPECT_EQ(Placed(object).position.x, 1);
    EXPECT_EQ(Placed(object).level, 1.0);
    // The user lifts the object by 0.5 of its own; raising the slab by 0.2 keeps that.
    project.Element(object).object.level = 1.5;
    ASSERT_TRUE(Host::SetSlabLevel(host, slab, 1.2));
    // The slab rises from 1.0 to 1.2 and the object by the same 0.2, from 1.5 to 1.7. Taking over
    // the slab's level would give 1.2 and lose the user's own offset.
    EXPECT_NEAR(Placed(object).level, 1.7, 1e-12);
    EXPECT_EQ(Placed(object).position.x, 1);
}

TEST_F(HostElementObserver, ASlabsNewPolygonBecomesItsObjectsOutline)
{
    const API_Guid slab = ReinforcedSlab();
    ASSERT_TRUE(Host::SetSlabPolygon(
        host, slab,
        Tests::ProjectBuilder::PolygonOf({{{0, 0}, {0, 3}, {-3, 3}, {-3, 0}}, {{-2, 1}, {-1, 1}, {-1, 2}}})));
    const API_Guid object = Objects().at(0);
    // The new outline's first edge runs from (0, 0) to (0, 3), straight up, and the object turns
    // to it.
    EXPECT_NEAR(Placed(object).angle, std::numbers::pi / 2, 1e-12);
    // Four corners and a three-cornered hole, both rings closed: 5 + 4 = 9 rows.
    EXPECT_EQ(Numbers(object, "et_coords").rows, 9);
    EXPECT_EQ(Number(object, "et_thickness"), 0.2);
}

TEST_F(HostElementObserver, AnOutlineTheObjectCannotFollowLeavesItAsItWasAndSaysSo)
{
    const API_Guid slab = ReinforcedSlab();
    const API_Guid object = Objects().at(0);
    const Model::PlacedObject before = Placed(object);
    // Both x values fit a double, but their distance of 3.4e308 does not. Written straight into
    // the model, the polygon reaches the observer through Send.
    project.Element(slab).slab->polygon = Tests::ProjectBuilder::PolygonOf({{{-1.7e308, 0}, {1.7e308, 0}, {0, 2}}});
    Send(4, slab);
    EXPECT_EQ(Tests::Reports(),
              std::vector<std::string>{"The element reaches too far out to be reinforced; nothing was changed!"});
    EXPECT_EQ(Placed(object).position.x, before.position.x);
    EXPECT_EQ(Placed(object).angle, before.angle);
    // Still the 4 by 2 slab: four corners and the closing row, with 4 as the box's greatest x.
    // Position, angle and parameters have to stay together, or the object would be half changed.
    EXPECT_EQ(Numbers(object, "et_coords").rows, 5);
    EXPECT_EQ(Numbers(object, "et_whole_poly").values[4], 4.0);
}

TEST_F(HostElementObserver, AWallsObjectKeepsItsSideAsTheWallGrowsAndGetsAWindowAndLosesIt)
{
    const API_Guid wall = ReinforcedWall({.begin = {0, 0}, .end = {5, 0}}, {{1, 1}, {1, -1}});
    const API_Guid left = Objects().at(0);
    const API_Guid right = Objects().at(1);
    ASSERT_TRUE(Host::SetWallEnd(host, wall, {8, 0}));
    EXPECT_NEAR(Length(left), 8, 1e-9);
    EXPECT_NEAR(Placed(left).position.y, 0.15, 1e-12);
    EXPECT_EQ(Placed(left).angle, 0.0);
    // The right side runs against the wall's direction, so its object starts at the wall's end and
    // moves from x = 5 to 8, while the left one stays at the beginning.
    EXPECT_NEAR(Placed(right).position.x, 8, 1e-12);
    EXPECT_NEAR(Placed(right).position.y, -0.15, 1e-12);

    const Model::NumberArray withoutWindow = Numbers(left, "et_coords");
    const API_Guid window = Host::AddWindow(host, wall, {.position = 2, .sill = 1, .width = 1, .height = 1});
    ASSERT_NE(window, APINULLGuid);
    EXPECT_EQ(Numbers(left, "et_coords").rows, 10);
    EXPECT_EQ(Numbers(right, "et_coords").rows, 10);
    // Rows have three numbers and the outline fills rows 0 to 4, so this is the x of the hole's
    // first vertex: 2 - 0.5 = 1.5.
    EXPECT_EQ(Numbers(left, "et_coords").values[5 * 3 + 1], 1.5);

    ASSERT_TRUE(Host::DeleteElements(host, {window}));
    EXPECT_EQ(Numbers(left, "et_coords"), withoutWindow) << "the hole goes with the window";
}

TEST_F(HostElementObserver, ASideOnTheReferenceLineStaysNearerToIt)
{
    // The wall's reference line is its left face.
    const API_Guid wall =
        ReinforcedWall({.begin = {0, 0}, .end = {5, 0}, .outline = {{0, -0.3}, {5, -0.3}, {5, 0}, {0, 0}}}, {{1, 0.5}});
    const API_Guid object = Objects().at(0);
    EXPECT_NEAR(Placed(object).position.y, 0, 1e-12);
    ASSERT_TRUE(Host::MoveElements(host, {wall}, {0, 2}));
    // The wall's sides now lie at 2 and 1.7. The object's old place at 0 is nearer to 1.7, so
    // comparing it with the moved wall alone would put it on the wrong side.
    EXPECT_NEAR(Placed(object).position.y, 2, 1e-12);
}

TEST_F(HostElementObserver, AWallThatIsNoLongerFourCorneredKeepsItsObjectsPlace)
{
    const API_Guid wall =
        ReinforcedWall({.begin = {0, 0}, .end = {5, 0}, .thickness = 0.3, .bottomOffset = 0.1}, {{1, 1}});
    const API_Guid object = Objects().at(0);
    const Model::PlacedObject before = Placed(object);
    const Model::NumberArray coordsBefore = Numbers(object, "et_coords");
    const Int16 upper = project.AddStory("First floor", 3);
    // These edits raise no event; the change of the wall's end below is what the observer hears,
    // and it then finds them all at once.
    Model::Wall& changed = *project.Element(wall).wall;
    changed.outline = {{0, -0.15}, {5, -0.15}, {5.15, 0}, {5, 0.15}, {0, 0.15}, {-0.15, 0}};
    changed.bottomOffset = 0.4;
    changed.thickness = 0.25;
    project.Element(wall).head.floorInd = upper;
    ASSERT_TRUE(Host::SetWallEnd(host, wall, {6, 0}));
    EXPECT_EQ(Placed(object).position.x, before.position.x);
    EXPECT_EQ(Placed(object).angle, before.angle);
    EXPECT_EQ(Numbers(object, "et_coords"), coordsBefore);
    // Level, thickness and story do not depend on the outline's shape, so they follow the wall
    // although place and coordinates stay.
    EXPECT_EQ(Placed(object).level, 0.4);
    EXPECT_EQ(Number(object, "et_thickness"), 0.25);
    EXPECT_EQ(project.Element(object).head.floorInd, upper);
}

TEST_F(HostElementObserver, OtherEventsChangeNothing)
{
    const API_Guid slab = ReinforcedSlab();
    // Gives the slab a level its object does not share, so that a handler acting on one of these
    // codes would have something to change.
    project.Element(slab).slab->level = 3;
    const int changes = CallsOf("ACAPI_Element_Change");
    for (const Int32 code : {1, 2, 6})
        Send(code, slab);
    EXPECT_EQ(CallsOf("ACAPI_Element_Change"), changes);
    EXPECT_EQ(CallsOf("ACAPI_Element_Delete"), 0);
}

TEST_F(HostElementObserver, WithoutThePreviousStateASlabsObjectKeepsItsLevel)
{
    const API_Guid slab = ReinforcedSlab(1.0);
    const API_Guid object = Objects().at(0);
    project.Element(slab).slab->level = 2.0;
    Send(4, slab);
    // Without the old level the slab's rise from 1.0 to 2.0 cannot be told, so the object's level
    // stays.
    EXPECT_EQ(Placed(object).level, 1.0);
    // The object is still written once, with its level as it was.
    EXPECT_EQ(CallsOf("ACAPI_Element_Change"), 1);
}

TEST_F(HostElementObserver, WithoutThePreviousStateAWallsObjectTakesTheSideNearerToIt)
{
    const API_Guid wall = ReinforcedWall({.begin = {0, 0}, .end = {5, 0}}, {{1, -1}});
    const API_Guid object = Objects().at(0);
    // The wall is turned round behind the observer's back: its right side now lies above.
    project.Element(wall).wall->begin = {5, 0};
    project.Element(wall).wall->end = {0, 0};
    Send(4, wall);
    // The object lay on the right side at y = -0.15, which after the turn is the left side.
    // Nearness keeps it there; holding on to the right side would move it to 0.15. The left side
    // follows the wall, hence the start at x = 5 and the angle of pi.
    EXPECT_NEAR(Placed(object).position.y, -0.15, 1e-12);
    EXPECT_NEAR(Placed(object).position.x, 5, 1e-12);
    EXPECT_NEAR(Placed(object).angle, std::numbers::pi, 1e-12);
}

}  // namespace
