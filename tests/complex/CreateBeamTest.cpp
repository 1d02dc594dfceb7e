/*
 * Tests the creation of a beam or crowning from selected members, mostly through the whole
 * command: members are selected, the answers for the ID dialog and the clicks are queued, and
 * Create is chosen. A full beam creation makes four undo steps in this order: the members' IDs,
 * the beam, the copies in the detail drawing and the cutting list. The tests look at the resulting
 * objects, reports, databases and undo steps, and they refuse single host calls to see what
 * remains. Two tests call ObjectCreator directly and so need no dialog.
 */
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "ComplexFixture.hpp"
#include "Host/Runtime.hpp"
#include "HostRecords.hpp"
#include "complex/ObjectCreator.hpp"

namespace {

using Tests::Part;
using Tests::Reports;
using Values = std::vector<double>;

// The values lie row after row, so row 1 of an array with 5 columns is values 5 to 9. Rows count
// from 0 and are not checked against the array's size.
Values RowOf(const Model::NumberArray& array, Int32 row)
{
    const auto begin = array.values.begin() + row * array.columns;
    return {begin, begin + array.columns};
}

// The sizes are compared first because the loop indexes both lists by the length of actual. The
// tolerance is needed for differences such as 2.3 - 1.9, which doubles do not hold exactly.
void ExpectNear(const Values& actual, const Values& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t k = 0; k < actual.size(); ++k)
        EXPECT_NEAR(actual[k], expected[k], 1e-9) << "value " << k;
}

class CreateBeam : public Tests::ComplexFixture {
protected:
    // The user creates the beam B12 on the layer, places it at (10, 5) and its list at (20, 5).
    void CreateB12(Int16 layer = 1)
    {
        // The order of the queue matters: the dialog first, then the beam's point, then the
        // list's. The layer is set in item 6 before the ID is typed and OK is clicked.
        AnswerIdDialog(u"B12", {Tests::SetValue(6, layer)});
        AnswerPoint(10.0, 5.0);
        AnswerPoint(20.0, 5.0);
        ChooseCreate(u"Beam");
    }

    std::vector<std::u16string> UndoNames()
    {
        std::vector<std::u16string> names;
        for (const auto& step : host.Undo().Steps())
            names.push_back(step.name);
        return names;
    }
};

TEST_F(CreateBeam, EachStepIsAnUndoStepAndTheMembersAreNumberedBehindTheId)
{
    const Int16 beams = project.AddLayer("Beams");
    const std::vector<API_Guid> members = SelectBeamMembers();
    CreateB12(beams);
    EXPECT_TRUE(Reports().empty());
    EXPECT_EQ(UndoNames(), (std::vector<std::u16string>{u"[quarn] Reinforcement", u"[quarn] Reinforcement beam",
                                                        u"[quarn] Reinforcement beam", u"[quarn] Reinforcement beam"}));
    // A set folds equal IDs together: the five members end up with two, because the four equal
    // rebars share one number. Which group gets which number is left open here.
    std::set<std::u16string> memberIds;
    for (const API_Guid& member : members)
        memberIds.insert(std::get<std::u16string>(project.ValueOf(member, "strIronID")));
    EXPECT_EQ(memberIds, (std::set<std::u16string>{u"B12 - 1", u"B12 - 2"}));

    const Model::Element& beam = OnlyObjectOf(Part::Beam);
    EXPECT_EQ(beam.head.layer, beams);
    EXPECT_EQ(beam.object.position.x, 10.0);
    EXPECT_EQ(beam.object.position.y, 5.0);
    EXPECT_EQ(beam.object.angle, 0.0);
    EXPECT_EQ(beam.elementId, u"B12");
    EXPECT_EQ(TextOf(beam, "strIronID"), u"B12");
    EXPECT_EQ(NumberOf(beam, "bApiGenerated"), 1.0);

    const Model::Element& list = OnlyObjectOf(Part::List);
    EXPECT_EQ(list.head.layer, beams);
    EXPECT_EQ(list.object.position.x, 20.0);
    EXPECT_EQ(TextOf(list, "ironListName"), u"B12");
    EXPECT_EQ(NumberOf(list, "ironListType"), 12.0);
    EXPECT_EQ(NumberOf(list, "bDataInput"), 1.0);
    const Model::TextArray rows = TextsOf(list, "ironStringData");
    // One row per numbered group, not per member: its ID and its steel quality.
    EXPECT_EQ(rows, (Model::TextArray{2, 2, {u"B12 - 1", u"B500B", u"B12 - 2", u"B500B"}}));
}

