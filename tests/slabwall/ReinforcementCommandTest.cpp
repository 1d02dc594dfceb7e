/*
 * Runs the Slab and Wall commands as a user would: elements are selected, answers to the dialogs,
 * side picks and alerts are queued, and then the palette button is clicked. The command takes the
 * answers in order while the click runs, so they have to be queued first and in the order in which
 * it asks. The results are read from the project, from the journal of reports, dialogs and undo
 * steps, and from the view. A count of 0 pending answers shows that the command asked as often as
 * the test expected. Tests that run several cases clear the journal between them, while placed
 * objects pile up.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "GS/Guid.hpp"
#include "Host/CodePage.hpp"
#include "Host/Runtime.hpp"
#include "HostRecords.hpp"
#include "SlabWallFixture.hpp"

namespace {

using Tests::Reports;
using Strings = std::vector<std::string>;

// The slant of an upright wall; the slant cases lie just beside it.
constexpr double kVertical = std::numbers::pi / 2;

class ReinforcementCommand : public Tests::SlabWallFixture {
protected:
    API_Guid Slab()
    {
        return project.AddSlab({.polygon = Tests::ProjectBuilder::PolygonOf({{{0, 0}, {4, 0}, {4, 2}, {0, 2}}})});
    }
    API_Guid Wall(Model::Wall wall = {.begin = {0, 0}, .end = {5, 0}}) { return project.AddWall(wall); }

    std::vector<std::string> Dialogs() const { return Host::Runtime::Get().journal.TextsOf("dialog"); }
};

TEST_F(ReinforcementCommand, RefusesASelectionItCannotReinforce)
{
    struct Case {
        const char* what;
        // A function and not a list, so that the elements are made when the case runs and not
        // while the table is built.
        std::function<std::vector<API_Guid>()> select;
        bool slabs;
        Strings reports;
    };
    const auto wallWith = [this](Model::Wall wall) {
        // The wall is captured by value, because the inner function is called long after wallWith
        // has returned.
        return [this, wall] { return std::vector<API_Guid>{Wall(wall)}; };
    };
    const Model::Wall straight{.begin = {0, 0}, .end = {5, 0}};
    Model::Wall sixCorners = straight;
    sixCorners.outline = {{0, -0.15}, {5, -0.15}, {5.15, 0}, {5, 0.15}, {0, 0.15}, {-0.15, 0}};
    const auto slanted = [straight](double alpha, double beta) {
        Model::Wall wall = straight;
        wall.slantAlpha = alpha;
        wall.slantBeta = beta;
        return wall;
    };
    // Geometry kind 2 and profile kinds 1 and 2 are refused below; profile kind 3 is accepted in a
    // later test.
    const auto kinds = [straight](Int32 geometry, Int32 profile) {
        Model::Wall wall = straight;
        wall.geometryKind = geometry;
        wall.profileKind = profile;
        return wall;
    };
    // A slant off by 0.00011 is refused here and one off by 0.00009 passes in a later test, so the
    // tolerance lies between them. Both slant values are tried, since one leaning face is enough
    // to refuse the wall.
    const Case cases[] = {
        {"nothing selected, Slab", [] { return std::vector<API_Guid>{}; }, true, {"Select slab element(s)!"}},
        {"nothing selected, Wall", [] { return std::vector<API_Guid>{}; }, false, {"Select wall element(s)!"}},
        {"a wall among slabs",
         [this] {
             return std::vector<API_Guid>{Slab(), Slab(), Wall()};
         },
         true,
         {"Select slab element(s)!"}},
        {"a slab for Wall", [this] { return std::vector<API_Guid>{Slab()}; }, false, {"Select wall element(s)!"}},
        {"an element in another window",
         [this] {
             // The slab is made while the detail drawing is open, then the floor plan returns to
             // the front. The selected slab thus belongs to a window that is not the current one.
             project.OpenWindow(project.AddDetailDrawing(u"D", u"D1"));
             const API_Guid slab = Slab();
             project.OpenWindow(project.FloorPlan());
             return std::vector<API_Guid>{slab};
         },
         true,
         {"Error: the selected element is not editable (maybe on locked layer)."}},
        {"slant pi/2 + 0.00011",
         wallWith(slanted(kVertical + 0.00011, kVertical)),
         false,
         {"Error: the plane of the selected wall is not vertical."}},
        {"other slant pi/2 - 0.00011",
         wallWith(slanted(kVertical, kVertical - 0.00011)),
         false,
         {"Error: the plane of the selected wall is not vertical."}},
        {"polygonal wall", wallWith(kinds(2, 0)), false, {"Error: the plane of the selected wall is not vertical."}},
        {"slanted profile", wallWith(kinds(0, 1)), false, {"Error: the plane of the selected wall is not vertical."}},
        {"double slanted profile",
         wallWith(kinds(0, 2)),
         false,
         {"Error: the plane of the selected wall is not vertical."}},
        {"six corners",
         wallWith(sixCorners),
         false,
         {"Error: the outline of the selected wall is not a four-cornered shape."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Host::Runtime::Get().journal.Clear();
        const std::vector<API_Guid> selected = c.select();
        project.Select(selected);
        // The rows are switched on beforehand so that the check after the click can tell whether a
        // refused run touched them.
        SetAllRows(true);
        c.slabs ? ClickSlab() : ClickWall();
        EXPECT_EQ(Reports(), c.reports);
        EXPECT_TRUE(Objects().empty());
        // A refusal leaves the user's selection in place, unlike a finished run, which clears it.
        EXPECT_EQ(host.Project().selection, selected);
        EXPECT_EQ(EnabledRows(), Tests::RowStates(7, true));
        // The selection is judged before the first dialog opens, which is why no answers are
        // queued in this test.
        EXPECT_TRUE(Dialogs().empty());
    }
}

TEST_F(ReinforcementCommand, PassesOverPartlySelectedElements)
{
    const API_Guid whole = Slab();
    const API_Guid partly = Slab();
    // The partly selected slab comes first, so a run that stopped at it would miss the whole one.
    project.Select({partly, whole});
    host.Project().partlySelected = {partly};
    DefineOneMeshLayer();
    ClickSlab();
    // The links equal the full list of objects, so nothing was placed for the other slab.
    EXPECT_EQ(project.Element(whole).links, Objects());
    EXPECT_TRUE(project.Element(partly).links.empty());
}

TEST_F(ReinforcementCommand, AcceptsWallsWithinTheSlantTolerance)
{
    const API_Guid wall = Wall({.begin = {0, 0},
                                .end = {5, 0},
                                .profileKind = 3,
                                .slantAlpha = kVertical + 0.00009,
                                .slantBeta = kVertical - 0.00009});
    project.Select({wall});
    DefineOneMeshLayer({{1, 1}});
    ClickWall();
    EXPECT_TRUE(Reports().empty());
    EXPECT_EQ(Objects().size(), 1u);
}

TEST_F(ReinforcementCommand, PresetsTheDialogOnAMeshLyingAsTheHostsDo)
{
    project.Select({Slab()});
    // No part is named, so the answer accepts the dialog as it was preset.
    AnswerSettings(std::nullopt);
    AnswerAlert(1);
    ClickSlab();
    EXPECT_EQ(Dialogs().at(0), "object settings of the object tool: rf_mesh");
    ASSERT_EQ(Objects().size(), 1u);
    // The preset position is 1 for a slab and 2 for a wall, so a mesh accepted unchanged suits its
    // host.
    EXPECT_EQ(Number(Objects()[0], "iPosition"), 1.0);

    project.Select({Wall()});
    DefineOneMeshLayer({{1, 1}});
    ClickWall();
    // Index 1, because the slab's mesh from the first half is still in the project.
    EXPECT_EQ(Number(Objects().at(1), "iPosition"), 2.0);
    EXPECT_EQ(project.Element(Objects().at(1)).object.libraryPart, project.LibraryPartOf(Tests::Part::Mesh).uniqueId);
}

TEST_F(ReinforcementCommand, TheLayersPositionMustSuitItsHosts)
{
    struct Case {
        bool slabs;
        double position;
        bool accepted;
    };
    // The position is cut to a whole number before it is judged: 1.9 counts as 1, which suits a
    // slab and not a wall, where rounding would make it 2. For a wall 3.9 counts as 3 and passes;
    // for a slab 0.9 and -0.5 both count as 0 and fail.
    for (const Case c : {Case{false, 3.9, true}, Case{false, 1.9, false}, Case{true, 1.9, true}, Case{true, 0.9, false},
                         Case{true, -0.5, false}}) {
        SCOPED_TRACE(c.position);
        Host::Runtime::Get().journal.Clear();
        const std::size_t before = Objects().size();
        project.Select({c.slabs ? Slab() : Wall()});
        AnswerSettings("rf_rebar", {{"iPosition", c.position}});
        if (c.accepted) {
            // A wall needs a side pick between the settings and the alert; a slab has no side to
            // choose.
            if (!c.slabs)
                AnswerPick({1, 1});
            AnswerAlert(1);
        } else {
            // After the refusal the settings dialog opens again, and cancelling it is what ends
            // the run.
            CancelSettings();
        }
        c.slabs ? ClickSlab() : ClickWall();
        EXPECT_EQ(Objects().size(), before + (c.accepted ? 1 : 0));
        EXPECT_EQ(Reports(), c.accepted ? Strings{}
                                        : Strings{"Error: position of reinforcement does not match with AC element. "
                                                  "Please try again!"});
        // An answer left over would mean that the dialog did not come back after the refusal.
        EXPECT_EQ(Host::Runtime::Get().user.Pending(), 0u);
    }
}

TEST_F(ReinforcementCommand, AnotherPartSendsTheUserBackToTheDialog)
{
    project.Select({Slab()});
    // The stirrup brings the dialog up again at once, so no alert is queued between the two
    // settings answers.
    AnswerSettings("rf_stirrup");
    AnswerSettings("rf_rebar");
    AnswerAlert(1);
    ClickSlab();
    EXPECT_EQ(Reports(), Strings{"Error: the selected object neither rebar nor mesh. Please try again!"});
    ASSERT_EQ(Objects().size(), 1u);
    EXPECT_EQ(project.Element(Objects()[0]).object.libraryPart, project.LibraryPartOf(Tests::Part::Rebar).uniqueId);
}

TEST_F(ReinforcementCommand, EveryLayerIsPlacedInOneStepUnlessTheUserCancels)
{
    const API_Guid slab = Slab();
    // The completed run comes first; the cancelled one then has three objects in the project that
    // it must not add to.
    for (const bool cancel : {false, true}) {
        SCOPED_TRACE(cancel);
        Host::Runtime::Get().journal.Clear();
        const std::size_t before = Objects().size();
        project.Select({slab});
        AnswerSettings(std::nullopt, {{"strIronID", u"L1"}});
        AnswerAlert(2);
        AnswerSettings(std::nullopt, {{"strIronID", u"L2"}});
        AnswerAlert(2);
        if (cancel) {
            // Two layers are already defined at this point. Cancelling the third drops them too,
            // so layers are gathered first and placed together at the end.
            CancelSettings();
        } else {
            AnswerSettings(std::nullopt, {{"strIronID", u"L3"}});
            AnswerAlert(1);
        }
        ClickSlab();
        EXPECT_EQ(Objects().size(), before + (cancel ? 0 : 3));
        // Three layers make one undo step; the cancelled run leaves none.
        EXPECT_EQ(UndoSteps(), cancel ? Strings{} : Strings{"step \"[quarn] Reinforcement\""});
    }
    std::vector<Model::ParameterValue> ids;
    for (const API_Guid& object : Objects())
        ids.push_back(project.ValueOf(object, "strIronID"));
    // One set of ids in the order of definition: the cancelled run's L1 and L2 are not among them.
    EXPECT_EQ(ids, (std::vector<Model::ParameterValue>{u"L1", u"L2", u"L3"}));
}

// Layers whose placement the host refuses: the run says so, places and links nothing, and leaves no
// wall highlighted.
TEST_F(ReinforcementCommand, ARefusedPlacementSaysThatNothingWasWritten)
{
    struct Case {
        const char* what;
        API_Guid host;
        bool slab;
        std::vector<API_Coord> picks;
    };
    // The slab and the wall are made once, while the table is built, and the loop selects one of
    // them at a time.
    const Case cases[] = {{"slab", Slab(), true, {}}, {"wall", Wall(), false, {{1, 1}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Host::Runtime::Get().journal.Clear();
        project.Select({c.host});
        DefineOneMeshLayer(c.picks);
        // The fault is set for the next call after those counted so far, so it hits this run's
        // placement and not an earlier one.
        Host::Runtime::Get().faults.FailNthCallOf("ACAPI_CallUndoableCommand",
                                                  Tests::CallsOf("ACAPI_CallUndoableCommand") + 1, APIERR_GENERAL);
        if (c.slab)
            ClickSlab();
        else
            ClickWall();
        EXPECT_EQ(Reports(), Strings{"The project could not be changed; nothing was written!"});
        EXPECT_TRUE(Objects().empty());
        // Objects and links are checked separately, because a link without its object would be
        // left behind on the host.
        EXPECT_TRUE(project.Element(c.host).links.empty());
        EXPECT_TRUE(UndoSteps().empty());
        EXPECT_TRUE(host.View().highlights.empty());
        // The answers are used up, so the refusal came after the user had finished the questions.
        EXPECT_EQ(Host::Runtime::Get().user.Pending(), 0u);
    }
}

TEST_F(ReinforcementCommand, TheWallSidePickShowsTheWallAndFollowsTheNearerSide)
{
    const API_Guid wall = Wall({.begin = {0, 0}, .end = {5, 2}});
    project.Select({wall});
    AnswerSettings(std::nullopt);
    // The cursor first passes (3, 0) at height 0.5, right of the wall, and then clicks at (1, 2),
    // left of it. That gives the two feedback drawings checked below.
    AnswerPick({1, 2}, {{3, 0, 0.5}});
    AnswerAlert(1);
    ClickWall();
    auto& journal = Host::Runtime::Get().journal;
    // The highlight is cleared before the wall is shown and once more after the pick.
    EXPECT_EQ(journal.TextsOf("highlight"),
              (Strings{"none", Host::ToUtf8(GS::Guid(wall).ToUniString().Text()) + " in (0, 0.1, 0.7, 0.8)", "none"}));
    ASSERT_EQ(host.View().zooms.size(), 1u);
    const API_Box zoom = host.View().zooms[0];
    // The reference line spans 0 to 5 and 0 to 2; the view is that box widened by 1 on all sides.
    EXPECT_EQ((std::vector<double>{zoom.xMin, zoom.yMin, zoom.xMax, zoom.yMax}), (std::vector<double>{-1, -1, 6, 3}));
    EXPECT_TRUE(host.View().highlights.empty());
    const Host::PointInput& input = host.PointInputs().inputs.at(0);
    EXPECT_EQ(input.prompt, u"Click onto a side of the highlighted wall, where you want to place reinforcement.");
    EXPECT_EQ(input.cursorSettings, (std::array<Int32, 8>{36, 36, 36, 36, 36, 36, 36, 36}));
    EXPECT_TRUE(input.useCursorSettings);
    ASSERT_EQ(input.feedback.size(), 2u);
    // Right of the wall the cursor draws the right side, left of it the left one, at its own level.
    const std::vector<Model::Wall> walls{*project.Element(wall).wall};
    // Corners 0 and 1 are the right side from beginning to end. Corners 3 and 2 are the left side
    // in the same direction, so the left line is compared with 3 first.
    const auto corners = Model::OutlineOf(walls[0]);
    const API_RubberLineType& right = input.feedback[0].lines.at(0);
    EXPECT_NEAR(right.c1.x, corners[0].x, 1e-12);
    EXPECT_NEAR(right.c2.y, corners[1].y, 1e-12);
    EXPECT_EQ(right.c1.z, 0.5);
    EXPECT_EQ(right.drawFlags, 2);
    const API_RubberLineType& left = input.feedback[1].lines.at(0);
    EXPECT_NEAR(left.c1.x, corners[3].x, 1e-12);
    EXPECT_NEAR(left.c2.y, corners[2].y, 1e-12);
}

TEST_F(ReinforcementCommand, AClickHalfwayBetweenTheSidesTakesTheSecondSide)
{
    project.Select({Wall()});
    // The pick lies on the reference line, 0.15 from both sides, so the distances tie and the
    // order of comparison decides.
    DefineOneMeshLayer({{2, 0}});
    ClickWall();
    ASSERT_EQ(Objects().size(), 1u);
    // sideB is the left side, which keeps the wall's direction.
    EXPECT_DOUBLE_EQ(Placed(Objects()[0]).angle, 0.0);
    EXPECT_DOUBLE_EQ(Placed(Objects()[0]).position.y, 0.15);
}

TEST_F(ReinforcementCommand, ACancelledPickPlacesNothing)
{
    project.Select({Wall(), Wall({.begin = {0, 3}, .end = {5, 3}})});
    AnswerSettings(std::nullopt);
    // One layer asks for a side on both walls. The first wall gets its pick and the second is
    // cancelled.
    AnswerPick({1, 1});
    CancelPick();
    ClickWall();
    // The first wall's side was already chosen, yet it gets no object either: placement waits
    // until the picks are complete.
    EXPECT_TRUE(Objects().empty());
    EXPECT_TRUE(UndoSteps().empty());
    EXPECT_TRUE(host.View().highlights.empty());
    EXPECT_EQ(Host::Runtime::Get().user.Pending(), 0u);
}

TEST_F(ReinforcementCommand, ThePaletteRowsOnASelectionStayOffAfterTheRun)
{
    project.Select({Slab()});
    DefineOneMeshLayer();
    ClickSlab();
    // The finished run clears the selection, which is why the rows that need one are off in the
    // next check.
    EXPECT_TRUE(host.Project().selection.empty());
    EXPECT_EQ(EnabledRows(), (Tests::RowStates{false, false, false, false, false, true, false}));
}

}  // namespace
