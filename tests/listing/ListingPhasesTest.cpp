/*
 * Runs the phases of a listing run on prepared groups: merging repeated IDs, sorting, compressing
 * equal groups into one, and numbering. The phases work in place on the group lists of a
 * ListingRun, and what one leaves is the input of the next, so the order of the calls shapes the
 * result. The fixture opens the host's progress window first, because the titled phases report
 * their steps there and ask whether the user cancels. Cancelled phases return false and leave the
 * groups half-way, and the last tests state exactly how.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GroupBuilder.hpp"
#include "HostApp/Application.hpp"
#include "LinkedAddOn.hpp"
#include "ProgressWindowOpening.hpp"
#include "listing/PlacementManager.hpp"

namespace {

using Ids = std::vector<std::string>;
using Tests::AddGroup;
using Tests::IdsOf;
using Tests::Item;

// A listing run under the host's progress window, as a cutting-list run has it.
class ListingPhases : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host_.Load(std::make_unique<Tests::LinkedAddOn>()));
        // The window has to be open before a phase runs, since the tests read the reported steps
        // from it.
        ASSERT_EQ(Tests::OpenProgressWindow(u"Optimization", 10), NoError);
    }

    // The host keeps a window's record after closing it, so the steps can still be read after a
    // cancel. If none was opened, at() throws.
    const Host::ProgressWindow& Window() { return host_.Progress().windows.at(0); }

    Host::Application host_;
    ListingRun run_;
    PlacementManager manager_;
};

TEST_F(ListingPhases, EqualGroupsUnderThreeIdsEndAsOneGroupWithTheSums)
{
    // Keeps the record pointers, which are still needed after compressing has removed two of the
    // three groups.
    IronProperties* members[3];
    const std::string ids[3] = {"3", "1", "2"};
    for (int k = 0; k < 3; ++k) {
        // n is 1, 2 and 3 for the IDs 3, 1 and 2, so each sum or kept value shows which group it
        // came from.
        const double n = k + 1.0;
        members[k] = AddGroup(run_, {.id = ids[k], .listing = {n, 10.0 * n, 20.0 * n, n, 2.0 * n}}).members[0];
    }
    EXPECT_TRUE(manager_.MergeIronIDs(run_.ironGroups));
    EXPECT_TRUE(manager_.SortIronGroups(run_.ironGroups));
    EXPECT_TRUE(manager_.CompressIronGroups(run_.ironGroups));

    ASSERT_EQ(IdsOf(run_.ironGroups), Ids{"1"});
    const IronArrayByProperty& group = *run_.ironGroups[0];
    // Sorting puts ID 1 first, so it receives 2 and then 3; the members follow in that order.
    EXPECT_EQ(group.members, (std::vector<IronProperties*>{members[1], members[2], members[0]}));
    // Value 0 is 2 + 3 + 1 = 6 and value 4 is 4 + 6 + 2 = 12, while 20 and 40 are those of ID 1,
    // where n is 2.
    EXPECT_EQ(group.properties.listing, (std::array<double, 5>{6.0, 20.0, 40.0, 6.0, 12.0}))
        << "values 0, 3 and 4 add up; 1 and 2 stay those of the receiving group";
}

// C goes into A and D into B, each into the earliest group with equal data, and the remaining
// groups keep their order.
TEST_F(ListingPhases, CompressJoinsEachGroupIntoTheFirstEqualOne)
{
    AddGroup(run_, {.id = "A", .data = {1.0}});
    AddGroup(run_, {.id = "B", .data = {2.0}});
    AddGroup(run_, {.id = "C", .data = {1.0}});
    AddGroup(run_, {.id = "D", .data = {2.0}});
    AddGroup(run_, {.id = "E", .data = {3.0}});
    EXPECT_TRUE(manager_.CompressIronGroups(run_.ironGroups));
    EXPECT_EQ(IdsOf(run_.ironGroups), (Ids{"A", "B", "E"}));
    EXPECT_EQ(run_.ironGroups[0]->members.size(), 2u);
    EXPECT_EQ(run_.ironGroups[1]->members.size(), 2u);
}

// With the length filter on one record only, equality is not transitive: a filtered F1 equals N1 (no
// filter, the same extra value 0), N1 equals every other unfiltered group, but F1 equals none of them.
// A group merged away is neither merged again nor merged into; no member is lost or taken twice.
TEST_F(ListingPhases, CompressMergesEachGroupOnceWhenEqualityIsNotTransitive)
{
    struct Group {
        const char* id;
        bool filtered;
        double extra0;
        std::vector<double> data = {100.0};
    };
    const struct {
        const char* name;
        std::vector<Group> groups;
        Ids after;
        // In the first case F1 takes N1, so N3 finds N1 gone and stays alone: positions 0, 2, 1,
        // 3. In the second, N5 equals N1 but finds it already merged away, and so stays a group.
        std::vector<std::size_t> members;  // of each group after, by the groups' positions before
    } cases[] = {
        {"AMergedGroupIsNotMergedAgain",
         {{"F1", true, 1.0}, {"N3", false, 3.0}, {"N1", false, 1.0}, {"U", false, 0.0, {7.0}}},
         {"F1", "N3", "U"},
         {0, 2, 1, 3}},
        {"NothingIsMergedIntoAMergedGroup",
         {{"F1", true, 1.0}, {"F2", true, 2.0}, {"N1", false, 1.0}, {"U", false, 0.0, {7.0}}, {"N5", false, 5.0}},
         {"F1", "F2", "U", "N5"},
         {0, 2, 1, 3, 4}},
    };
    for (const auto& c : cases) {
        ListingRun run;
        std::vector<IronProperties*> records;
        for (const Group& group : c.groups) {
            // Item has no setting for the length filter, so it is set on the group's properties
            // afterwards and before compressing.
            IronArrayByProperty& added = AddGroup(run, {.id = group.id, .data = group.data, .extra0 = group.extra0});
            added.properties.filterLength = group.filtered;
            records.push_back(added.members.front());
        }
        EXPECT_TRUE(manager_.CompressIronGroups(run.ironGroups)) << c.name;
        EXPECT_EQ(IdsOf(run.ironGroups), c.after) << c.name;
        // The members of all remaining groups in one list, so a lost, doubled or misplaced record
        // shows in a single comparison.
        std::vector<IronProperties*> members;
        for (const auto& group : run.ironGroups)
            members.insert(members.end(), group->members.begin(), group->members.end());
        std::vector<IronProperties*> expected;
        for (const std::size_t position : c.members)
            expected.push_back(records[position]);
        EXPECT_EQ(members, expected) << c.name << ": every member once, F1 taking N1";
    }
}

struct ListedCase {
    const char* name;
    bool receivingListed;
    bool mergedListed;
    bool listedAfter;

    friend void PrintTo(const ListedCase& testCase, std::ostream* out) { *out << testCase.name; }
};

// Uses WithParamInterface because ListingPhases already brings testing::Test as a base, and
// TestWithParam would bring a second one.
class CompressListedFlag : public ListingPhases, public testing::WithParamInterface<ListedCase> {};

// The two groups differ only in ID and listed flag. That they join at all shows that the flag does
// not keep groups apart.
TEST_P(CompressListedFlag, AReceivingGroupIsListedWhenEitherWas)
{
    AddGroup(run_, {.id = "1", .listed = GetParam().receivingListed});
    AddGroup(run_, {.id = "2", .listed = GetParam().mergedListed});
    EXPECT_TRUE(manager_.CompressIronGroups(run_.ironGroups));
    ASSERT_EQ(run_.ironGroups.size(), 1u);
    EXPECT_EQ(run_.ironGroups[0]->properties.isListing, GetParam().listedAfter);
}

// The case names become part of the test names, so they may contain only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, CompressListedFlag,
                         testing::Values(ListedCase{"BothListed", true, true, true},
                                         ListedCase{"ListedIntoUnlisted", false, true, true},
                                         ListedCase{"UnlistedIntoListed", true, false, true},
                                         ListedCase{"NeitherListed", false, false, false}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(ListingPhases, ComplexGroupsJoinOnlyWithEqualRecordsAndTheSameID)
{
    // Builds a record of a single row. The type and data are the same each time, so the ID alone
    // can keep two groups apart.
    const auto addGroup = [this](const char* id, double firstListingValue) {
        ComplexIronProperties& record = run_.NewComplexRecord();
        record.rows = record.listingRows = 1;
        record.type = {{1.0, 12.0, 1.0, 0.0}};
        record.data = {{100.0}};
        // The outer list holds the five listing values, each with one entry per row.
        record.listing = {{{firstListingValue}, {0.0}, {0.0}, {1.0}, {1.0}}};
        Tests::StartGroup(run_, record, id);
    };
    addGroup("B1", 1.0);
    addGroup("B2", 2.0);
    addGroup("B1", 4.0);
    EXPECT_TRUE(manager_.CompressComplexGroups(run_.complexGroups));
    // B2 has an equal type and equal data but stays alone because of its ID. The two B1 groups
    // join although their first listing values differ.
    ASSERT_EQ(IdsOf(run_.complexGroups), (Ids{"B1", "B2"}));
    EXPECT_EQ(run_.complexGroups[0]->members.size(), 2u);
    // The first value adds up to 1 + 4 = 5 and the fourth, below, to 1 + 1 = 2, as with the
    // individual groups.
    EXPECT_EQ((*run_.complexGroups[0]->properties->listing)[0], std::vector<double>{5.0});
    EXPECT_EQ((*run_.complexGroups[0]->properties->listing)[3], std::vector<double>{2.0});
}

// Concrete groups get 0 and do not move the counter, so the second group that is not concrete gets
// 2 although it stands fourth. The IDs held before are overwritten.
TEST_F(ListingPhases, NumberingCountsOnlyTheGroupsThatAreNotConcrete)
{
    for (const bool concrete : {true, false, true, false})
        AddGroup(run_, {.id = "X", .concrete = concrete});
    EXPECT_TRUE(manager_.NumberIronGroups(run_.ironGroups));
    EXPECT_EQ(IdsOf(run_.ironGroups), (Ids{"0", "1", "0", "2"}));
}

struct DataOrderCase {
    const char* name;
    std::vector<Item> before;
    Ids after;

    friend void PrintTo(const DataOrderCase& testCase, std::ostream* out) { *out << testCase.name; }
};

class SortIronGroupsByData : public ListingPhases, public testing::WithParamInterface<DataOrderCase> {};

// Compares the data value by value with a small tolerance, and only a tie in all of them lets
// extra[0] decide.
TEST_P(SortIronGroupsByData, OrdersByDataThenByExtraValueZero)
{
    for (const Item& item : GetParam().before)
        AddGroup(run_, item);
    EXPECT_TRUE(manager_.SortIronGroupsByData(run_.ironGroups));
    EXPECT_EQ(IdsOf(run_.ironGroups), GetParam().after);
    EXPECT_TRUE(Window().phases.empty()) << "sorting by data shows no progress";
}

// 1.0 and 1.000001 count as a tie, so the extra values 5 and 3 put short first, where an exact
// comparison would put long first. Differences of 0.000004 are ties as well and must not cause an
// exchange, whichever value stands first. With lists of unequal length, 9.0 has no partner and is
// ignored, so again the extra value decides.
INSTANTIATE_TEST_SUITE_P(Cases, SortIronGroupsByData,
                         testing::Values(DataOrderCase{"FirstValueDecides",
                                                       {{.id = "two", .data = {2.0}}, {.id = "one", .data = {1.0}}},
                                                       {"one", "two"}},
                                         DataOrderCase{"LaterValueDecides",
                                                       {{.id = "b", .data = {1.0, 5.0}},
                                                        {.id = "a", .data = {1.0, 4.0}},
                                                        {.id = "c", .data = {1.0, 6.0}}},
                                                       {"a", "b", "c"}},
                                         DataOrderCase{"TieWithinTheToleranceGoesByExtraZero",
                                                       {{.id = "long", .data = {1.0}, .extra0 = 5.0},
                                                        {.id = "short", .data = {1.000001}, .extra0 = 3.0}},
                                                       {"short", "long"}},
                                         DataOrderCase{"AFullTieKeepsTheOrder",
                                                       {{.id = "first", .data = {1.0}, .extra0 = 3.0},
                                                        {.id = "second", .data = {1.0}, .extra0 = 3.000001}},
                                                       {"first", "second"}},
                                         DataOrderCase{"ATieWithTheLargerValueFirstKeepsTheOrder",
                                                       {{.id = "larger", .data = {1.000004}, .extra0 = 3.0},
                                                        {.id = "smaller", .data = {1.0}, .extra0 = 3.0}},
                                                       {"larger", "smaller"}},
                                         DataOrderCase{"ATieWithTheLargerExtraZeroFirstKeepsTheOrder",
                                                       {{.id = "larger", .data = {1.0}, .extra0 = 3.000004},
                                                        {.id = "smaller", .data = {1.0}, .extra0 = 3.0}},
                                                       {"larger", "smaller"}},
                                         DataOrderCase{"OnlyTheValuesBothGroupsHoldCompare",
                                                       {{.id = "longer", .data = {1.0, 9.0}, .extra0 = 2.0},
                                                        {.id = "shorter", .data = {1.0}, .extra0 = 1.0}},
                                                       {"shorter", "longer"}}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(ListingPhases, EachTitledPhaseShowsItsStepsInTheProgressWindow)
{
    // AddGroups gives each group different data, here 0, 1 and 2, so compressing joins nothing and
    // its steps are easy to count.
    Tests::AddGroups(run_, {"C", "B", "A"});
    EXPECT_TRUE(manager_.MergeIronIDs(run_.ironGroups));
    EXPECT_TRUE(manager_.SortIronGroups(run_.ironGroups));
    EXPECT_TRUE(manager_.CompressIronGroups(run_.ironGroups));
    const auto& phases = Window().phases;
    ASSERT_EQ(phases.size(), 3u);
    EXPECT_EQ(phases[0].title, u"Merging ID's (individual)");
    EXPECT_EQ(phases[1].title, u"Sorting (individual)");
    EXPECT_EQ(phases[2].title, u"Compressing (individual)");
    for (const auto& phase : phases)
        EXPECT_EQ(phase.maximum, 3);
    // Merging and compressing have no step for the last group, as nothing follows it to compare
    // with: three groups make two steps.
    EXPECT_EQ(phases[0].values, (std::vector<Int32>{1, 2}));
    // Sorting counts passes. C, B, A becomes B, A, C, then A, B, C, and a third pass finds nothing
    // left to exchange.
    EXPECT_EQ(phases[1].values, (std::vector<Int32>{1, 2, 3}));
    EXPECT_EQ(phases[2].values, (std::vector<Int32>{1, 2}));
    // The user is asked once a step: 2 + 3 + 2 = 7.
    EXPECT_EQ(host_.Progress().cancelQueries, 7);
    // Finishing a phase leaves the window open for the next one; only a cancel closes it.
    EXPECT_TRUE(host_.Progress().AnyOpen());
}

TEST_F(ListingPhases, ASilentRunShowsNothing)
{
    manager_.silent = true;
    // A cancel is waiting, so a phase that asked the host in spite of the silent setting would
    // return false.
    Host::Runtime::Get().user.progressCancel = Host::ProgressCancel{1, std::nullopt, 0};
    Tests::AddGroups(run_, {"B", "A", "A"});
    EXPECT_TRUE(manager_.MergeIronIDs(run_.ironGroups));
    EXPECT_TRUE(manager_.SortIronGroups(run_.ironGroups));
    EXPECT_TRUE(manager_.CompressIronGroups(run_.ironGroups));
    EXPECT_TRUE(Window().phases.empty());
    EXPECT_EQ(host_.Progress().cancelQueries, 0);
}

// With fewer than two groups a phase returns true before it reports a step or asks for a cancel,
// which is why the waiting cancel has no effect.
TEST_F(ListingPhases, OneGroupOrNoneIsDoneAtOnce)
{
    Host::Runtime::Get().user.progressCancel = Host::ProgressCancel{1, std::nullopt, 0};
    // The list is still empty here; the calls further down run with one group.
    EXPECT_TRUE(manager_.SortIronGroups(run_.ironGroups));
    Tests::AddGroups(run_, {"A"});
    EXPECT_TRUE(manager_.MergeIronIDs(run_.ironGroups));
    EXPECT_TRUE(manager_.SortIronGroups(run_.ironGroups));
    EXPECT_TRUE(manager_.CompressIronGroups(run_.ironGroups));
    EXPECT_EQ(IdsOf(run_.ironGroups), Ids{"A"});
    EXPECT_TRUE(Window().phases.empty());
}

struct CancelCase {
    const char* name;
    std::u16string phaseTitle;
    // The step at which the user cancels, counted within the phase of that title.
    Int32 atValue;
    // Wraps the call, so that one test body can run whichever phase the case names.
    std::function<bool(const PlacementManager&, ListingRun&)> phase;
    Ids idsAfter;

    friend void PrintTo(const CancelCase& testCase, std::ostream* out) { *out << testCase.name; }
};

class CancelInAPhase : public ListingPhases, public testing::WithParamInterface<CancelCase> {};

TEST_P(CancelInAPhase, ClosesTheWindowAndLeavesTheGroupsAsTheyStand)
{
    const CancelCase& c = GetParam();
    Host::Runtime::Get().user.progressCancel = Host::ProgressCancel{std::nullopt, c.phaseTitle, c.atValue};
    // Equal data and a repeated ID give each of the three phases something to do.
    AddGroup(run_, {.id = "B", .data = {1.0}});
    AddGroup(run_, {.id = "B", .data = {1.0}});
    AddGroup(run_, {.id = "A", .data = {1.0}});
    EXPECT_FALSE(c.phase(manager_, run_));
    EXPECT_FALSE(host_.Progress().AnyOpen());
    // The step that was cancelled is the last one shown, so the phase stopped there and reported
    // nothing more.
    EXPECT_EQ(Window().phases.back().values.back(), c.atValue);
    EXPECT_EQ(IdsOf(run_.ironGroups), c.idsAfter);
}

// A step is reported before its work is done. Merging cancelled at 1 has renamed nothing, while at
// 2 the first step has already turned the second B into 1. Sorting cancelled at 2 has finished one
// pass, which moved A one place forward: B, A, B. Compressing cancelled at 2 still has all its
// groups, because they are removed only after the last step.
INSTANTIATE_TEST_SUITE_P(
    Cases, CancelInAPhase,
    testing::Values(CancelCase{"Merging",
                               u"Merging ID's (individual)",
                               1,
                               [](const auto& m, auto& run) { return m.MergeIronIDs(run.ironGroups); },
                               {"B", "B", "A"}},
                    CancelCase{"MergingAfterTheFirstStep",
                               u"Merging ID's (individual)",
                               2,
                               [](const auto& m, auto& run) { return m.MergeIronIDs(run.ironGroups); },
                               {"B", "1", "A"}},
                    CancelCase{"Sorting",
                               u"Sorting (individual)",
                               2,
                               [](const auto& m, auto& run) { return m.SortIronGroups(run.ironGroups); },
                               {"B", "A", "B"}},
                    CancelCase{"Compressing",
                               u"Compressing (individual)",
                               2,
                               [](const auto& m, auto& run) { return m.CompressIronGroups(run.ironGroups); },
                               {"B", "B", "A"}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// Taking members and removing emptied groups are separate stages. The first step puts the records
// of 2 and 3 into group 1, and the cancel at the second step comes before the removal, so all
// three groups are still there.
TEST_F(ListingPhases, ACompressCancelledBeforeRemovingKeepsTheTakenMembersInBothGroups)
{
    Host::Runtime::Get().user.progressCancel = Host::ProgressCancel{std::nullopt, u"Compressing (individual)", 2};
    for (const char* id : {"1", "2", "3"})
        AddGroup(run_, {.id = id});
    EXPECT_FALSE(manager_.CompressIronGroups(run_.ironGroups));
    ASSERT_EQ(run_.ironGroups.size(), 3u);
    EXPECT_EQ(run_.ironGroups[0]->members.size(), 3u);
    // The same record is now listed by two groups. Groups therefore must not own their members,
    // and after a cancel the member counts of all groups may add up to more than the number of
    // records.
    EXPECT_EQ(run_.ironGroups[1]->members.front(), run_.ironGroups[0]->members[1])
        << "the run frees each record once, whichever groups list it";
}

}  // namespace