TEST_F(CreateBeam, TheBeamCarriesEveryMembersDataMeasuredFromTheirSmallestPoint)
{
    // Five data values against the single one of a rebar make the stirrup the widest member, which
    // sets the column count of the beam's ironData.
    const Model::ParameterList stirrupShape{{"ironType", Model::NumberArray{1, 4, {11, 0, 5, 8}}},
                                            {"ironData", Model::NumberArray{1, 5, {0.25, 0.45, 0.25, 0.45, 0.1}}}};
    std::vector<API_Guid> members{
        Rebar({.at = {2.0, 1.0}, .level = 0.5}),
        Rebar({.at = {2.3, 1.0}, .level = 0.5, .angle = 0.25}),
        Rebar({.at = {2.0, 1.3}, .level = 0.5, .mirrored = true}),
        Rebar({.at = {2.3, 1.3}, .level = 0.5}),
        Stirrup({.at = {1.9, 0.9}, .level = 0.4, .parameters = stirrupShape}),
        project.Place(Part::Concrete, {.at = {1.95, 0.95}, .level = 0.45}),
    };
    project.Select(members);
    CreateB12();
    ASSERT_TRUE(Reports().empty());
    const Model::Element& beam = OnlyObjectOf(Part::Beam);
    const Model::NumberArray type = NumbersOf(beam, "ironType");
    const Model::NumberArray data = NumbersOf(beam, "ironData");
    const Model::NumberArray position = NumbersOf(beam, "ironPos");
    const Model::NumberArray mirrored = NumbersOf(beam, "ironMirrored");
    const Model::NumberArray rotation = NumbersOf(beam, "ironRotate");
    const Model::TextArray ids = TextsOf(beam, "ironID");
    ASSERT_EQ(type.rows, 6) << "the concrete block is a row too";
    ASSERT_EQ(data.columns, 5) << "the widest member's data";
    EXPECT_EQ(NumbersOf(beam, "ironListingData").rows, 6);
    EXPECT_EQ(NumbersOf(beam, "ironExtraData").columns, 10);
    EXPECT_EQ(TextsOf(beam, "IronQualityData").rows, 6);
    EXPECT_EQ(NumbersOf(beam, "ironMinMax").rows, 1);
    EXPECT_EQ(NumbersOf(beam, "ironMinMax").columns, 6);
    // The rebars are 3 long: the mirrored one reaches back from x 2.0, the others on from 2.3, and the
    // stirrup at 1.9 is the origin. The lows come first, then the highs.
    const Values minMax = NumbersOf(beam, "ironMinMax").values;
    // That gives -2.9 for the low x and 3.4 for the high x. The high comes from the unturned rebar
    // at 2.3, since the one turned by 0.25 reaches less far along x.
    EXPECT_NEAR(minMax.at(0), 2.0 - 3.0 - 1.9, 1e-9);
    EXPECT_NEAR(minMax.at(3), 2.3 + 3.0 - 1.9, 1e-9);
    for (std::size_t axis = 0; axis < 3; ++axis)
        EXPECT_LT(minMax.at(axis), minMax.at(axis + 3)) << "axis " << axis;

    Int32 mirroredRebars = 0;
    Int32 turnedRebars = 0;
    for (Int32 row = 0; row < type.rows; ++row) {
        SCOPED_TRACE(row);
        for (const double value : RowOf(position, row))
            EXPECT_GE(value, -1e-12);
        // The order of the rows is not assumed; the first type value tells what a row describes:
        // 11 the stirrup, 21 the concrete block, and what remains is a rebar.
        const double shape = RowOf(type, row)[0];
        if (shape == 11.0) {
            ExpectNear(RowOf(position, row), {0.0, 0.0, 0.0});
            EXPECT_EQ(RowOf(data, row), (Values{0.25, 0.45, 0.25, 0.45, 0.1}));
        } else if (shape == 21.0) {
            ExpectNear(RowOf(position, row), {0.05, 0.05, 0.05});
            EXPECT_EQ(RowOf(data, row), (Values{1.0, 0.3, 0.3, 0.0, 0.0}));
            // Number 0 keeps the concrete block out of the numbering that starts at 1, and it gets
            // no row in the list.
            EXPECT_EQ(ids.values.at(static_cast<std::size_t>(row)), u"B12 - 0");
        } else {
            EXPECT_NEAR(RowOf(position, row)[2], 0.1, 1e-9);
            // A rebar has one value of its own, 3.0; the rest of its row is filled with zeros up
            // to the widest member.
            EXPECT_EQ(RowOf(data, row), (Values{3.0, 0.0, 0.0, 0.0, 0.0}));
            // The mirrored and the turned rebar are counted because their rows are not known in
            // advance; the totals after the loop must be one of each.
            mirroredRebars += RowOf(mirrored, row)[0] == -1.0 ? 1 : 0;
            turnedRebars += RowOf(rotation, row)[0] == 0.25 ? 1 : 0;
        }
        EXPECT_NE(RowOf(mirrored, row)[0], 0.0);
    }
    EXPECT_EQ(mirroredRebars, 1);
    EXPECT_EQ(turnedRebars, 1);
    EXPECT_EQ(TextsOf(OnlyObjectOf(Part::List), "ironStringData").rows, 2) << "no row for the concrete block";
}

