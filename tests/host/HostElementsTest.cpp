/*
 * Checks the host's model elements from two sides: what survives a save and a load, and what a
 * user's edits do to the project. The edit tests build elements through ProjectBuilder, mark some
 * as observed, run an edit and then compare three things: its result, the project's state and the
 * events the add-on's observer heard. An edit is expected to happen as a whole or not at all, and
 * to form one undo step together with the openings and links it touches.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <numbers>

#include "HostApp/Application.hpp"
#include "HostApp/UserEdits.hpp"
#include "Model/Guids.hpp"
#include "Model/ProjectFile.hpp"
#include "ProjectBuilder.hpp"
#include "TempFolder.hpp"

namespace {

using XY = std::pair<double, double>;

// Coordinates become pairs so that the tests can compare them with == and list them in braces. The
// comparison is exact, without a tolerance, so the inputs are chosen to give exact results.
XY Of(const API_Coord& c) { return {c.x, c.y}; }

std::vector<XY> Of(const std::vector<API_Coord>& ring)
{
    std::vector<XY> points;
    for (const API_Coord& c : ring)
        points.push_back(Of(c));
    return points;
}

// Prepares an element with a fresh GUID in the project's current database but does not add it. The
// caller fills in the part that fits the type and then calls AddElement.
Model::Element ElementOf(Model::Project& project, API_ElemTypeID type)
{
    Model::Element element;
    element.head = {type, Model::NewGuid(), 1, 0, {}};
    element.database = project.currentDatabase;
    return element;
}

TEST(HostElements, WallsSlabsOpeningsAndLinksGoThroughASaveAndALoad)
{
    const Tests::TempFolder folder;
    Model::Project project = Model::Project::Empty();
    Model::Element wall = ElementOf(project, API_WallID);
    wall.wall = {.begin = {0, 0},
                 .end = {5, 0},
                 .height = 2.5,
                 .thickness = 0.25,
                 .bottomOffset = 0.1,
                 .geometryKind = 1,
                 .profileKind = 3,
                 .slantAlpha = 1.5,
                 .slantBeta = 1.6,
                 .outline = {{0, -1}, {5, -1}, {5, 1}, {0, 1}}};
    Model::Element window = ElementOf(project, API_WindowID);
    // Only the window names its wall; the wall's own list of windows is not filled in here. The
    // check after the load still finds the window there, so that list follows from the openings.
    window.opening = {wall.head.guid, 2, 1, 1.2, 1.4};
    Model::Element slab = ElementOf(project, API_SlabID);
    slab.slab = {
        0.3, 2.8, -0.3,
        Tests::ProjectBuilder::PolygonOf({{{0, 0}, {4, 0}, {4, 2}}, {{1, 0.5}, {2, 0.5}, {2, 1}}}, {{1, 2, 0.5}})};
    slab.links = {wall.head.guid};
    slab.observed = true;
    for (const Model::Element& element : {wall, window, slab})
        project.AddElement(element);

    Model::SaveProject(project, folder.Path() / "project.json");
    Model::Project loaded = Model::LoadProject(folder.Path() / "project.json");

    ASSERT_EQ(loaded.elements.size(), 3u);
    const Model::Wall& readWall = *loaded.elements[0].wall;
    EXPECT_EQ(Of(readWall.end), XY(5, 0));
    EXPECT_EQ(readWall.bottomOffset, 0.1);
    EXPECT_EQ(readWall.profileKind, 3);
    EXPECT_EQ(readWall.slantBeta, 1.6);
    EXPECT_EQ(readWall.outline.size(), 4u);
    EXPECT_EQ(readWall.windows, std::vector<API_Guid>{window.head.guid});
    EXPECT_EQ(loaded.elements[1].opening->width, 1.2);
    const Model::Element& readSlab = loaded.elements[2];
    EXPECT_EQ(readSlab.slab->offsetFromTop, -0.3);
    // Index 0 of the coordinates and of the ends is a placeholder, and each contour repeats its
    // first corner at its end. Two triangles thus take 1 + 4 + 4 = 9 coordinates, with the
    // contours ending at 4 and 8.
    EXPECT_EQ(readSlab.slab->polygon.contourEnds, (std::vector<Int32>{0, 4, 8}));
    EXPECT_EQ(readSlab.slab->polygon.coords.size(), 9u);
    ASSERT_EQ(readSlab.slab->polygon.arcs.size(), 1u);
    EXPECT_EQ(readSlab.slab->polygon.arcs[0].arcAngle, 0.5);
    EXPECT_EQ(readSlab.links, std::vector<API_Guid>{wall.head.guid});
    EXPECT_TRUE(readSlab.observed);
}

TEST(HostElements, AProjectFileWhosePolygonsOrOpeningsDoNotHoldTogetherIsRefused)
{
    const Tests::TempFolder folder;
    // In the file, coordinates count from 1 and the closing one repeats the first. Three
    // coordinates are therefore only two corners, and with four of them both an end at 5 and an
    // arc starting at 0 point outside.
    const char* cases[] = {
        // A contour of two corners.
        R"({"elements": [{"type": 8, "guid": "7A3E1B20-0000-4000-8000-000000000001",
            "polygon": {"coords": [[0, 0], [1, 0], [0, 0]], "ends": [3]}}]})",
        // An end beyond the coordinates.
        R"({"elements": [{"type": 8, "guid": "7A3E1B20-0000-4000-8000-000000000001",
            "polygon": {"coords": [[0, 0], [1, 0], [1, 1], [0, 0]], "ends": [5]}}]})",
        // An arc from a coordinate the polygon lacks.
        R"({"elements": [{"type": 8, "guid": "7A3E1B20-0000-4000-8000-000000000001",
            "polygon": {"coords": [[0, 0], [1, 0], [1, 1], [0, 0]], "ends": [4], "arcs": [[0, 1, 1]]}}]})",
        // A window in no wall.
        R"({"elements": [{"type": 4, "guid": "7A3E1B20-0000-4000-8000-000000000001",
            "wall": "7A3E1B20-0000-4000-8000-000000000009"}]})",
    };
    for (const char* text : cases) {
        // The temporary stream is closed by the end of this statement, so LoadProject reads the
        // complete text. Each round overwrites the file of the one before.
        std::ofstream(folder.Path() / "bad.json") << text;
        EXPECT_THROW(Model::LoadProject(folder.Path() / "bad.json"), Model::RefusedFile) << text;
    }
}

TEST(HostElements, AStraightWallsOutlineRunsCounterClockwiseFromTheRightOfItsStart)
{
    // The wall runs up the y axis, so its right side is at x = +0.1, half the thickness. The
    // outline goes up that side, crosses over and comes back down at x = -0.1.
    const std::vector<API_Coord> outline = Model::OutlineOf({.begin = {0, 0}, .end = {0, 4}, .thickness = 0.2});
    EXPECT_EQ(Of(outline), (std::vector<XY>{{0.1, 0}, {0.1, 4}, {-0.1, 4}, {-0.1, 0}}));
}

class UserEdits : public testing::Test {
protected:
    void SetUp() override
    {
        // The observer captures nothing and reaches the current host and the record through static
        // functions. It looks at elementBeforeChange during the call, which is when the test wants
        // to know whether the previous state is on offer.
        host.AddOn().elementObserver = [](const API_NotifyElementType* event) -> GSErrCode {
            Heard().push_back({event->notifID, Application().elementBeforeChange.has_value()});
            return NoError;
        };
        // The record is a static that outlives the fixture, so events of an earlier test would
        // otherwise stay in it.
        Heard().clear();
    }

    static Host::Application& Application() { return Host::Application::Current(); }
    struct Event {
        Int32 code;
        bool withPreviousState;
        friend bool operator==(const Event&, const Event&) = default;
    };
    static std::vector<Event>& Heard()
    {
        static std::vector<Event> heard;
        return heard;
    }

    // The host has to be declared before the builder, which is constructed from it: members are
    // initialized in the order of their declaration.
    Host::Application host;
    Tests::ProjectBuilder project{host};
};

TEST_F(UserEdits, AnObservedHostIsHeardOfWithItsPreviousStateAndItsDeletion)
{
    const API_Guid wall = project.AddWall({.begin = {0, 0}, .end = {5, 0}});
    const API_Guid quiet = project.AddWall({.begin = {0, 3}, .end = {5, 3}});
    project.Element(wall).observed = true;
    ASSERT_TRUE(Host::MoveElements(host, {wall, quiet}, {1, 1}));
    ASSERT_TRUE(Host::SetWallEnd(host, wall, {9, 1}));
    ASSERT_NE(Host::AddWindow(host, wall, {.position = 2, .sill = 1, .width = 1, .height = 1}), APINULLGuid);
    ASSERT_TRUE(Host::DeleteElements(host, {wall}));
    // In order: the move, the new wall end, the added window and the deletion, the last without a
    // previous state. The unobserved wall moved along in the first edit but left no event.
    EXPECT_EQ(Heard(), (std::vector<Event>{{4, true}, {4, true}, {3, true}, {5, false}}));
    EXPECT_EQ(Of(project.Element(quiet).wall->begin), XY(1, 4));
}

TEST_F(UserEdits, AWallGoesWithItsOpeningsAndComesBackWithThemOnUndo)
{
    const API_Guid wall = project.AddWall({.begin = {0, 0}, .end = {5, 0}});
    const API_Guid door = project.AddOpening(API_DoorID, wall, {.position = 1, .sill = 0, .width = 1, .height = 2});
    const API_Guid slab = project.AddSlab({});
    project.Element(slab).links = {wall};
    // Deleting the wall also removes its door and takes the wall out of the slab's links, although
    // only the wall is named. Undo must restore all three, and after the redo the slab is the only
    // element left.
    ASSERT_TRUE(Host::DeleteElements(host, {wall}));
    EXPECT_EQ(host.Project().FindElement(door), nullptr);
    EXPECT_TRUE(project.Element(slab).links.empty());
    ASSERT_TRUE(host.Undo().Undo(host.Project()));
    EXPECT_EQ(project.Element(wall).wall->doors, std::vector<API_Guid>{door});
    EXPECT_EQ(project.Element(slab).links, std::vector<API_Guid>{wall});
    ASSERT_TRUE(host.Undo().Redo(host.Project()));
    EXPECT_EQ(host.Project().elements.size(), 1u);
}

TEST_F(UserEdits, AnElementOnALockedLayerIsNotEdited)
{
    const Int16 locked = project.AddLayer("Locked", Model::kLayerLocked);
    // The wall is put on the locked layer directly by the builder; the lock is tested on the edits
    // alone.
    const API_Guid wall = project.AddWall({.begin = {0, 0}, .end = {5, 0}}, locked);
    EXPECT_FALSE(Host::MoveElements(host, {wall}, {1, 0}));
    EXPECT_FALSE(Host::DeleteElements(host, {wall}));
    EXPECT_FALSE(Host::SetSlabLevel(host, wall, 1));
    EXPECT_EQ(Of(project.Element(wall).wall->begin), XY(0, 0));
}

TEST_F(UserEdits, AnEditBeyondTheModelsRangeChangesNothingAndIsHeardOfByNoObserver)
{
    const API_Guid wall = project.AddWall({.begin = {0, 0}, .end = {5, 0}});
    const API_Guid slab = project.AddSlab({.polygon = Tests::ProjectBuilder::PolygonOf({{{0, 0}, {4, 0}, {4, 2}}})});
    // The range ends at 100,000, and this wall's end lies 1 short of it. Moving by 1 lands on the
    // edge and is accepted below, moving by 2 is refused.
    const API_Guid farWall = project.AddWall({.begin = {99'990, 0}, .end = {99'999, 0}});
    for (const API_Guid& observed : {wall, slab, farWall})
        project.Element(observed).observed = true;
    const Model::Polygon fullTurn =
        Tests::ProjectBuilder::PolygonOf({{{0, 0}, {4, 0}, {4, 2}}}, {{1, 2, 2 * std::numbers::pi}});
    const std::size_t elements = host.Project().elements.size();

    // The wall would end up at about -50,000, well inside the range, so it is the vector itself
    // that is refused.
    EXPECT_FALSE(Host::MoveElements(host, {farWall}, {-1.5e5, 0})) << "a vector beyond the range, its result in it";
    // The near wall alone could move. That it still begins at (0, 0) below shows that one element
    // out of range stops the whole edit.
    EXPECT_FALSE(Host::MoveElements(host, {wall, farWall}, {2, 0})) << "the far wall would leave the range";
    EXPECT_FALSE(Host::SetWallEnd(host, wall, {0, -1e300}));
    EXPECT_FALSE(Host::SetSlabLevel(host, slab, 1e6));
    EXPECT_FALSE(Host::SetSlabPolygon(host, slab, fullTurn));
    EXPECT_EQ(Host::AddWindow(host, wall, {.position = 2, .sill = 1, .width = 2e5, .height = 1}), APINULLGuid);

    EXPECT_TRUE(Heard().empty());
    EXPECT_EQ(host.Project().elements.size(), elements);
    EXPECT_EQ(Of(project.Element(wall).wall->begin), XY(0, 0));
    EXPECT_EQ(Of(project.Element(wall).wall->end), XY(5, 0));
    EXPECT_EQ(Of(project.Element(farWall).wall->begin), XY(99'990, 0));
    EXPECT_EQ(project.Element(slab).slab->level, 0.0);
    EXPECT_TRUE(project.Element(slab).slab->polygon.arcs.empty());

    EXPECT_TRUE(Host::MoveElements(host, {farWall}, {1, 0})) << "the range's edge is in it";
    // An arc may come close to a full turn in either direction: 6.28 is just under two pi, about
    // 6.2832, while the full turn above is refused.
    EXPECT_TRUE(Host::SetSlabPolygon(host, slab, Tests::ProjectBuilder::PolygonOf({{{0, 0}, {4, 0}, {4, 2}}},
                                                                                   {{1, 2, -6.28}})));
}

TEST_F(UserEdits, DeletingAWindowOrDoorTellsItsWallsObserverInTheSameEdit)
{
    const API_Guid wall = project.AddWall({.begin = {0, 0}, .end = {5, 0}});
    const API_Guid window = project.AddOpening(API_WindowID, wall, {.position = 1, .sill = 1, .width = 1, .height = 1});
    const API_Guid door = project.AddOpening(API_DoorID, wall, {.position = 3, .sill = 0, .width = 1, .height = 2});
    project.Element(wall).observed = true;
    ASSERT_TRUE(Host::DeleteElements(host, {window}));
    // The window itself is not observed. Its wall is, and hears of one change with its previous
    // state, not of a deletion.
    EXPECT_EQ(Heard(), (std::vector<Event>{{3, true}}));
    EXPECT_TRUE(project.Element(wall).wall->windows.empty());
    ASSERT_TRUE(Host::DeleteElements(host, {door}));
    EXPECT_EQ(Heard(), (std::vector<Event>{{3, true}, {3, true}}));
    EXPECT_TRUE(project.Element(wall).wall->doors.empty());
}

TEST_F(UserEdits, AWallGoesWithItsOpeningsInOneEditWhicheverIsNamedFirst)
{
    struct Order {
        const char* name;
        bool wallFirst;
        std::vector<Event> heard;
    };
    // With the wall first, the window goes along with it and only the wall's deletion is heard.
    // With the window first, the wall is still there to hear of the change before its own
    // deletion.
    for (const Order& order : {Order{"wall, window", true, {{5, false}}}, Order{"window, wall", false, {{3, true}, {5, false}}}}) {
        Heard().clear();
        const API_Guid wall = project.AddWall({.begin = {0, 0}, .end = {5, 0}});
        const API_Guid window = project.AddOpening(API_WindowID, wall, {.position = 1, .sill = 1, .width = 1, .height = 1});
        project.Element(wall).observed = true;
        const std::size_t elements = host.Project().elements.size();
        // One unknown GUID refuses the whole deletion. The record is not cleared afterwards, so
        // the comparison of events below also shows that the refused call told the observer
        // nothing.
        EXPECT_FALSE(Host::DeleteElements(host, {wall, Model::NewGuid()})) << "an element that is not there";
        ASSERT_EQ(host.Project().elements.size(), elements);

        ASSERT_TRUE(Host::DeleteElements(host, order.wallFirst ? std::vector{wall, window} : std::vector{window, wall}))
            << order.name;
        EXPECT_EQ(Heard(), order.heard) << order.name;
        EXPECT_EQ(host.Project().FindElement(wall), nullptr) << order.name;
        EXPECT_EQ(host.Project().FindElement(window), nullptr) << order.name;
        // A single undo has to bring back both wall and window. They then stay in the project,
        // which is why each round counts the elements anew.
        ASSERT_TRUE(host.Undo().Undo(host.Project())) << order.name;
        EXPECT_EQ(project.Element(wall).wall->windows, std::vector<API_Guid>{window}) << "one step: " << order.name;
    }
}

}  // namespace
