/*
 * Runs PlacementManager::RunRewriteListingData over listing groups built in code and checks what
 * it leaves in the project: member objects, the rf_list object, layers, progress window and undo
 * steps. The fixture's helpers place an object in the host's project, make the matching record in
 * run_ and start a group from it. Write then hands both group collections to the manager, and the
 * tests read the results back from the project. Setup comes in a fixed order: objects, groups and
 * injected faults first, then Write. Failures show in the collected reports and in noFinalMessage,
 * because Write expects a true result in every test here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "ACAPI.hpp"
#include "GroupBuilder.hpp"
#include "Host/CodePage.hpp"
#include "HostApp/Application.hpp"
#include "HostRecords.hpp"
#include "LinkedAddOn.hpp"
#include "Model/Guids.hpp"
#include "ObjectLibrary.hpp"
#include "ProgressWindowOpening.hpp"
#include "ProjectBuilder.hpp"
#include "listing/ListingRun.hpp"
#include "listing/PlacementManager.hpp"

namespace {

// Two locked layers let a test put a member and the list on different ones and check that each is
// unlocked and locked again by itself.
constexpr Int16 kLockedLayer = 2;
constexpr Int16 kOtherLockedLayer = 3;

using Texts = std::vector<std::u16string>;
using Values = std::vector<double>;

using Tests::Reports;

// A listing run whose groups are made in code, over objects placed in the host's project, as the
// collection leaves them for the writer.
class ListingWriter : public testing::Test {
protected:
    // ASSERT_TRUE ends the setup and skips the test body if the add-on does not load, since the
    // objects placed later need its library parts.
    void SetUp() override
    {
        ASSERT_TRUE(host_.Load(std::make_unique<Tests::LinkedAddOn>()));
        host_.Project().layers.push_back({kLockedLayer, "Locked", Model::kLayerLocked});
        host_.Project().layers.push_back({kOtherLockedLayer, "Locked too", Model::kLayerLocked});
        // A cutting-list run, as the command sets it up.
        manager_.placeList = true;
        // Layer 1 is also the default layer of AddRebar and PlaceList, so a test meets a locked
        // layer just where it asks for one.
        manager_.listLayer = 1;
    }

    // As the complex-element commands run the writer.
    void RunAsComplexCommand()
    {
        // With placeList off the run does not ask for a new list, but a list already set in
        // listGuid is still filled.
        manager_.placeList = false;
        manager_.silent = true;
    }

    // A rebar object with the ID A0 in the project; its record joins the group.
    IronProperties& AddRebar(IronArrayByProperty* group, std::vector<double> data, Int16 layer = 1)
    {
        // Both the strIronID parameter and the element ID start as A0. A test can therefore tell a
        // member that was written from one that was passed over or restored by undo.
        const API_Guid guid =
            project_.PlaceWithoutScript("rf_rebar", {.layer = layer, .parameters = {{"strIronID", u"A0"}}});
        project_.Element(guid).elementId = u"A0";
        IronProperties& record = run_.NewIronRecord();
        record.elementGuid = guid;
        record.isRebar = true;
        record.isListing = true;
        // The third value is the number of data values, so {1.5, 2.5} gives {1, 1, 2, 12}. It has
        // to be taken before the next line moves data away, or it would no longer be reliable.
        record.type = {1.0, 1.0, static_cast<double>(data.size()), 12.0};
        record.data = std::move(data);
        record.quality = "B500B";
        // The fifth value is the product of the third and fourth, 0.888 * 3.0 = 2.664; the test
        // that fills an existing list looks for it in the table.
        record.listing = {1.0, 3.0, 0.888, 3.0, 2.664};
        // The group is null when RebarGroup calls, because there the record starts a group instead
        // of joining one.
        if (group != nullptr)
            group->members.push_back(&record);
        return record;
    }

    // The returned group already holds the new record as members[0]. Tests change its properties
    // before Write to make the group differ from its member.
    IronArrayByProperty& RebarGroup(const std::string& id, std::vector<double> data = {3.0}, Int16 layer = 1)
    {
        return Tests::StartGroup(run_, AddRebar(nullptr, std::move(data), layer), id);
    }

    // A beam object whose members' rows carry these IDs; its record starts a complex group.
    ComplexIronArrayByProperty& BeamGroup(const std::string& id, const std::vector<std::string>& rowIds)
    {
        // One column with a row per ID, the same shape in which the tests read ironID back.
        Model::TextArray ironId{static_cast<Int32>(rowIds.size()), 1, {}};
        for (const std::string& rowId : rowIds)
            ironId.values.push_back(Host::FromUtf8(rowId));
        const API_Guid guid = project_.PlaceWithoutScript("rf_beam", {.parameters = {{"ironID", ironId}}});
        ComplexIronProperties& record = run_.NewComplexRecord();
        record.elementGuid = guid;
        // Both counts start equal to the number of IDs; a test that raises listingRows afterwards
        // gets rows that have no ID.
        record.rows = record.listingRows = static_cast<Int32>(rowIds.size());
        record.isListing = true;
        // These three optional values must exist before the loop below appends to them through
        // their pointers.
        record.type.emplace();
        record.data.emplace();
        record.listing.emplace();
        for (std::size_t k = 0; k < rowIds.size(); ++k) {
            // Each row adds four type values, one data value and one entry to every listing
            // column. The data value grows with the row, so three rows carry 2.0, 3.0 and 4.0.
            record.type->insert(record.type->end(), {1.0, 1.0, 1.0, 16.0});
            record.data->push_back(2.0 + static_cast<double>(k));
            for (auto& column : *record.listing)
                column.push_back(1.0);
        }
        record.ids = rowIds;
        record.qualities = std::vector<std::string>(rowIds.size(), "B500B");
        return Tests::StartGroup(run_, record, id);
    }

    // Setting listGuid is what makes the run treat the list as an existing one; without it, a run
    // with placeList on places a new list.
    API_Guid PlaceList(Int16 layer = 1)
    {
        manager_.listGuid = project_.PlaceWithoutScript("rf_list", {.layer = layer});
        return manager_.listGuid;
    }

    // The result is true even when the list could not be written, so tests of failures look at
    // Reports() and noFinalMessage instead. A null prefix leaves the IDs bare.
    void Write(const char* idPrefix = nullptr)
    {
        EXPECT_TRUE(manager_.RunRewriteListingData(run_.ironGroups, &run_.complexGroups, idPrefix));
    }

    Model::ParameterValue Value(const API_Guid& object, const char* name) { return project_.ValueOf(object, name); }
    // std::get throws if the parameter holds another kind of value, which fails the test, so the
    // type of the parameter is checked along with its content.
    Model::TextArray TextsOf(const API_Guid& object, const char* name)
    {
        return std::get<Model::TextArray>(Value(object, name));
    }
    Model::NumberArray NumbersOf(const API_Guid& object, const char* name)
    {
        return std::get<Model::NumberArray>(Value(object, name));
    }
    std::u16string IdTextOf(const API_Guid& object) { return project_.Element(object).elementId; }
    // The layer found is dereferenced at once, so the number must be one that SetUp added or that
    // the project already has.
    bool IsLocked(Int16 layer) { return (host_.Project().FindLayer(layer)->flags & Model::kLayerLocked) != 0; }

    // The rf_list objects in the project.
    std::vector<const Model::Element*> Lists()
    {
        // Lists are recognised by the unique ID of the loaded part. The pointers lead into the
        // project's own elements, so they are fetched after Write and not kept across further
        // changes.
        std::vector<const Model::Element*> lists;
        for (const Model::Element& element : host_.Project().elements) {
            if (element.object.libraryPart == Tests::LoadedPart(host_, "rf_list").uniqueId)
                lists.push_back(&element);
        }
        return lists;
    }

    // Declaration order matters: project_ is constructed from host_, so host_ must come first, and
    // it is then also destroyed after it.
    Host::Application host_;
    Tests::ProjectBuilder project_{host_};
    ListingRun run_;
    PlacementManager manager_;
};

TEST_F(ListingWriter, MembersGetTheirGroupsIdBehindThePrefixTypeDataAndQuality)
{
    struct Case {
        const char* prefix;
        std::u16string strIronId;
    };
    for (const Case& c : {Case{"P", u"P - 4"}, Case{nullptr, u"4"}}) {
        // Drops the group of the first pass, so that the second run writes just the new objects
        // and its bare ID is not mixed with the prefixed one.
        run_.ironGroups.clear();
        IronArrayByProperty& group = RebarGroup("4", {1.5, 2.5});
        // The second member has data of its own, {9.0, 9.0}, which must give way to the group's
        // {1.5, 2.5}.
        AddRebar(&group, {9.0, 9.0});
        // Changed on the group alone while the member records keep B500B, so the value read back
        // shows which of the two was written.
        group.properties.quality = "b500b";
        RunAsComplexCommand();
        Write(c.prefix);
        for (const IronProperties* member : group.members) {
            EXPECT_EQ(Value(member->elementGuid, "strIronID"), Model::ParameterValue(c.strIronId));
            EXPECT_EQ(IdTextOf(member->elementGuid), u"4") << "the element ID text has no prefix";
            EXPECT_EQ(NumbersOf(member->elementGuid, "ironType"), (Model::NumberArray{1, 4, {1.0, 1.0, 2.0, 12.0}}));
            EXPECT_EQ(NumbersOf(member->elementGuid, "ironData"), (Model::NumberArray{1, 2, {1.5, 2.5}}))
                << "the group's data";
            EXPECT_EQ(Value(member->elementGuid, "strIronQuality"), Model::ParameterValue(u"b500b"));
        }
    }
    EXPECT_TRUE(Reports().empty());
}

TEST_F(ListingWriter, DataValuesAreTheCountingOnesOfTheGroup)
{
    IronArrayByProperty& truncated = RebarGroup("1", {1.0, 2.0, 3.0});
    // The count is cut to a whole number, not rounded: 2.7 keeps the first two of three values.
    // The zero below gives an array with one row and no columns.
    truncated.properties.type[2] = 2.7;
    IronArrayByProperty& none = RebarGroup("2", {4.0});
    none.properties.type[2] = 0.0;
    RunAsComplexCommand();
    Write();
    EXPECT_EQ(NumbersOf(truncated.members[0]->elementGuid, "ironData"), (Model::NumberArray{1, 2, {1.0, 2.0}}));
    EXPECT_EQ(NumbersOf(none.members[0]->elementGuid, "ironData"), (Model::NumberArray{1, 0, {}}));
}

TEST_F(ListingWriter, ComplexMembersTakeTheGroupsIdAndRebasedRowIds)
{
    BeamGroup("B9", {"B9 - 1"});
    // Each ID takes another path. "B1 - 3" has its part before " - " replaced, giving "2 - 3".
    // "B1-3" has no such separator and its first character gives way to the group's ID, giving
    // "21-3". "7" becomes the group's ID with the row number, "2 - 3", and the added fourth row
    // likewise becomes "2 - 4".
    ComplexIronArrayByProperty& group = BeamGroup("2", {"B1 - 3", "B1-3", "7"});
    group.properties->listingRows = 4;  // a row without any ID
    RunAsComplexCommand();
    Write();
    const API_Guid beam = group.members[0]->elementGuid;
    EXPECT_EQ(Value(beam, "strIronID"), Model::ParameterValue(u"2"));
    EXPECT_EQ(IdTextOf(beam), u"2");
    EXPECT_EQ(TextsOf(beam, "ironID"), (Model::TextArray{4, 1, {u"2 - 3", u"21-3", u"2 - 3", u"2 - 4"}}));
    EXPECT_EQ(group.properties->ids, (std::vector<std::string>{"2 - 3", "21-3", "2 - 3", "2 - 4"}))
        << "the list rows read the rebased IDs";
}

TEST_F(ListingWriter, FillsAnExistingListAndKeepsTheClosingMessage)
{
    const API_Guid list = PlaceList();
    RebarGroup("1", {3.0});
    RebarGroup("2", {1.0, 2.0}).properties.quality = "B500A";
    // A concrete group makes no row, which is why four groups fill three rows below.
    RebarGroup("0", {0.3}).properties.isConcrete = true;
    BeamGroup("B1", {"B1 - 1"});
    Write();

    EXPECT_FALSE(manager_.noFinalMessage);
    EXPECT_TRUE(Reports().empty());
    EXPECT_EQ(TextsOf(list, "ironStringData"),
              (Model::TextArray{3, 2, {u"1", u"B500B", u"2", u"B500A", u"B1 - 1", u"B500B"}}))
        << "individual rows carry their group's ID, the beam's row its own";
    // The table is as wide as the longest data, two values here, and shorter rows are filled up
    // with 0.0. The last row starts with 2.0, the first data value BeamGroup gives.
    EXPECT_EQ(NumbersOf(list, "ironData"), (Model::NumberArray{3, 2, {3.0, 0.0, 1.0, 2.0, 2.0, 0.0}}));
    EXPECT_EQ(NumbersOf(list, "ironType").rows, 3);
    EXPECT_EQ(NumbersOf(list, "ironExtraData").columns, 10);
    EXPECT_EQ(NumbersOf(list, "ironListingData").values.at(4), 2.664);
    EXPECT_EQ(Value(list, "bDataInput"), Model::ParameterValue(1.0));
    EXPECT_EQ(TextsOf(list, "tableContentTexts").values.at(8), u"1") << "the list's script laid its rows out";
    EXPECT_EQ(Lists().size(), 1u);
}

TEST_F(ListingWriter, PlacesANewListWhereTheUserClicksOnTheListLayer)
{
    RebarGroup("1");
    manager_.listLayer = kLockedLayer;
    // The queued answer holds one cursor position on the way and then the click at (5, 6), which
    // becomes the list's position.
    Host::Runtime::Get().user.Queue(Host::PointAnswer{{{4.0, 4.0, 0.0}}, API_Coord3D{5.0, 6.0, 0.0}});
    Write();

    EXPECT_TRUE(manager_.noFinalMessage) << "a new list closes without the message";
    ASSERT_EQ(host_.PointInputs().inputs.size(), 1u);
    const Host::PointInput& input = host_.PointInputs().inputs[0];
    EXPECT_EQ(input.prompt, u"Click to place List object!");
    ASSERT_EQ(input.feedback.size(), 2u);
    EXPECT_FALSE(input.feedback[1].lines.empty()) << "the list's glyph follows the cursor";
    ASSERT_EQ(Lists().size(), 1u);
    const Model::Element& list = *Lists()[0];
    EXPECT_EQ(list.head.layer, kLockedLayer);
    EXPECT_EQ(list.object.position.x, 5.0);
    EXPECT_EQ(list.object.position.y, 6.0);
    EXPECT_EQ(list.object.angle, 0.0);
    EXPECT_EQ(TextsOf(list.head.guid, "ironStringData").values.at(0), u"1");
    EXPECT_EQ(Value(list.head.guid, "bDataInput"), Model::ParameterValue(1.0));
    EXPECT_TRUE(IsLocked(kLockedLayer)) << "locked again after the placement";
}

TEST_F(ListingWriter, ACancelledClickPlacesNoList)
{
    const API_Guid rebar = RebarGroup("1").members[0]->elementGuid;
    // An answer without a point counts as a cancelled click. It raises no report, but it does
    // suppress the closing message.
    Host::Runtime::Get().user.Queue(Host::PointAnswer{});
    Write();
    EXPECT_TRUE(manager_.noFinalMessage);
    EXPECT_TRUE(Lists().empty());
    EXPECT_TRUE(Reports().empty());
    EXPECT_EQ(IdTextOf(rebar), u"1") << "the member writes stay";
}

// One way for the list to fail. The arrange function runs when the list and group "1" exist but
// before Write, so it may reach for ironGroups[0].
struct ListFailureCase {
    const char* name;
    std::function<void(Host::Application&, ListingRun&)> arrange;
    const char* message;

    // GoogleTest finds this function by the argument's type and prints the case name in its
    // messages instead of the raw bytes of the struct.
    friend void PrintTo(const ListFailureCase& c, std::ostream* out) { *out << c.name; }
};

class ListFailures : public ListingWriter, public testing::WithParamInterface<ListFailureCase> {};

TEST_P(ListFailures, AreReportedLeaveTheListAsItWasAndEndWithoutTheClosingMessage)
{
    const API_Guid list = PlaceList();
    const IronArrayByProperty& group = RebarGroup("1");
    GetParam().arrange(host_, run_);
    Write();
    // Comparing the whole vector also proves that the failure is reported once and nothing else is
    // reported with it.
    EXPECT_EQ(Reports(), std::vector<std::string>{GetParam().message});
    EXPECT_TRUE(manager_.noFinalMessage);
    EXPECT_EQ(TextsOf(list, "ironStringData").rows, 0);
    EXPECT_EQ(Value(list, "bDataInput"), Model::ParameterValue(0.0));
    EXPECT_EQ(IdTextOf(group.members[0]->elementGuid), u"1") << "the member writes stay";
    // The member writes form a single undo step even though the list was not written.
    EXPECT_EQ(host_.Undo().Steps().size(), 1u);
}

// NothingListable and OnlyConcrete end in the same message, since neither leaves a group to list.
// In NoDataValues the count 0.9 is cut to 0, so the table would have no data columns.
INSTANTIATE_TEST_SUITE_P(
    Cases, ListFailures,
    testing::Values(
        ListFailureCase{"ListPartMissing",
                        [](Host::Application& host, ListingRun&) {
                            // The placed list keeps its part, which no search for rf_list finds.
                            std::string& uniqueId = Tests::LoadedPart(host, "rf_list").uniqueId;
                            const std::string unknown =
                                "{00000000-0000-0000-0000-000000000001}-{00000000-0000-0000-0000-000000000000}";
                            // uniqueId is a reference to the loaded part's own ID. The elements
                            // must be changed before it is overwritten below, or the comparison
                            // would use the new ID and match none of them.
                            for (Model::Element& element : host.Project().elements) {
                                if (element.object.libraryPart == uniqueId)
                                    element.object.libraryPart = unknown;
                            }
                            uniqueId = unknown;
                        },
                        "Can't find 'rf_list' object!"},
        ListFailureCase{"NothingListable",
                        [](Host::Application&, ListingRun& run) { run.ironGroups[0]->properties.isListing = false; },
                        "All visible (or chosen) elements are non-listable elements!"},
        ListFailureCase{"OnlyConcrete",
                        [](Host::Application&, ListingRun& run) { run.ironGroups[0]->properties.isConcrete = true; },
                        "All visible (or chosen) elements are non-listable elements!"},
        ListFailureCase{"NoDataValues",
                        [](Host::Application&, ListingRun& run) { run.ironGroups[0]->properties.type[2] = 0.9; },
                        "Invalid rebar data!"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// No list is placed beforehand, so the run has to create one and needs the tool defaults, whose
// first request fails here.
TEST_F(ListingWriter, ANewListWithoutToolDefaultsIsReported)
{
    RebarGroup("1");
    Host::Runtime::Get().faults.FailNthCallOf("ACAPI_Element_GetDefaults", 1, APIERR_GENERAL);
    Write();
    EXPECT_EQ(Reports(), std::vector<std::string>{"Error while collecting default parameters!"});
    EXPECT_TRUE(manager_.noFinalMessage);
    EXPECT_TRUE(Lists().empty());
}

// Shows the order of the list's writes: the table first, then the script, and bDataInput last.
// When the script fails, the table stays but the mark remains 0.
TEST_F(ListingWriter, AFailingListScriptLeavesTheListWithoutItsDataMark)
{
    const API_Guid list = PlaceList();
    RebarGroup("1");
    Host::Runtime::Get().faults.FailNthCallOf("ACAPI_Goodies", 1, APIERR_GENERAL);
    Write();
    EXPECT_TRUE(manager_.noFinalMessage);
    EXPECT_TRUE(Reports().empty());
    EXPECT_EQ(TextsOf(list, "ironStringData").values.at(0), u"1") << "written before the script ran";
    EXPECT_EQ(Value(list, "bDataInput"), Model::ParameterValue(0.0));
}

TEST_F(ListingWriter, LockedLayersAreUnlockedAroundTheWritesAndLockedAgain)
{
    // The list and the member lie on different locked layers, and neither is the run's listLayer,
    // so unlocking that one layer would not be enough.
    const API_Guid list = PlaceList(kOtherLockedLayer);
    const API_Guid rebar = RebarGroup("1", {3.0}, kLockedLayer).members[0]->elementGuid;
    Write();
    EXPECT_EQ(IdTextOf(rebar), u"1");
    EXPECT_EQ(TextsOf(list, "ironStringData").values.at(0), u"1") << "the list's own layer was unlocked";
    EXPECT_FALSE(manager_.noFinalMessage);
    EXPECT_TRUE(IsLocked(kLockedLayer));
    EXPECT_TRUE(IsLocked(kOtherLockedLayer));
}

TEST_F(ListingWriter, AListChangeTheHostRefusesEndsWithoutTheClosingMessage)
{
    PlaceList();
    RebarGroup("1");
    Host::Runtime::Get().faults.FailNthCallOf("ACAPI_Element_ChangeParameters", 1, APIERR_REFUSEDCMD);
    Write();
    // The refusal is visible in this flag; Write itself still expects a true result.
    EXPECT_TRUE(manager_.noFinalMessage);
}

TEST_F(ListingWriter, AMemberWhoseValuesCannotAllBeWrittenKeepsItsOldOnes)
{
    const API_Guid rebar = RebarGroup("1").members[0]->elementGuid;
    // Clearing also restarts the call counts, so the resizes made while placing the objects do not
    // use up the first call that is meant to fail.
    Host::Runtime::Get().faults.Clear();
    Host::Runtime::Get().faults.FailNthCallOf("BMReallocHandle", 1, APIERR_GENERAL);  // its ironType
    Write();
    // The element ID and the parameter must both stay A0: one failed resize holds back the whole
    // member, not just the value it belonged to.
    EXPECT_EQ(IdTextOf(rebar), u"A0");
    EXPECT_EQ(Value(rebar, "strIronID"), Model::ParameterValue(u"A0"));
}

TEST_F(ListingWriter, ATableThatCannotBeWrittenWholeLeavesTheListAsItWas)
{
    const API_Guid list = PlaceList();
    RebarGroup("1");
    auto& faults = Host::Runtime::Get().faults;
    faults.Clear();
    // A first, undisturbed run counts the resizes. If it made five, the fifth call of the second
    // run is made to fail, so the test needs no fixed number that would change with the table's
    // layout.
    Write();
    const int resizes = faults.CallsOf("BMReallocHandle");
    // Undoing returns the members and the list to their first state, so the second run makes the
    // same calls and an empty table can be told from one left over.
    ASSERT_TRUE(host_.Undo().Undo(host_.Project()));
    // Reset so that the flag checked below can come from the second run alone.
    manager_.noFinalMessage = false;
    faults.Clear();
    faults.FailNthCallOf("BMReallocHandle", resizes, APIERR_GENERAL);  // the list's last array
    Write();
    EXPECT_TRUE(manager_.noFinalMessage);
    EXPECT_TRUE(Reports().empty());
    EXPECT_EQ(TextsOf(list, "ironStringData").rows, 0) << "no part of the table goes to the list";
    EXPECT_EQ(Value(list, "bDataInput"), Model::ParameterValue(0.0));
}

TEST_F(ListingWriter, WithoutPlacementNoMemberChangesAndAnExistingListIsStillFilled)
{
    const API_Guid list = PlaceList();
    const API_Guid rebar = RebarGroup("1").members[0]->elementGuid;
    // This switch stops the member writes and the placing of a new list, but not the filling of a
    // list that exists. The two halves of the test check these in turn.
    manager_.withoutPlacement = true;
    Write();
    EXPECT_EQ(IdTextOf(rebar), u"A0");
    EXPECT_EQ(Value(rebar, "strIronID"), Model::ParameterValue(u"A0"));
    EXPECT_EQ(TextsOf(list, "ironStringData").values.at(0), u"1");
    EXPECT_EQ(Value(list, "bDataInput"), Model::ParameterValue(1.0));

    // With no list to fill, the second run must end without asking for a point.
    manager_.listGuid = APINULLGuid;
    Write();
    EXPECT_TRUE(host_.PointInputs().inputs.empty()) << "no new list is placed";
    EXPECT_TRUE(manager_.noFinalMessage);
}

TEST_F(ListingWriter, ARunThatPlacesNoListStillFillsTheListItMetWithItsIndividualRows)
{
    const API_Guid list = PlaceList();
    const API_Guid rebar = RebarGroup("1").members[0]->elementGuid;
    RunAsComplexCommand();
    // The prefix reaches the member's strIronID, giving "E1 - 1", while the list's row keeps the
    // plain "1".
    Write("E1");
    EXPECT_EQ(Value(rebar, "strIronID"), Model::ParameterValue(u"E1 - 1"));
    const Model::TextArray rows = TextsOf(list, "ironStringData");
    EXPECT_EQ(rows.rows, 1);
    EXPECT_EQ(rows.values.at(0), u"1") << "the group's ID without the prefix";
    EXPECT_EQ(Value(list, "bDataInput"), Model::ParameterValue(1.0));
    EXPECT_TRUE(Reports().empty());
}

TEST_F(ListingWriter, AComplexCommandThatMetNoListLeavesTheListAlone)
{
    IronArrayByProperty& unlisted = RebarGroup("1");
    // With a list to fill, a count of 0 would leave the table without data columns, as in the
    // NoDataValues case. Here there is no list, so the run must stay quiet and still write the
    // member.
    unlisted.properties.type[2] = 0.0;
    RunAsComplexCommand();
    Write("E1");
    EXPECT_TRUE(Reports().empty()) << "no list is written, so its data width does not matter";
    EXPECT_EQ(Value(unlisted.members[0]->elementGuid, "strIronID"), Model::ParameterValue(u"E1 - 1"));
    EXPECT_TRUE(Lists().empty());
}

TEST_F(ListingWriter, ACrowningsMembersKeepTheirOwnTypeAndData)
{
    IronArrayByProperty& group = RebarGroup("1", {10.0, 1.0, 1.0});
    group.properties.quality = "B550";
    const API_Guid member = group.members[0]->elementGuid;
    // Gives the placed object data that differs from the group's {10, 1, 1}, so that overwriting
    // it would show.
    project_.Element(member).object.parameters.push_back({"ironData", Model::NumberArray{1, 3, {10.0, 20.0, 30.0}}});
    RunAsComplexCommand();
    manager_.kind = ComplexElementKind::Crowning;
    Write("K1");
    EXPECT_EQ(NumbersOf(member, "ironData"), (Model::NumberArray{1, 3, {10.0, 20.0, 30.0}}));
    // The group's type has 3.0 in third place, for its three data values. Reading 1.0 there shows
    // that the group's type was not written.
    EXPECT_EQ(NumbersOf(member, "ironType"), (Model::NumberArray{1, 4, {1.0, 1.0, 1.0, 12.0}})) << "the part's own";
    EXPECT_EQ(Value(member, "strIronID"), Model::ParameterValue(u"K1 - 1"));
    EXPECT_EQ(Value(member, "strIronQuality"), Model::ParameterValue(u"B550"));
    EXPECT_EQ(IdTextOf(member), u"1");
}

TEST_F(ListingWriter, TheUndoStepHoldsEveryWriteAndUndoingItRestoresThem)
{
    const API_Guid list = PlaceList();
    const API_Guid first = RebarGroup("1").members[0]->elementGuid;
    const API_Guid second = RebarGroup("2", {1.0, 2.0}).members[0]->elementGuid;
    Write();
    ASSERT_EQ(host_.Undo().Steps().size(), 1u);
    EXPECT_EQ(host_.Undo().Steps()[0].name, u"[quarn] Reinforcement");
    EXPECT_TRUE(Host::Runtime::Get().journal.TextsOf("model").empty()) << "nothing changed outside the step";

    // One undo must bring back the parameters and element IDs of both members as well as the
    // list's table and mark, which it can do because they share the step.
    ASSERT_TRUE(host_.Undo().Undo(host_.Project()));
    for (const API_Guid& rebar : {first, second}) {
        EXPECT_EQ(Value(rebar, "strIronID"), Model::ParameterValue(u"A0"));
        EXPECT_EQ(IdTextOf(rebar), u"A0");
    }
    EXPECT_EQ(TextsOf(list, "ironStringData").rows, 0);
    EXPECT_EQ(Value(list, "bDataInput"), Model::ParameterValue(0.0));
}

TEST_F(ListingWriter, AMemberThatCannotBeReadIsPassedOver)
{
    IronArrayByProperty& group = RebarGroup("1");
    // The new GUID belongs to no element in the project, so reading this member fails. The member
    // after it must still be written.
    group.members[0]->elementGuid = Model::NewGuid();
    const API_Guid other = AddRebar(&group, {3.0}).elementGuid;
    RunAsComplexCommand();
    Write();
    EXPECT_EQ(IdTextOf(other), u"1");
}

TEST_F(ListingWriter, ShowsOneProgressStepPerGroupAndClosesTheWindow)
{
    ASSERT_EQ(Tests::OpenProgressWindow(u"Optimization", 10), NoError);
    PlaceList();
    RebarGroup("1");
    RebarGroup("2");
    BeamGroup("B1", {"B1 - 1"});
    Write();
    const Host::ProgressWindow& window = host_.Progress().windows.at(0);
    ASSERT_EQ(window.phases.size(), 1u);
    EXPECT_EQ(window.phases[0].title, u"Rewriting data");
    // Two individual groups and one complex group make three steps. The values 0, 1, 2 are set as
    // each group begins, so the count does not reach the maximum before the window closes.
    EXPECT_EQ(window.phases[0].maximum, 3);
    EXPECT_FALSE(window.phases[0].showPercent);
    EXPECT_EQ(window.phases[0].values, (std::vector<Int32>{0, 1, 2}));
    EXPECT_FALSE(window.open);
}

TEST_F(ListingWriter, MoreThan200GroupsShowTheirPercentage)
{
    // Tests both sides of the limit: 200 groups show no percentage, 201 do.
    for (const int groups : {200, 201}) {
        ASSERT_EQ(Tests::OpenProgressWindow(u"Optimization", 10), NoError);
        run_.ironGroups.clear();
        for (int k = 0; k < groups; ++k) {
            IronProperties& record = run_.NewIronRecord();
            record.elementGuid = Model::NewGuid();  // no such object: passed over
            Tests::StartGroup(run_, record, std::to_string(k));
        }
        // Keeps the run from asking for a new list. The silent flag stays off, unlike in
        // RunAsComplexCommand, because a silent run would show no phase to check.
        manager_.placeList = false;
        Write();
        const Host::ProgressPhase& phase = host_.Progress().windows.back().phases.at(0);
        EXPECT_EQ(phase.maximum, groups);
        EXPECT_EQ(phase.showPercent, groups > 200);
    }
}

TEST_F(ListingWriter, ASilentRunShowsNoProgress)
{
    ASSERT_EQ(Tests::OpenProgressWindow(u"Create", 1), NoError);
    RebarGroup("1");
    RunAsComplexCommand();
    Write("E1");
    // A silent run adds no phase and also leaves the window open, whereas the other runs close it.
    EXPECT_TRUE(host_.Progress().windows.at(0).phases.empty());
    EXPECT_TRUE(host_.Progress().windows.at(0).open);
}

}  // namespace