TEST_F(CreateBeam, TheHostsRefusalOfTheBeamIsReportedAndTheDrawingAndListAreStillMade)
{
    SelectBeamMembers();
    // The count is read after the members are placed, so the next creation, the beam's, is the one
    // refused. The list's creation comes later and goes through.
    Host::Runtime::Get().faults.FailNthCallOf("ACAPI_Element_Create", Tests::CallsOf("ACAPI_Element_Create") + 1,
                                              APIERR_GENERAL);
    CreateB12();
    // The report is the bare error code, APIERR_GENERAL written as a decimal number.
    EXPECT_EQ(Reports(), std::vector<std::string>{"-2130313215"});
    EXPECT_TRUE(ObjectsOf(Part::Beam).empty());
    // The floor plan and the new detail drawing.
    EXPECT_EQ(host.Project().databases.size(), 2u);
    EXPECT_EQ(ObjectsOf(Part::List).size(), 1u);
}

// What a creation leaves when the host refuses one of its four undo steps: each refusal is said and
// makes nothing of its own; a refused members' step ends the creation before anything changed.
struct RefusedStep {
    const char* name;
    int step;  // the creation's undo step the host refuses, from 1
    bool membersRenamed;
    std::size_t beams;
    std::size_t databases;
    std::size_t copies;  // elements off the floor plan: the members' copies in the detail drawing
    std::size_t lists;
    // Undo steps left in the end: three of four when a later step is refused, none when the
    // members' step is.
    std::size_t undoSteps;

    // Lets GoogleTest print the case's name in a failure instead of the bytes of the struct.
    friend void PrintTo(const RefusedStep& refused, std::ostream* out) { *out << refused.name; }
};

class CreateBeamRefused : public CreateBeam, public testing::WithParamInterface<RefusedStep> {};

