/*
 * Runs the edit command from the selection to the written result and checks IDs, rows, dialogs,
 * reports and undo steps. The selection decides the road: a selected element of the edited kind
 * leads to the ID dialog, while members alone lead to a picker that offers the elements of that
 * kind by ID. Answers, cancels and faults are set before the command starts, because it does not
 * return to the test in between. Where the command ends early, the tests check that the IDs and
 * the undo list are as before.
 */
#include <gtest/gtest.h>

#include "ComplexEditFixture.hpp"
#include "Host/DialogRecord.hpp"
#include "Host/Runtime.hpp"
#include "HostRecords.hpp"
#include "complex/ObjectCreator.hpp"
#include "complex/ObjectModifier.hpp"

namespace {

using Tests::Part;
using Tests::Reports;

class ComplexEdit : public Tests::ComplexEditFixture {};

TEST_F(ComplexEdit, MembersWithABeamTakeTheIdEnteredAndTheBeamIsRewrittenInOneUndoStep)
{
    const auto members = PlaceBeamMembers({0.0, 0.0});
    const API_Guid beam = PlaceElement(Part::Beam, u"B1", {10.0, 0.0});
    auto selection = members;
    selection.push_back(beam);
    project.Select(selection);
    AnswerIdDialogWithList(u"B2", false);
    ChooseEdit(u"Beam");

    EXPECT_TRUE(Reports().empty());
    EXPECT_EQ(IdOf(members[4]), u"B2 - 1") << "the stirrup's data go first";
    EXPECT_EQ(IdOf(members[0]), u"B2 - 2") << "the four equal rebars are one group";
    EXPECT_EQ(IdOf(members[3]), u"B2 - 2");
    EXPECT_EQ(IdOf(beam), u"B2");
    // The new ID has to arrive in two places, the object's parameter and its element ID.
    EXPECT_EQ(project.Element(beam).elementId, u"B2");
    const auto ids = std::get<Model::TextArray>(project.ValueOf(beam, "ironID"));
    // The beam holds one row per member, ordered by group number, so the stirrup leads although it
    // was selected after the rebars.
    EXPECT_EQ(ids.values, (std::vector<std::u16string>{u"B2 - 1", u"B2 - 2", u"B2 - 2", u"B2 - 2", u"B2 - 2"}));
    // Placing the objects by hand makes no undo step, so the one counted is the edit's.
    ASSERT_EQ(host.Undo().Steps().size(), 1u);
    EXPECT_EQ(host.Undo().Steps()[0].name, u"[quarn] Reinforcement");

    ASSERT_TRUE(host.Undo().Undo(host.Project()));
    EXPECT_EQ(IdOf(beam), u"B1");
    EXPECT_EQ(IdOf(members[0]), u"");
    EXPECT_EQ(DrawingWithReference(u"B2"), APINULLGuid) << "the drawing is made inside the step";
}

TEST_F(ComplexEdit, MembersAloneOfferEveryBeamByIdAndRewriteAllOfTheChosenOne)
{
    const auto members = PlaceBeamMembers({0.0, 0.0});
    const API_Guid other = PlaceElement(Part::Beam, u"B1", {10.0, 0.0});
    const API_Guid first = PlaceElement(Part::Beam, u"B7", {10.0, 5.0});
    // Two beams share the ID B7, so the picker shows them as one row with two pieces, and choosing
    // it rewrites both.
    const API_Guid second = PlaceElement(Part::Beam, u"B7", {10.0, 10.0});
    project.Select(members);
    AnswerPicker(2, false);
    ChooseEdit(u"Beam");

    const auto rows = ListViewLines();
    // The first line is not a row of the list, so two offered IDs give three lines.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1], "32512 item 4 row 1: \"B1 [1 pcs]\", picture 400 x 300");
    EXPECT_EQ(rows[2], "32512 item 4 row 2: \"B7 [2 pcs]\", picture 400 x 300");
    // The stirrup takes number 1, so the rebars of the chosen beam get number 2.
    EXPECT_EQ(IdOf(members[0]), u"B7 - 2");
    for (const API_Guid beam : {first, second})
        EXPECT_EQ(std::get<Model::NumberArray>(project.ValueOf(beam, "ironPos")).rows, 5);
    EXPECT_EQ(std::get<Model::NumberArray>(project.ValueOf(other, "ironPos")).rows, 0) << "B1 is not chosen";
}

TEST_F(ComplexEdit, SelectedElementsOfAnotherKindAreNoTargets)
{
    const auto members = PlaceBeamMembers({0.0, 0.0});
    const API_Guid column = PlaceElement(Part::Column, u"C1", {10.0, 0.0});
    PlaceElement(Part::Beam, u"B1", {20.0, 0.0});
    auto selection = members;
    selection.push_back(column);
    project.Select(selection);
    // If the column counted as a target, the ID dialog would open and this answer for the picker
    // would not fit.
    CancelDialog(32512);
    ChooseEdit(u"Beam");
    const auto rows = ListViewLines();
    ASSERT_EQ(rows.size(), 2u) << "the picker opens, for beams";
    EXPECT_EQ(rows[1], "32512 item 4 row 1: \"B1 [1 pcs]\", picture 400 x 300");
    EXPECT_EQ(IdOf(column), u"C1");
    EXPECT_TRUE(host.Undo().Steps().empty());
}

// What ends the command before anything changes: the message shown, if any.
struct EndCase {
    const char* name;
    // The label beside the push menu in which Edit is chosen.
    const char16_t* row;
    int rebars;
    int singleRebars;
    // An empty list means that the command gets as far as the picker, where the test cancels it.
    std::vector<std::string> reports;
    // These go to the plain rebars, not to the single rebars or the stirrup.
    Model::ParameterList rebarParameters = {};
};

class ComplexEditEnds : public Tests::ComplexEditFixture, public testing::WithParamInterface<EndCase> {};

TEST_P(ComplexEditEnds, NothingChanges)
{
    const EndCase& end = GetParam();
    std::vector<API_Guid> members;
    for (int i = 0; i < end.rebars; ++i)
        members.push_back(Rebar({.at = {0.0, 0.1 * i}, .parameters = end.rebarParameters}));
    for (int i = 0; i < end.singleRebars; ++i) {
        // The single rebars start at y = 1, clear of the plain ones, which end at 0.3 for four of
        // them.
        Tests::Placement single{.at = {0.0, 1.0 + 0.1 * i}};
        single.parameters.push_back({"bOnlyOneBar", 0.0});
        members.push_back(project.Place(Part::SingleRebar, single));
    }
    // The stirrup is there in each case, so a refusal comes from the number or the data of the
    // rebars.
    members.push_back(Stirrup({.at = {1.0, 0.0}}));
    PlaceElement(Part::Beam, u"B1", {10.0, 0.0});
    project.Select(members);
    // Queued for each case, though a case that is refused before the picker opens leaves it
    // unused.
    CancelDialog(32512);
    ChooseEdit(end.row);
    EXPECT_EQ(Reports(), end.reports);
    EXPECT_TRUE(host.Undo().Steps().empty());
    EXPECT_EQ(IdOf(members[0]), u"");
}

// Three rebars are one short of the minimum, while four with a single one pass and reach the
// picker. In the last case each value of 1e308 fits a double, but two of them already add up to
// 2e308, beyond the largest double of about 1.8e308.
INSTANTIATE_TEST_SUITE_P(
    Cases, ComplexEditEnds,
    testing::Values(EndCase{"ThreeRebars", u"Beam", 3, 0, {"Select a minimum of 4 rebars and one stirrup!"}},
                    EndCase{"SingleRebarsGoWithTheRebars", u"Beam", 4, 1, {}},
                    EndCase{"LengthsAddingUpBeyondADouble",
                            u"Beam",
                            4,
                            0,
                            {"Invalid rebar data!"},
                            {{"ironData", Model::NumberArray{1, 1, {1e308}}}}}),
    [](const testing::TestParamInfo<EndCase>& param) { return std::string(param.param.name); });

// An edit whose undo step the host refuses says that nothing was written, on either road to it: the
// ID dialog (a beam selected with its members) or the picker (members alone).
struct RefusedEdit {
    const char* name;
    bool beamSelected;

