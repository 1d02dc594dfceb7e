/*
 * Tests how PlacementManager reads the placed reinforcement objects and sorts them into groups for
 * a cutting list or an edit command. Each test places parts with the project builder, calls
 * CollectElements with options for scope, kind and output, and then checks the groups in the
 * ListingRun, the state left in the manager, and the messages, dialogs and progress the host
 * recorded. A run can stop early for a wrong window, a second list, a locked layer, a cancel or a
 * read error, and many tests check what such a run has already written. Dialog answers, faults and
 * cancels have to be set up before the call, because the run meets them while it is under way.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ACAPI.hpp"
#include "Host/DialogRecord.hpp"
#include "HostApp/Application.hpp"
#include "HostRecords.hpp"
#include "LinkedAddOn.hpp"
#include "ProgressWindowOpening.hpp"
#include "ProjectBuilder.hpp"
#include "listing/PlacementManager.hpp"

namespace {

using Part = Tests::Part;
using Kind = ComplexElementKind;
using Numbers = Model::NumberArray;
using Texts = std::vector<std::string>;

// Both messages are compared whole with what the run reports, so they have to match it letter for
// letter, spelling included.
constexpr const char* kOnlyOneVisibleList =
    "Only one visible (or selected) cutting list can be placed, when starting optimalization!";
constexpr const char* kSelectOnlyOneList = "Please, select only one list object (rf_list)!";

using Tests::CallsOf;
using Tests::Reports;

// What a group holds, for comparisons.
struct GroupSummary {
    std::string id;
    std::size_t members;
    double listed;  // its listing value 0

    // Compares the listed value exactly, which works because the tests use small whole numbers.
    friend bool operator==(const GroupSummary&, const GroupSummary&) = default;
    // GoogleTest finds this function by itself and uses it to print readable groups when a
    // comparison fails.
    friend void PrintTo(const GroupSummary& g, std::ostream* out)
    {
        *out << "{" << g.id << ", " << g.members << ", " << g.listed << "}";
    }
};

std::vector<GroupSummary> Summary(const IronGroups& groups)
{
    std::vector<GroupSummary> summary;
    for (const auto& group : groups)
        summary.push_back({group->id, group->members.size(), group->properties.listing[0]});
    return summary;
}

// A complex group may have no listing values, or an empty first row. Both show as -1, which keeps
// them apart from a group whose listed value is 0.
std::vector<GroupSummary> Summary(const ComplexGroups& groups)
{
    std::vector<GroupSummary> summary;
    for (const auto& group : groups) {
        const auto& listing = group->properties->listing;
        summary.push_back(
            {group->id, group->members.size(), listing && !(*listing)[0].empty() ? (*listing)[0][0] : -1});
    }
    return summary;
}

// Queues a click for a dialog that opens later, so it has to be called before the run that shows
// the dialog. Item 1 is Yes and item 2 is No.
void Answer32510(short item)
{
    Host::Runtime::Get().user.Queue(Host::DialogAnswer{32510, {{Host::DialogStep::Action::Click, item, u"", 0}}});
}

std::vector<Int16> ShownDialogIds()
{
    std::vector<Int16> ids;
    for (const Host::DialogRecord& dialog : Host::ShownDialogs())
        ids.push_back(dialog.dialogId);
    return ids;
}

// A cutting-list run under the progress window its command opens, as the palette starts it.
class Collection : public testing::Test {
protected:
    // placeList starts as true so that tests can see a refused run clear it and a successful one
    // leave it alone.
    void SetUp() override
    {
        ASSERT_TRUE(host_.Load(std::make_unique<Tests::LinkedAddOn>()));
        ASSERT_EQ(Tests::OpenProgressWindow(u"Optimization", 10), NoError);
        manager_.placeList = true;
    }

    // Asks for complex elements and for the list GUID, the two options that set a cutting-list run
    // apart from the others here. It uses the fixture's run_ and manager_, so tests that need a
    // fresh result declare their own ListingRun.
    bool CollectForCuttingList()
    {
        return manager_.CollectElements(
            run_, {.scope = CollectionScope::SelectionOrEvery, .complexElements = true, .listGuidOut = &listGuid_});
    }

    // A rebar with its own ID and listing values; its script computes nothing.
    API_Guid Rebar(std::u16string id, Model::ParameterList parameters = {}, Int16 layer = 1)
    {
        host_.Scripts().Set("bar", [](Model::PlacedObject&) { return NoError; });
        // One row of five values. Value 0 counts the pieces and value 3 is the total length, and
        // both add up over a group; value 1 is the length of one item and does not.
        parameters.push_back({"ironListingData", Numbers{1, 5, {1, 3, 0.9, 3, 2.7}}});
        return project_.Place(Part::Rebar, {.layer = layer, .id = std::move(id), .parameters = std::move(parameters)});
    }

    // Tells whether a run has read the object: the tests expect 1.0 after reading and 0.0 for a
    // rebar the run never reached.
    double Dummy(const API_Guid& object) { return std::get<double>(project_.ValueOf(object, "dummy")); }

    // Declared before project_, which is built on it.
    Host::Application host_;
    Tests::ProjectBuilder project_{host_};
    ListingRun run_;
    PlacementManager manager_;
    API_Guid listGuid_ = APINULLGuid;
};

// One way to make the run refuse: arrange spoils a single condition, and message is the one report
// expected for it.
struct ViewCase {
    const char* what;
    std::function<void(Tests::ProjectBuilder&)> arrange;
    const char* message;
};

TEST_F(Collection, RunsOnlyInAFloorPlanOrADetailDrawingWhoseStoriesAndDatabaseCanBeRead)
{
    const ViewCase cases[] = {
        {"story settings",
         [](Tests::ProjectBuilder&) {
             // CallsOf gives the number of calls made so far, so adding 1 makes the very next call
             // fail, whatever the setup has already used up.
             Host::Runtime::Get().faults.FailNthCallOf("ACAPI_Environment", CallsOf("ACAPI_Environment") + 1,
                                                       APIERR_GENERAL);
         },
         "Error while collecting story information!"},
        {"current database",
         [](Tests::ProjectBuilder&) {
             Host::Runtime::Get().faults.FailNthCallOf("ACAPI_Database", CallsOf("ACAPI_Database") + 1, APIERR_GENERAL);
         },
         "Error while connecting to database!"},
        {"a section window",
         [this](Tests::ProjectBuilder& project) {
             // Starts as a detail drawing and then has its type overwritten; back() is the
             // database just added. The rebar is placed with that window open, so the refusal
             // cannot come from having nothing to read. This case has to stay last, because the
             // section window remains open afterwards.
             const API_Guid section = project.AddDetailDrawing(u"Section", u"S1");
             host_.Project().databases.back().type = static_cast<Model::DatabaseType>(4);
             project.OpenWindow(section);
             project.Place(Part::Rebar);
         },
         "This function is only available on floor plan or in detail window!"},
    };
    project_.Place(Part::Rebar);
    for (const ViewCase& c : cases) {
        // Empties the journal so that Reports() holds only the message of this case.
        Host::Runtime::Get().journal.Clear();
        c.arrange(project_);
        ListingRun run;
        EXPECT_FALSE(manager_.CollectElements(run, {})) << c.what;
        EXPECT_EQ(Reports(), Texts{c.message}) << c.what;
        EXPECT_TRUE(run.ironGroups.empty()) << c.what;
    }
    // A refusal comes before reading starts, so none of the cases may have opened a progress
    // phase.
    EXPECT_TRUE(host_.Progress().windows.at(0).phases.empty());
}

TEST_F(Collection, NothingToReadEndsTheRunSilently)
{
    const Int16 hidden = project_.AddLayer("Hidden", Model::kLayerHidden);
    const Int16 upper = project_.AddStory("Upper", 3.0);
    // Three elements, each left out for its own reason: a hidden layer, another story, and a slab,
    // which is no library object.
    project_.Place(Part::Rebar, {.layer = hidden});
    project_.Place(Part::Rebar, {.story = upper});
    project_.PlaceElement(API_SlabID);
    EXPECT_FALSE(CollectForCuttingList());
    EXPECT_EQ(Reports(), Texts{});
    EXPECT_TRUE(host_.Progress().windows.at(0).phases.empty());
}

TEST_F(Collection, ADetailDrawingCountsEveryStory)
{
    const Int16 upper = project_.AddStory("Upper", 3.0);
    project_.OpenWindow(project_.AddDetailDrawing(u"Detail", u"D1"));
    Rebar(u"A");
    // On the floor plan an object on another story is left out, but a detail drawing takes it in,
    // so the stirrup forms the second group.
    project_.Place(Part::Stirrup, {.story = upper});
    ASSERT_TRUE(CollectForCuttingList());
    EXPECT_EQ(run_.ironGroups.size(), 2u);
}

TEST_F(Collection, EqualRecordsUnderOneIdFormOneGroupAndRecordsWithoutAnIdGetFreeNumbers)
{
    Rebar(u"A");
    Rebar(u"A");
    Rebar(u"B");
    // Has the same ID as the first group but different data, so it starts a second group named A.
    // An ID alone therefore does not identify a group.
    Rebar(u"A", {{"ironData", Numbers{1, 1, {4.0}}}});
    // Two equal records without an ID do not join each other: each gets a group and a number of
    // its own, 1 and then 2.
    Rebar(u"");
    Rebar(u"");
    ASSERT_TRUE(CollectForCuttingList());
    EXPECT_EQ(Summary(run_.ironGroups),
              (std::vector<GroupSummary>{{"A", 2, 2.0}, {"B", 1, 1.0}, {"A", 1, 1.0}, {"1", 1, 1.0}, {"2", 1, 1.0}}));
    // Groups keep their members in the order of reading, so the second member is the second
    // element placed.
    EXPECT_EQ(run_.ironGroups[0]->members[1]->elementGuid, host_.Project().elements[1].head.guid);
    EXPECT_EQ(run_.ironGroups[0]->properties.listing[3], 6.0) << "total lengths add up";
    EXPECT_EQ(run_.ironGroups[0]->properties.listing[1], 3.0) << "the first item's length stays";
    EXPECT_TRUE(manager_.placeList);
    for (const Model::Element& rebar : host_.Project().elements)
        EXPECT_EQ(Dummy(rebar.head.guid), 1.0);
}

TEST_F(Collection, ConcreteBlocksStartGroupsNamedZero)
{
    const API_Guid first = project_.Place(Part::Concrete);
    project_.Place(Part::Concrete, {.id = u"0"});
    project_.Place(Part::Concrete, {.id = u"C1"});
    project_.Place(Part::Concrete);
    ASSERT_TRUE(CollectForCuttingList());
    // Four blocks make three groups, all named 0, and the ID C1 does not show up as a name. Code
    // that looks up a concrete group by its name cannot tell these apart.
    EXPECT_EQ(Summary(run_.ironGroups), (std::vector<GroupSummary>{{"0", 2, 2.0}, {"0", 1, 1.0}, {"0", 1, 1.0}}));
    EXPECT_TRUE(run_.ironGroups[0]->properties.isConcrete);
    EXPECT_EQ(run_.ironGroups[0]->members[0]->elementGuid, first);
}

TEST_F(Collection, UnlistedRecordsAddNothingExceptInASilentRun)
{
    // The unlisted rebar comes first on purpose: it starts the group, so the group's totals and
    // its isListing flag have to be corrected when the listed one joins.
    const Model::ParameterList unlisted{{"bIsListing", 0.0}};
    Rebar(u"A", unlisted);
    Rebar(u"A");
    Rebar(u"A", unlisted);
    ASSERT_TRUE(CollectForCuttingList());
    // All three rebars are members but only the middle one counts: 0 + 1 + 0 = 1. The silent run
    // below counts each of them and gets 3.
    ASSERT_EQ(Summary(run_.ironGroups), (std::vector<GroupSummary>{{"A", 3, 1.0}}));
    const IronProperties& properties = run_.ironGroups[0]->properties;
    EXPECT_EQ(properties.listing, (std::array<double, 5>{1, 3, 0.9, 3, 2.7})) << "values 1 and 2 stay";
    EXPECT_TRUE(properties.isListing);
    EXPECT_EQ(run_.ironGroups[0]->members[0]->listing[0], 0.0) << "the unlisted record that started it";

    ListingRun silentRun;
    ASSERT_TRUE(manager_.CollectElements(silentRun, {.scope = CollectionScope::Every, .silent = true}));
    ASSERT_EQ(Summary(silentRun.ironGroups), (std::vector<GroupSummary>{{"A", 3, 3.0}}));
    EXPECT_TRUE(silentRun.ironGroups[0]->properties.isListing);
    // The single phase belongs to the first, visible run.
    EXPECT_EQ(host_.Progress().windows.at(0).phases.size(), 1u) << "a silent run shows no progress";
}

TEST_F(Collection, ARecordEqualToTwoGroupsJoinsTheFirst)
{
    // Equality is not transitive here, so the order decides. The second rebar sets bFilterLength
    // and its 1250 does not match 1200, so it starts a group. The third has 1250 without setting
    // the flag; it matches both groups and joins the first, giving 2 members and 1.
    const auto extra = [](double length) { return Numbers{1, 10, {length, 0, 0, 0, 0, 0, 0, 0, 0, 0}}; };
    Rebar(u"A", {{"ironExtraData", extra(1200)}});
    Rebar(u"A", {{"ironExtraData", extra(1250)}, {"bFilterLength", 1.0}});
    Rebar(u"A", {{"ironExtraData", extra(1250)}});
    ASSERT_TRUE(CollectForCuttingList());
    EXPECT_EQ(Summary(run_.ironGroups), (std::vector<GroupSummary>{{"A", 2, 2.0}, {"A", 1, 1.0}}));
}

TEST_F(Collection, ComplexElementsOfEveryKindAreGroupedInACuttingListRun)
{
    // Builds beams that differ only in ID and number of pieces, so the two named B1 share a group
    // and their pieces add up: 2 + 3 = 5.
    const auto beam = [this](std::u16string id, double pieces) {
        return project_.Place(Part::Beam,
                              {.id = std::move(id),
                               .parameters = {{"ironType", Numbers{1, 4, {1, 1, 1, 12}}},
                                              {"ironData", Numbers{1, 1, {3.0}}},
                                              {"ironListingData", Numbers{1, 5, {pieces, 3, 0.9, 3, 2.7}}}}});
    };
    beam(u"B1", 2.0);
    project_.Place(Part::Crowning, {.id = u"K1"});
    beam(u"B1", 3.0);
    project_.Place(Part::Column);
    Rebar(u"A");
    ASSERT_TRUE(CollectForCuttingList());
    EXPECT_EQ(Summary(run_.complexGroups), (std::vector<GroupSummary>{{"B1", 2, 5.0}, {"K1", 1, -1}, {"1", 1, -1}}));
    // The group's properties and its first member are the same object, not copies, so adding a
    // later member's values to the group also changes what the first member shows.
    EXPECT_EQ(run_.complexGroups[0]->properties, run_.complexGroups[0]->members[0]) << "its first member itself";
    EXPECT_EQ(Summary(run_.ironGroups), (std::vector<GroupSummary>{{"A", 1, 1.0}}));

    // Without complexElements the beams, the column and the crowning form no groups, even though a
    // kind is given; the rebar is still grouped.
    ListingRun withoutComplex;
    ASSERT_TRUE(manager_.CollectElements(withoutComplex, {.kind = Kind::Beam, .silent = true}));
    EXPECT_TRUE(withoutComplex.complexGroups.empty());
    EXPECT_EQ(withoutComplex.ironGroups.size(), 1u);
}

TEST_F(Collection, OneCuttingListAtMostTakesPart)
{
    const API_Guid rebar = Rebar(u"A");
    const API_Guid first = project_.Place(Part::List);
    ASSERT_TRUE(CollectForCuttingList());
    EXPECT_EQ(listGuid_, first);
    EXPECT_EQ(manager_.listGuid, first);

    const API_Guid second = project_.Place(Part::List);
    // With nothing selected all visible lists count, otherwise only the selected ones, and each
    // situation has its own message.
    for (const auto& [selection, message] :
         {std::pair{std::vector<API_Guid>{}, kOnlyOneVisibleList},
          std::pair{std::vector<API_Guid>{rebar, first, second}, kSelectOnlyOneList}}) {
        project_.Select(selection);
        Host::Runtime::Get().journal.Clear();
        ListingRun run;
        // A new manager for each case, so that the cleared placeList and the stored GUID can only
        // come from this run.
        PlacementManager manager;
        manager.placeList = true;
        API_Guid listGuid = APINULLGuid;
        EXPECT_FALSE(manager.CollectElements(run, {.complexElements = true, .listGuidOut = &listGuid}));
        EXPECT_EQ(Reports(), Texts{message});
        EXPECT_FALSE(manager.placeList);
        // The first list is stored as soon as it is met, and the second one ends the run. A caller
        // therefore finds a valid GUID here although the call returned false.
        EXPECT_EQ(listGuid, first) << "written before stays";
        EXPECT_EQ(manager.listGuid, first);
    }

    // An empty selection makes both lists count again. Without listGuidOut the run accepts them,
    // and each list overwrites the manager's GUID, so the second remains.
    project_.Select({});
    PlacementManager creation;
    ListingRun run;
    Host::Runtime::Get().journal.Clear();
    EXPECT_TRUE(creation.CollectElements(run, {})) << "lists are not counted without a list GUID asked for";
    EXPECT_EQ(Reports(), Texts{});
    EXPECT_EQ(creation.listGuid, second) << "the last list met";
}

struct LockedCase {
    const char* what;
    Part locked;
    // With no answer queued the dialog closes without a Yes, which has to count as a No.
    std::optional<short> answer;  // none: the user leaves the dialog open
    bool goesOn;
};

TEST_F(Collection, ObjectsOnLockedLayersAskWhetherTheRunMayGoOn)
{
    const Int16 locked = project_.AddLayer("Locked", Model::kLayerLocked);
    const LockedCase cases[] = {
        {"a cutting list, Yes", Part::List, 1, true},
        {"a cutting list, No", Part::List, 2, false},
        {"a rebar, Yes", Part::Rebar, 1, true},
        {"a stirrup, No", Part::Stirrup, 2, false},
        {"a concrete block, left open", Part::Concrete, std::nullopt, false},
    };
    Rebar(u"A");
    for (const LockedCase& c : cases) {
        const API_Guid object = project_.Place(c.locked, {.layer = locked});
        if (c.answer)
            Answer32510(*c.answer);
        // Forgets the dialogs of earlier cases, so exactly one 32510 shows that the run asked
        // once.
        Host::ForgetShownDialogs();
        ListingRun run;
        PlacementManager manager;
        manager.placeList = true;
        API_Guid listGuid = APINULLGuid;
        EXPECT_EQ(manager.CollectElements(run, {.complexElements = true, .listGuidOut = &listGuid}), c.goesOn)
            << c.what;
        EXPECT_EQ(ShownDialogIds(), std::vector<Int16>{32510}) << c.what;
        EXPECT_EQ(manager.placeList, c.goesOn) << c.what;
        // Rebar A always gives one group. A locked rebar, stirrup or block adds a second even when
        // the answer is No, because the question comes after reading; a locked list adds none.
        EXPECT_EQ(run.ironGroups.size(), c.locked == Part::List ? 1u : 2u) << c.what << ": read before asking";
        EXPECT_EQ(host_.Project().FindLayer(locked)->flags, Model::kLayerLocked) << c.what << ": stays locked";
        // Removes the locked object, so that the next case meets only its own.
        host_.Project().elements.erase(std::find_if(host_.Project().elements.begin(), host_.Project().elements.end(),
                                                    [&object](const auto& e) { return e.head.guid == object; }));
    }
    EXPECT_EQ(Reports(), Texts{});
    // Comes from the last case, which left the dialog unanswered; its items are recorded all the
    // same.
    const Host::DialogRecord dialog = Host::ShownDialogs().back();
    ASSERT_EQ(dialog.items.size(), 3u);
    EXPECT_EQ(dialog.items[0].text, u"Yes");
    EXPECT_EQ(dialog.items[1].text, u"No");
}

TEST(LockedLayerDialog, OnlyAClickOnYesOrNoClosesIt)
{
    struct CallbackCase {
        short message;
        short item;
        short answer;
    };
    // The callback returns the item number to close the dialog and 0 to keep it open. A click on
    // item 3 keeps it open, and so does a change message for item 1, so both the message and the
    // item have to be checked.
    for (const CallbackCase& c :
         {CallbackCase{DG_MSG_CLICK, 1, 1}, CallbackCase{DG_MSG_CLICK, 2, 2}, CallbackCase{DG_MSG_CLICK, 3, 0},
          CallbackCase{DG_MSG_INIT, 0, 0}, CallbackCase{DG_MSG_CHANGE, 1, 0}})
        EXPECT_EQ(LockedLayerDialogCallBack(c.message, 32510, c.item, 0, 0), c.answer) << c.message << " " << c.item;
}

TEST_F(Collection, AComplexElementOnALockedLayerEndsTheRunAtOnce)
{
    const Int16 locked = project_.AddLayer("Locked", Model::kLayerLocked);
    // A locked list alone would bring up the question. The locked beam behind it has to end the
    // run before that, so no dialog is shown and no message appears.
    project_.Place(Part::List, {.layer = locked});
    project_.Place(Part::Beam, {.layer = locked});
    const API_Guid after = Rebar(u"A");
    EXPECT_FALSE(CollectForCuttingList());
    EXPECT_EQ(Reports(), Texts{});
    EXPECT_EQ(ShownDialogIds(), std::vector<Int16>{});
    EXPECT_TRUE(run_.complexGroups.empty());
    EXPECT_EQ(Dummy(after), 0.0) << "nothing after it is read";
    // The layer is stored before the lock ends the run, so listLayer is changed even by a run that
    // fails.
    EXPECT_EQ(manager_.listLayer, locked) << "the beam was met";
}

TEST_F(Collection, TheListLayerIsTheLayerOfTheFirstReinforcementObject)
{
    const Int16 lists = project_.AddLayer("Lists");
    const Int16 rebars = project_.AddLayer("Rebars");
    project_.Place(Part::List, {.layer = lists});
    ASSERT_TRUE(CollectForCuttingList());
    // A cutting list does not set the layer, so -1 stands for no reinforcement object met.
    EXPECT_EQ(manager_.listLayer, -1) << "only a cutting list";

    Rebar(u"A", {}, rebars);
    // Lies on the layer of the list but is read after the rebar, so it must not replace the layer
    // already found.
    project_.Place(Part::Stirrup, {.layer = lists});
    ListingRun run;
    ASSERT_TRUE(manager_.CollectElements(run, {.complexElements = true, .listGuidOut = &listGuid_}));
    EXPECT_EQ(manager_.listLayer, rebars);
}

TEST_F(Collection, AnEditCommandGathersTheElementsOfItsKind)
{
    const API_Guid beam = project_.Place(Part::Beam, {.id = u"B1"});
    const API_Guid column = project_.Place(Part::Column, {.id = u"C1"});
    const API_Guid other = project_.Place(Part::Beam, {.id = u"B2"});
    const API_Guid rebar = Rebar(u"A");
    project_.Select({rebar, beam, column, other});
    // Already holds the column, which is not of the requested kind, to show that the run neither
    // clears nor filters what the caller passes in.
    std::vector<API_Guid> targets{column};
    API_Guid listGuid = APINULLGuid;
    ASSERT_TRUE(manager_.CollectElements(run_, {.scope = CollectionScope::Selection,
                                                .kind = Kind::Beam,
                                                .silent = true,
                                                .editTargets = &targets,
                                                .listGuidOut = &listGuid}));
    EXPECT_EQ(targets, (std::vector<API_Guid>{column, beam, other})) << "appended to what the caller had";
    EXPECT_TRUE(run_.complexGroups.empty());
    // The rebar is grouped as usual although the command asks for beams.
    EXPECT_EQ(run_.ironGroups.size(), 1u);

    const Int16 locked = project_.AddLayer("Locked", Model::kLayerLocked);
    project_.Place(Part::Crowning, {.layer = locked});
    project_.Select({});
    std::vector<API_Guid> crownings;
    ListingRun run;
    // Returns false because of the locked layer, yet the crowning is already among the targets. A
    // filled list therefore does not mean that the run succeeded.
    EXPECT_FALSE(manager_.CollectElements(
        run, {.scope = CollectionScope::Every, .kind = Kind::Crowning, .silent = true, .editTargets = &crownings}));
    EXPECT_EQ(crownings.size(), 1u);
    EXPECT_EQ(Reports(), Texts{});
}

TEST_F(Collection, ReadingIsAPhaseOfTheProgressWindowThatTheUserCanCancel)
{
    Rebar(u"A");
    Rebar(u"B");
    Rebar(u"C");
    ASSERT_TRUE(CollectForCuttingList());
    const Host::ProgressPhase& phase = host_.Progress().windows.at(0).phases.at(0);
    EXPECT_EQ(phase.title, u"Reading elements");
    EXPECT_EQ(phase.maximum, 3);
    // The values count the elements finished before each step, so three rebars give 0, 1, 2 and
    // the maximum of 3 is not reached.
    EXPECT_EQ(phase.values, (std::vector<Int32>{0, 1, 2}));

    // Cancels when the phase shows 1, that is after one rebar, so group A is kept while B and C
    // are never read. The window is closed as well.
    Host::Runtime::Get().user.progressCancel = Host::ProgressCancel{std::nullopt, u"Reading elements", 1};
    ListingRun run;
    EXPECT_FALSE(manager_.CollectElements(run, {.complexElements = true, .listGuidOut = &listGuid_}));
    EXPECT_FALSE(host_.Progress().AnyOpen());
    EXPECT_EQ(Summary(run.ironGroups), (std::vector<GroupSummary>{{"A", 1, 1.0}})) << "what was read stays";
}

TEST_F(Collection, AnObjectThatCannotBeReadEndsTheRun)
{
    Rebar(u"A");
    // Sets the flag for manual placement to 0. A cutting-list run accepts such a rebar, while the
    // beam run at the end refuses it.
    project_.Place(Part::Rebar, {.parameters = {{"bIronPlacedManual", 0.0}}});
    // Listing finds both objects, then the snapshot of the first cannot get its element record.
    Host::Runtime::Get().faults.FailNthCallOf("ACAPI_Element_Get", CallsOf("ACAPI_Element_Get") + 3, APIERR_GENERAL);
    ListingRun failed;
    EXPECT_FALSE(manager_.CollectElements(failed, {.complexElements = true, .listGuidOut = &listGuid_}));
    EXPECT_TRUE(failed.ironGroups.empty());
    EXPECT_EQ(Reports(), Texts{});
    // The injected fault hit one call only, so the same project can be read on the next try.
    ASSERT_TRUE(CollectForCuttingList()) << "a cutting-list run reads a rebar not placed by hand";

    ListingRun beam;
    EXPECT_FALSE(manager_.CollectElements(beam, {.scope = CollectionScope::Every, .kind = Kind::Beam, .silent = true}));
    // Reported although the run is silent: silence here suppresses the progress display but not
    // this message.
    EXPECT_EQ(Reports(), Texts{"Only manually placed rebar objects can be used!"});
    // Rebar A was read before the refused one and stays in the run.
    EXPECT_EQ(beam.ironGroups.size(), 1u);
}

}  // namespace