TEST_P(CreateBeamRefused, SaysThatNothingWasWrittenAndMakesNothingOfTheStep)
{
    const RefusedStep& refused = GetParam();
    const std::vector<API_Guid> members = SelectBeamMembers();
    // The IDs are kept from before the command so that a rename shows as a difference, whatever
    // the new number is.
    std::vector<Model::ParameterValue> idsBefore;
    for (const API_Guid& member : members)
        idsBefore.push_back(project.ValueOf(member, "strIronID"));
    // The step is added to the calls made so far: with step 3 the first two undoable commands of
    // the creation pass and the third is refused.
    Host::Runtime::Get().faults.FailNthCallOf(
        "ACAPI_CallUndoableCommand", Tests::CallsOf("ACAPI_CallUndoableCommand") + refused.step, APIERR_GENERAL);
    CreateB12();
    EXPECT_EQ(Reports(), std::vector<std::string>{"The project could not be changed; nothing was written!"});
    // Both sides are truth values, so each member must have changed exactly when the case says so.
    for (std::size_t k = 0; k < members.size(); ++k)
        EXPECT_EQ(project.ValueOf(members[k], "strIronID") != idsBefore[k], refused.membersRenamed) << "member " << k;
    EXPECT_EQ(ObjectsOf(Part::Beam).size(), refused.beams);
    EXPECT_EQ(host.Project().databases.size(), refused.databases);
    const auto& elements = host.Project().elements;
    const auto copied = [&](const Model::Element& element) { return element.database != project.FloorPlan(); };
    EXPECT_EQ(static_cast<std::size_t>(std::count_if(elements.begin(), elements.end(), copied)), refused.copies);
    EXPECT_EQ(ObjectsOf(Part::List).size(), refused.lists);
    EXPECT_EQ(host.Undo().Steps().size(), refused.undoSteps);
}

// The five copies are the four rebars and the stirrup. Refusing the copies still leaves two
// databases, so the empty drawing stays, while a refused members' step leaves only the floor plan.
// Refusing the beam does not keep the drawing and the list from being made.
INSTANTIATE_TEST_SUITE_P(Steps, CreateBeamRefused,
                         testing::Values(RefusedStep{"Members", 1, false, 0, 1, 0, 0, 0},
                                         RefusedStep{"Beam", 2, true, 0, 2, 5, 1, 3},
                                         RefusedStep{"DetailCopies", 3, true, 1, 2, 0, 1, 3},
                                         RefusedStep{"CuttingList", 4, true, 1, 2, 5, 0, 3}),
                         [](const testing::TestParamInfo<RefusedStep>& step) { return step.param.name; });

TEST_F(CreateBeam, ACancelledListClickLeavesTheBeamAndItsDrawing)
{
    SelectBeamMembers();
    AnswerIdDialog(u"B12");
    AnswerPoint(10.0, 5.0);
    // The cancelled click takes the place of the list's point in the queue, so it has to follow
    // the beam's.
    CancelPoint();
    ChooseCreate(u"Beam");
    EXPECT_TRUE(Reports().empty());
    EXPECT_EQ(ObjectsOf(Part::Beam).size(), 1u);
    EXPECT_EQ(host.Project().databases.size(), 2u);
    EXPECT_TRUE(ObjectsOf(Part::List).empty());
    // The steps of the members, the beam and the drawing's copies; the list adds none.
    EXPECT_EQ(host.Undo().Steps().size(), 3u);
}

TEST_F(CreateBeam, ALockedLayerIsUnlockedForTheListOnlyAndLockedAgain)
{
    const Int16 locked = project.AddLayer("Locked");
    SelectBeamMembers();
    // The layer is locked only after the members are placed, and its index then goes into the
    // dialog as the layer for the beam and its list.
    project.SetLayerFlags(locked, Model::kLayerLocked);
    CreateB12(locked);
    EXPECT_EQ(Reports(), std::vector<std::string>{std::to_string(APIERR_REFUSEDCMD)}) << "the beam on the locked layer";
    ASSERT_EQ(ObjectsOf(Part::List).size(), 1u);
    EXPECT_EQ(NumberOf(OnlyObjectOf(Part::List), "bDataInput"), 1.0);
    EXPECT_EQ(host.Project().FindLayer(locked)->flags, Model::kLayerLocked);
    // Undoes the last step, which is the list's. A lock set in a step of its own would be what is
    // undone here, and the layer would come back unlocked with the list still there.
    ASSERT_TRUE(host.Undo().Undo(host.Project()));
    EXPECT_EQ(host.Project().FindLayer(locked)->flags, Model::kLayerLocked)
        << "unlocked and locked inside the list's step";
    EXPECT_TRUE(ObjectsOf(Part::List).empty());
}