    friend void PrintTo(const RefusedEdit& refused, std::ostream* out) { *out << refused.name; }
};

class ComplexEditRefused : public Tests::ComplexEditFixture, public testing::WithParamInterface<RefusedEdit> {};

TEST_P(ComplexEditRefused, SaysThatNothingWasWrittenAndChangesNothing)
{
    const RefusedEdit& refused = GetParam();
    auto selection = PlaceBeamMembers({0.0, 0.0});
    const API_Guid member = selection.front();
    const API_Guid beam = PlaceElement(Part::Beam, u"B1", {10.0, 0.0});
    // The queued answer has to match the dialog that the selection leads to. With the beam
    // selected that is the ID dialog, otherwise the picker, whose row 1 is B1.
    if (refused.beamSelected) {
        selection.push_back(beam);
        AnswerIdDialogWithList(u"B2", false);
    } else {
        AnswerPicker(1, false);
    }
    project.Select(selection);
    // One more than the calls counted so far names the next call, so the undo step of this edit is
    // the one refused.
    Host::Runtime::Get().faults.FailNthCallOf("ACAPI_CallUndoableCommand",
                                              Tests::CallsOf("ACAPI_CallUndoableCommand") + 1, APIERR_GENERAL);
    ChooseEdit(u"Beam");
    EXPECT_EQ(Reports(), std::vector<std::string>{"The project could not be changed; nothing was written!"});
    EXPECT_EQ(IdOf(member), u"");
    EXPECT_EQ(IdOf(beam), u"B1");
    // The beam was placed without rows, so 0 shows that no member data reached it.
    EXPECT_EQ(std::get<Model::NumberArray>(project.ValueOf(beam, "ironPos")).rows, 0);
    EXPECT_TRUE(host.Undo().Steps().empty());
}

// GoogleTest builds the test names from these strings, so they have to be unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Roads, ComplexEditRefused,
                         testing::Values(RefusedEdit{"IdDialog", true}, RefusedEdit{"Picker", false}),
                         [](const testing::TestParamInfo<RefusedEdit>& road) { return std::string(road.param.name); });

