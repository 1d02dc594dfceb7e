/*
 * Builds the table of a cutting list from finished groups in memory, without a host, and checks
 * each of its flat arrays. A test fills a ListingRun with individual groups and, through
 * AddComplexGroup, with beams given row by row, then hands both collections to
 * BuildCuttingListTable. In the result every row has two strings, four type values, ten extra
 * values, five listing values and as many data values as the widest row. The tests settle which
 * rows are listed, how repeated IDs fold together and how incomplete records are read.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "GroupBuilder.hpp"
#include "listing/CuttingListTable.hpp"

namespace {

using Tests::AddGroup;
using Tests::Item;
using Texts = std::vector<std::string>;
using Values = std::vector<double>;

// One member row of a complex record.
struct MemberRow {
    std::string id;
    double kind = 1.0;  // type value 0; 90 leaves the row out
    // Goes into type value 2 and may differ from the number of values in data, which lets a test
    // claim more than the record holds.
    double dataCount = 1.0;
    std::vector<double> data;
    std::array<double, 5> listing{};
};

// Turns rows written one by one into the arrays of a complex record and starts a group with it.
// Each optional array must be created before the loop, as the loop writes through all of them.
ComplexIronArrayByProperty& AddComplexGroup(ListingRun& run, const std::string& id, const std::vector<MemberRow>& rows,
                                            bool listed = true)
{
    ComplexIronProperties& record = run.NewComplexRecord();
    record.rows = record.listingRows = static_cast<Int32>(rows.size());
    record.isListing = listed;
    record.type.emplace();
    record.data.emplace();
    record.extra.emplace();
    record.listing.emplace();
    record.ids.emplace();
    record.qualities.emplace();
    for (const MemberRow& row : rows) {
        record.type->insert(record.type->end(), {row.kind, 1.0, row.dataCount, 12.0});
        // The rows are laid end to end with no mark between them, so the rows of one group are
        // given equally many values, with zeros filling the short ones.
        record.data->insert(record.data->end(), row.data.begin(), row.data.end());
        record.extra->insert(record.extra->end(), 10, row.kind);
        // Unlike the other arrays, the listing is kept by column: five vectors with one value per
        // row in each.
        for (std::size_t k = 0; k < 5; ++k)
            (*record.listing)[k].push_back(row.listing[k]);
        record.ids->push_back(row.id);
        record.qualities->push_back("B500 " + row.id);
    }
    return Tests::StartGroup(run, record, id);
}

Texts IdsOf(const CuttingListTable& table)
{
    Texts ids;
    // Every row has two strings, the ID and then the quality, so the IDs are at the even places.
    for (std::size_t k = 0; k < table.strings.size(); k += 2)
        ids.push_back(table.strings[k]);
    return ids;
}

TEST(CuttingListTable, ListsTheListedIndividualGroupsThatAreNotConcrete)
{
    ListingRun run;
    // Groups 0 and 2 drop out, one for being concrete and the other for being unlisted. The width
    // of 2 comes from this group, and the row of group 3 is padded to it.
    AddGroup(run, {.id = "1", .data = {1.5, 2.5}});
    AddGroup(run, {.id = "0", .data = {0.3}, .concrete = true});
    AddGroup(run, {.id = "2", .data = {9.0}, .listed = false});
    AddGroup(run, {.id = "3", .data = {4.0}, .listing = {2.0, 4.0, 0.9, 8.0, 7.2}});
    run.ironGroups[0]->properties.quality = "B500B";

    const CuttingListTable table = BuildCuttingListTable(run.ironGroups, nullptr);
    ASSERT_EQ(table.rows, 2);
    EXPECT_EQ(table.strings, (Texts{"1", "B500B", "3", ""}));
    EXPECT_EQ(table.dataWidth, 2);
    EXPECT_EQ(table.data, (Values{1.5, 2.5, 4.0, 0.0})) << "padded with zeros to the widest";
    EXPECT_EQ(table.type, (Values{0.0, 0.0, 2.0, 0.0, 0.0, 0.0, 1.0, 0.0}));
    EXPECT_EQ(table.extra.size(), 20u);
    EXPECT_EQ(table.listing, (Values{1.0, 0.0, 0.0, 1.0, 1.0, 2.0, 4.0, 0.9, 8.0, 7.2}));
}

TEST(CuttingListTable, CountsTruncatedDataValuesAndFindsNoWidthWithoutThem)
{
    ListingRun run;
    IronArrayByProperty& group = AddGroup(run, {.id = "1", .data = {1.0, 2.0, 3.0}});
    // The count is cut, not rounded: 2.7 gives two of the three values. Further down 0.9 gives
    // none, yet the row itself stays in the list.
    group.properties.type[2] = 2.7;
    EXPECT_EQ(BuildCuttingListTable(run.ironGroups, nullptr).data, (Values{1.0, 2.0}));

    group.properties.type[2] = 0.9;
    const CuttingListTable table = BuildCuttingListTable(run.ironGroups, nullptr);
    EXPECT_EQ(table.rows, 1);
    EXPECT_EQ(table.dataWidth, 0);
}

TEST(CuttingListTable, LeavesOutType90RowsAndFoldsRepeatedIds)
{
    ListingRun run;
    // Z is left out for its type 90, and "a" folds into "A" because IDs are compared without
    // regard to case. Z's three values would widen the list to 3, and their odd numbers would show
    // if the data were read from the wrong row.
    AddComplexGroup(
        run, "1",
        {{.id = "Z", .kind = 90.0, .dataCount = 3.0, .data = {91.0, 92.0, 93.0}, .listing = {9, 9, 9, 9, 9}},
         {.id = "A", .dataCount = 2.0, .data = {1.0, 2.0, 0.0}, .listing = {1, 10, 20, 3, 4}},
         {.id = "a", .dataCount = 2.0, .data = {5.0, 6.0, 0.0}, .listing = {2, 11, 21, 5, 6}},
         {.id = "B", .dataCount = 1.0, .data = {7.0, 0.0, 0.0}, .listing = {1, 12, 22, 1, 1}}});

    const CuttingListTable table = BuildCuttingListTable(run.ironGroups, &run.complexGroups);
    ASSERT_EQ(IdsOf(table), (Texts{"A", "B"}));
    EXPECT_EQ(table.strings[1], "B500 A");
    // Traced for A: 1 + 2 = 3, 3 + 5 = 8 and 4 + 6 = 10, while 11 and 21 are taken from the later
    // row.
    EXPECT_EQ(table.listing, (Values{3, 11, 21, 8, 10, 1, 12, 22, 1, 1}))
        << "the folded row adds values 0, 3 and 4 and passes on 1 and 2";
    EXPECT_EQ(table.dataWidth, 2) << "the type-90 row does not widen the list";
    EXPECT_EQ(table.data, (Values{1.0, 2.0, 7.0, 0.0})) << "the data skip the left-out and the folded rows";
}

TEST(CuttingListTable, ComplexRowsFollowTheIndividualOnesGroupByGroup)
{
    ListingRun run;
    // Stays first although its ID is the highest, since the table keeps the order of the groups it
    // is given and does not sort.
    AddGroup(run, {.id = "4", .data = {1.0}});
    AddComplexGroup(run, "1", {{.id = "1 - 1", .data = {2.0}}, {.id = "1 - 2", .data = {3.0}}});
    AddComplexGroup(run, "2", {{.id = "2 - 1", .data = {4.0}}}, false);
    AddComplexGroup(run, "3", {{.id = "3 - 1", .data = {5.0}}});
    const CuttingListTable table = BuildCuttingListTable(run.ironGroups, &run.complexGroups);
    EXPECT_EQ(IdsOf(table), (Texts{"4", "1 - 1", "1 - 2", "3 - 1"}));
    EXPECT_EQ(table.data, (Values{1.0, 2.0, 3.0, 5.0}));
}

TEST(CuttingListTable, AFoldedRowWithoutAListRowOfItsGroupIsDropped)
{
    ListingRun run;
    AddComplexGroup(run, "1", {{.id = "A", .data = {1.0}, .listing = {1, 1, 1, 1, 1}}});
    // The second A repeats the ID of the row before it, but that row was left out for its type, so
    // there is nothing in this group to add to. The A of the first group must not receive the
    // fives.
    AddComplexGroup(run, "2",
                    {{.id = "A", .kind = 90.0, .data = {2.0}}, {.id = "A", .data = {3.0}, .listing = {5, 5, 5, 5, 5}}});
    const CuttingListTable table = BuildCuttingListTable(run.ironGroups, &run.complexGroups);
    EXPECT_EQ(IdsOf(table), Texts{"A"});
    EXPECT_EQ(table.listing, (Values{1, 1, 1, 1, 1})) << "the other group's row is not changed";
}

TEST(CuttingListTable, ARecordHoldingLessThanItsCountsReadsNothingBeyondIt)
{
    ListingRun run;
    // Claims a thousand million data values but holds two, so the width has to come from what is
    // there.
    ComplexIronArrayByProperty& group = AddComplexGroup(run, "1", {{.id = "A", .dataCount = 1e9, .data = {1.0, 2.0}}});
    group.properties->qualities.reset();
    group.properties->listing->at(3).clear();
    IronArrayByProperty& individual = AddGroup(run, {.id = "1", .data = {4.0}});
    // Counts five values and holds one; its row is filled up to the width of 2 that the beam sets.
    individual.properties.type[2] = 5.0;

    const CuttingListTable table = BuildCuttingListTable(run.ironGroups, &run.complexGroups);
    EXPECT_EQ(table.dataWidth, 2);
    EXPECT_EQ(table.data, (Values{4.0, 0.0, 1.0, 2.0}));
    EXPECT_EQ(table.strings, (Texts{"1", "", "A", ""}));
    // Index 8 is row 1 times 5 plus column 3, the column emptied above, which reads as zero.
    EXPECT_EQ(table.listing.at(8), 0.0);
}

}  // namespace