TEST_F(CreateBeam, AListWhoseScriptFailsStaysWithItsLayerLockedAgain)
{
    const Int16 locked = project.AddLayer("Locked");
    SelectBeamMembers();
    project.SetLayerFlags(locked, Model::kLayerLocked);
    // Only the list's point is queued, because the creator is called directly and gets the ID, the
    // layer and the beam's position as arguments.
    AnswerPoint(20.0, 5.0);
    // The script captures the counter by reference, so the counter has to live as long as the
    // script can run.
    int listRuns = 0;  // the list's script runs when the list is created, and fails when asked again
    host.Scripts().Set("cutting list",
                       [&listRuns](Model::PlacedObject&) { return ++listRuns == 1 ? NoError : APIERR_GENERAL; });
    ObjectCreator creator(ComplexElementKind::Beam);
    ASSERT_TRUE(creator.CreateComplexElement("B12", locked, true, {10.0, 5.0, 0.0}));
    ASSERT_EQ(ObjectsOf(Part::List).size(), 1u);
    // A list that went through has 1.0 here; the failed second run leaves 0.0, yet the creation as
    // a whole still answers true.
    EXPECT_EQ(NumberOf(OnlyObjectOf(Part::List), "bDataInput"), 0.0);
    EXPECT_EQ(host.Project().FindLayer(locked)->flags, Model::kLayerLocked);
}

TEST_F(CreateBeam, AMissingBeamPartEndsTheCreationAfterTheMembersGotTheirIds)
{
    const std::vector<API_Guid> members = SelectBeamMembers();
    // The first GUID is changed here, not just the second one as for a part of another revision,
    // so the add-on no longer finds the beam part.
    project.LibraryPartOf(Part::Beam).uniqueId =
        "{00000000-0000-0000-0000-000000000001}-{00000000-0000-0000-0000-000000000000}";
    ObjectCreator creator(ComplexElementKind::Beam);
    EXPECT_FALSE(creator.CreateComplexElement("B12", 1, true, {10.0, 5.0, 0.0}));
    EXPECT_EQ(Reports(),
              std::vector<std::string>{
                  "Can't find 'rf_beam' object! The library is not loaded or the product library is outdated!"});
    // The only step is the members' own: the part is missed after their IDs were written, and
    // those are not taken back.
    EXPECT_EQ(host.Undo().Steps().size(), 1u);
    // Alternative 1 of the value is the text which std::get takes out below.
    EXPECT_EQ(project.ValueOf(members.front(), "strIronID").index(), 1u);
    EXPECT_NE(std::get<std::u16string>(project.ValueOf(members.front(), "strIronID")).find(u"B12 - "),
              std::u16string::npos);
}

TEST_F(CreateBeam, MembersTheCollectionPassesOverMakeNothing)
{
    const Int16 upstairs = project.AddStory("Upstairs", 3.0);
    std::vector<API_Guid> members;
    // The members stand on another story than the current one and are passed over, although they
    // are selected and would be enough for a beam.
    for (Int32 k = 0; k < 4; ++k)
        members.push_back(Rebar({.at = {0.3 * k, 0.0}, .story = upstairs}));
    members.push_back(Stirrup({.story = upstairs}));
    project.Select(members);
    AnswerIdDialog(u"B12");
    // The dialog and the click are answered as usual, so it is the empty collection that ends the
    // command, without a report.
    AnswerPoint(10.0, 5.0);
    ChooseCreate(u"Beam");
    EXPECT_TRUE(Reports().empty());
    EXPECT_TRUE(host.Undo().Steps().empty()) << "not even an empty step for the members";
    EXPECT_TRUE(ObjectsOf(Part::Beam).empty());
    EXPECT_EQ(host.Project().databases.size(), 1u);
}