TEST_F(ComplexEdit, WithoutAColumnOnAVisibleLayerEditColumnSaysSo)
{
    std::vector<API_Guid> members;
    // The members are placed one by one, because PlaceBeamMembers gives lying rebars and an
    // upright stirrup, and a column needs them the other way round.
    for (const double y : {0.0, 0.1, 0.2, 0.3}) {
        Tests::Placement vertical{.at = {0.0, y}};
        vertical.parameters.push_back({"iPosition", 2.0});
        members.push_back(project.Place(Part::Rebar, vertical));
    }
    Tests::Placement lying{.at = {1.0, 0.0}};
    lying.parameters.push_back({"bOnlyOneBar", 0.0});
    members.push_back(project.Place(Part::Stirrup, lying));
    // The one column lies on a hidden layer and the visible element is a beam, so nothing is left
    // to offer.
    PlaceElement(Part::Column, u"C1", {10.0, 0.0}, project.AddLayer("Hidden", Model::kLayerHidden));
    PlaceElement(Part::Beam, u"B1", {20.0, 0.0});
    project.Select(members);
    ChooseEdit(u"Column");
    EXPECT_EQ(Reports(), std::vector<std::string>{"Cannot find column object on visible layers!"});
    // The message comes instead of an empty picker.
    EXPECT_TRUE(Host::ShownDialogs().empty());
    EXPECT_EQ(IdOf(members[0]), u"");
}

TEST_F(ComplexEdit, ACrowningNeverTouchesACuttingList)
{
    Tests::Placement vertical{.at = {0.0, 0.0}};
    vertical.parameters.push_back({"iPosition", 2.0});
    const API_Guid rebar = project.Place(Part::Rebar, vertical);
    const API_Guid list = project.Place(Part::List, {.at = {30.0, 0.0}});
    const API_Guid crowning = PlaceElement(Part::Crowning, u"K1", {10.0, 0.0});
    // One rebar is enough for a crowning, unlike the beam with its four rebars and a stirrup. The
    // list is selected as well, and the answer below asks for a cutting list, yet the list has to
    // stay empty.
    project.Select({rebar, list});
    AnswerPicker(1, true);
    ChooseEdit(u"Crowning");

    EXPECT_EQ(IdOf(crowning), u"K1");
    EXPECT_EQ(IdOf(rebar), u"K1 - 1");
    EXPECT_EQ(std::get<Model::TextArray>(project.ValueOf(list, "ironStringData")).rows, 0);
    EXPECT_TRUE(Host::Runtime::Get().journal.TextsOf("unanswered").empty()) << "no click is asked for";
    const auto dialogs = Host::ShownDialogs();
    // The items are indexed from 0 here and numbered from 1 in the answers, so items[4] is item 5,
    // the cutting-list checkbox.
    EXPECT_FALSE(dialogs.back().items[4].visible) << "the checkbox is hidden";
}