// Members that are not listed still make the beam, and the beam's own list has a row for every group
// that is not concrete, however many unlisted members a group has.
struct UnlistedMembers {
    const char* name;
    bool rebarsListed;
    int stirrups;  // unlisted, at 0.2 m from each other

    friend void PrintTo(const UnlistedMembers& members, std::ostream* out) { *out << members.name; }
};

class CreateBeamOfUnlistedMembers : public CreateBeam, public testing::WithParamInterface<UnlistedMembers> {};

TEST_P(CreateBeamOfUnlistedMembers, ListsEveryGroupWithoutComplaint)
{
    const UnlistedMembers& members = GetParam();
    std::vector<API_Guid> selection;
    for (Int32 k = 0; k < 4; ++k)
        selection.push_back(
            Rebar({.at = {0.3 * k, 0.0}, .parameters = {{"bIsListing", members.rebarsListed ? 1.0 : 0.0}}}));
    // At 0.2 m from each other the stirrups differ only in place, so two of them still form one
    // group and one row.
    for (Int32 k = 0; k < members.stirrups; ++k)
        selection.push_back(Stirrup({.at = {0.0, 0.2 * k}, .parameters = {{"bIsListing", 0.0}}}));
    project.Select(selection);
    CreateB12();
    EXPECT_TRUE(Reports().empty());
    EXPECT_EQ(ObjectsOf(Part::Beam).size(), 1u);
    const Model::Element& list = OnlyObjectOf(Part::List);
    EXPECT_EQ(TextsOf(list, "ironStringData"), (Model::TextArray{2, 2, {u"B12 - 1", u"B500B", u"B12 - 2", u"B500B"}}));
    const Model::NumberArray listing = NumbersOf(list, "ironListingData");
    ASSERT_EQ(listing.rows, 2);
    // A row of the listing is five values wide and begins with the number of pieces: value 0
    // belongs to the stirrups' row and value 5 to the rebars'. Unlisted members count too, so the
    // case with two stirrups expects 2.
    EXPECT_EQ(listing.values[0], members.stirrups) << "the stirrups' pieces";
    EXPECT_EQ(listing.values[5], 4.0) << "the rebars' pieces";
}

INSTANTIATE_TEST_SUITE_P(Cases, CreateBeamOfUnlistedMembers,
                         testing::Values(UnlistedMembers{"AStirrupAloneUnlisted", true, 1},
                                         UnlistedMembers{"EveryMemberUnlisted", false, 1},
                                         UnlistedMembers{"TwoUnlistedStirrups", false, 2}),
                         [](const testing::TestParamInfo<UnlistedMembers>& c) { return std::string(c.param.name); });

// Members whose values the element cannot hold are refused before anything changes: a shape value
// that would size a data array past what a parameter array holds, lengths that add up beyond a
// double's range, members so far apart that their distance is no number.
struct UnwritableMembers {
    const char* name;
    Model::ParameterList rebarParameters;
    // Used on both sides of zero: with 1e308 the outer rebars are 2e308 apart, more than a double
    // holds (about 1.8e308), so the distance becomes infinite.
    double farthestX;

    friend void PrintTo(const UnwritableMembers& members, std::ostream* out) { *out << members.name; }
};

class CreateBeamOfUnwritableMembers : public CreateBeam, public testing::WithParamInterface<UnwritableMembers> {};

TEST_P(CreateBeamOfUnwritableMembers, IsInvalidDataAndChangesNothing)
{
    const UnwritableMembers& members = GetParam();
    std::vector<API_Guid> selection;
    // With 0.9 the rebars stand at -0.9, 0.3, 0.6 and 0.9, so in the first two cases the positions
    // are ordinary and only the parameters are at fault.
    for (const double x : {-members.farthestX, 0.3, 0.6, members.farthestX})
        selection.push_back(Rebar({.at = {x, 0.0}, .parameters = members.rebarParameters}));
    selection.push_back(Stirrup());
    project.Select(selection);
    CreateB12();
    EXPECT_EQ(Reports(), std::vector<std::string>{"Invalid rebar data!"});
    // The data is checked before the members' step: had the refusal come later, their IDs would
    // already be written and a step recorded.
    EXPECT_TRUE(host.Undo().Steps().empty());
    EXPECT_TRUE(ObjectsOf(Part::Beam).empty());
    EXPECT_TRUE(ObjectsOf(Part::List).empty());
    EXPECT_EQ(host.Project().databases.size(), 1u) << "no detail drawing";
    for (const API_Guid& member : selection)
        EXPECT_EQ(project.Element(member).elementId, u"");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CreateBeamOfUnwritableMembers,
    testing::Values(
        UnwritableMembers{"AShapeValueOfABillion", {{"ironType", Model::NumberArray{1, 4, {1, 1, 1e9, 12}}}}, 0.9},
        UnwritableMembers{"LengthsAddingUpBeyondADouble", {{"ironData", Model::NumberArray{1, 1, {1e308}}}}, 0.9},
        UnwritableMembers{"MembersFartherApartThanADoubleReaches", {}, 1e308}),
    [](const testing::TestParamInfo<UnwritableMembers>& c) { return std::string(c.param.name); });

TEST_F(CreateBeam, ACrowningGetsNoListAndItsMembersKeepTheirOwnData)
{
    // "With Cutting List" stored on, which the crowning's ID dialog keeps behind its hidden box.
    host.preferences = Host::StoredPreferences{256, GS_Win_Platform_Sign, {1, 0, 0, 0, 1, 0, 0, 0}};
    const Model::ParameterList shape{{"ironType", Model::NumberArray{1, 4, {1, 1, 5, 12}}},
                                     {"ironData", Model::NumberArray{1, 5, {10, 20, 30, 40, 50}}}};
    // Placed directly and not with Rebar, which would add its own ironData behind these values.
    // The rebar stands upright and the stirrup lies, the reverse of a beam's members.
    const API_Guid rebar = project.Place(Part::Rebar, {.parameters = {{"iPosition", 2.0}, shape[0], shape[1]}});
    project.Select({rebar, Stirrup({}, 1.0)});
    AnswerIdDialog(u"K1");
    AnswerPoint(10.0, 5.0);
    // A spare point that should stay in the queue: it would answer a click for a list if one were
    // asked for, and Pending would then be 0.
    AnswerPoint(20.0, 5.0);
    ChooseCreate(u"Crowning");
    EXPECT_EQ(Host::Runtime::Get().user.Pending(), 1u) << "no click for a list is asked for";
    EXPECT_TRUE(Reports().empty());
    // The creation writes the new ID into the member but leaves its shape data as placed.
    EXPECT_EQ(std::get<Model::NumberArray>(project.ValueOf(rebar, "ironData")),
              (Model::NumberArray{1, 5, {10, 20, 30, 40, 50}}));
    // The five characters are the ID and the separator; the number behind them is left open.
    EXPECT_EQ(std::get<std::u16string>(project.ValueOf(rebar, "strIronID")).substr(0, 5), u"K1 - ");
    const Model::Element& crowning = OnlyObjectOf(Part::Crowning);
    EXPECT_EQ(TextOf(crowning, "strIronID"), u"K1");
    EXPECT_TRUE(ObjectsOf(Part::List).empty());
    // The members, the crowning and the drawing's copies; the fourth step, the list's, is missing.
    EXPECT_EQ(host.Undo().Steps().size(), 3u);
    EXPECT_EQ(host.Undo().Steps()[1].name, u"[quarn] Reinforcement crowning");
}

}  // namespace