TEST_F(ComplexEdit, ACancelledScanOfTheIdsEndsTheEditWithoutTheDialog)
{
    const auto members = PlaceBeamMembers({0.0, 0.0});
    const API_Guid beam = PlaceElement(Part::Beam, u"B1", {10.0, 0.0});
    auto selection = members;
    selection.push_back(beam);
    project.Select(selection);
    // The user cancels in the phase "Preprocessing" at value 1, which is before the ID dialog
    // would open.
    Host::Runtime::Get().user.progressCancel = Host::ProgressCancel{std::nullopt, u"Preprocessing", 1};
    AnswerIdDialog(u"B1");
    ChooseEdit(u"Beam");

    // Other dialogs may appear; 32511 is the ID dialog, which must not.
    for (const auto& dialog : Host::ShownDialogs())
        EXPECT_NE(dialog.dialogId, 32511);
    EXPECT_EQ(Host::Runtime::Get().user.Pending(), 1u) << "the ID dialog's answer is left";
    EXPECT_EQ(IdOf(beam), u"B1");
    EXPECT_TRUE(host.Undo().Steps().empty());
}

// Without every ID in use the check of a new one would miss some, so neither command asks for one.
TEST_F(ComplexEdit, AFailedOrCancelledScanOfTheIdsInUseOpensNoIdDialog)
{
    const auto members = PlaceBeamMembers({0.0, 0.0});
    const API_Guid beam = PlaceElement(Part::Beam, u"B1", {10.0, 0.0});
    struct Case {
        const char* what;
        bool edit;
        bool cancelled;
    };
    // The four cases pair both commands with both ways of losing the scan.
    for (const Case c : {Case{"create, the scan fails", false, false}, Case{"create, the scan is cancelled", false, true},
                         Case{"edit, the scan fails", true, false}, Case{"edit, the scan is cancelled", true, true}}) {
        SCOPED_TRACE(c.what);
        auto& runtime = Host::Runtime::Get();
        // The record of shown dialogs would otherwise carry over from one round of the loop to the
        // next.
        Host::ForgetShownDialogs();
        auto selection = members;
        if (c.edit)
            selection.push_back(beam);
        project.Select(selection);
        // The host's index cannot give the IDs, so they are scanned.
        runtime.faults.FailNthCallOf("ACAPI_Element_ParameterTextHeld",
                                     runtime.faults.CallsOf("ACAPI_Element_ParameterTextHeld") + 1, APIERR_GENERAL);
        // The scan is lost either by the user's cancel or by the host refusing the list of
        // elements, in each case after the index has already failed.
        if (c.cancelled)
            runtime.user.progressCancel = Host::ProgressCancel{.atQuery = {}, .inPhase = u"Preprocessing", .atValue = 1};
        else
            runtime.faults.FailNthCallOf("ACAPI_Element_GetElemList", runtime.faults.CallsOf("ACAPI_Element_GetElemList") + 1,
                                         APIERR_GENERAL);
        // The answer is there to be taken: if the dialog opened after all, nothing would be
        // pending at the end of the round.
        AnswerIdDialog(u"B2");
        // Both commands are called directly and not through the menu, so that their results can be
        // compared.
        const bool result = c.edit ? ObjectModifier(ComplexElementKind::Beam).Modify()
                                   : ObjectCreator(ComplexElementKind::Beam).Create();
        EXPECT_EQ(result, c.edit) << "the creation fails, the edit ends as done";
        EXPECT_TRUE(Host::ShownDialogs().empty());
        EXPECT_EQ(runtime.user.Pending(), 1u) << "the ID dialog's answer is left";
        EXPECT_EQ(IdOf(beam), u"B1");
        EXPECT_TRUE(host.Undo().Steps().empty());
        // The runtime is shared by the rounds, so an unused answer, a fault or a cancel left
        // behind would disturb the next one.
        runtime.user.DropAnswers();
        runtime.faults.Clear();
        runtime.user.progressCancel.reset();
    }
}

}  // namespace
