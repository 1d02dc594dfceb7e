/*
 * Fixes how groups are ordered by ID, how repeated IDs are renamed and how a free number is found.
 * CompareIDs decides the order of two IDs, and the sorting tests show what passes over neighbours
 * make of it, since the order is not transitive. The merging tests keep the first group with an ID
 * and give later ones unused numbers, and NextFreeIronID is checked by itself for the rule behind
 * such numbers. The managers run silently, so no progress window is needed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GroupBuilder.hpp"
#include "listing/PlacementManager.hpp"

namespace {

using Ids = std::vector<std::string>;

// Reduces the result to -1, 0 or 1, so the tests depend on its sign and not on its size.
int Sign(Int32 value) { return (value > 0) - (value < 0); }

// Returned by value and used as a temporary; the sort and merge methods change only the list they
// are given.
PlacementManager SilentRun()
{
    PlacementManager manager;
    manager.silent = true;
    return manager;
}

struct OrderCase {
    std::string a;
    std::string b;
    int expectedSign;

    friend void PrintTo(const OrderCase& c, std::ostream* out) { *out << '"' << c.a << "\" vs \"" << c.b << '"'; }
};

class CompareIDs : public testing::TestWithParam<OrderCase> {};

// Each pair is compared both ways, so exchanging the arguments has to flip the sign and a tie has
// to stay 0.
TEST_P(CompareIDs, OrdersByTrailingNumberUnderEqualPrefixes)
{
    const OrderCase& c = GetParam();
    EXPECT_EQ(Sign(PlacementManager::CompareIDs(c.a, c.b)), c.expectedSign) << c.a << " vs " << c.b;
    EXPECT_EQ(Sign(PlacementManager::CompareIDs(c.b, c.a)), -c.expectedSign) << c.b << " vs " << c.a;
}

// A9 comes before A10 because the prefixes match and 9 < 10. Where prefixes differ the text
// decides: A10 before A5B by '1' < '5', and A5B before A9 by '5' < '9'. 4294967297 is 2^32 + 1 and
// would shrink to 1 in 32 bits, landing before 5; the numbers of 20 and 21 digits exceed 64 bits
// as well. Leading zeros do not count, and letter case matters only when nothing else differs.
INSTANTIATE_TEST_SUITE_P(Cases, CompareIDs,
                         testing::Values(OrderCase{"A9", "A10", -1}, OrderCase{"9", "10", -1},
                                         OrderCase{"A01", "A1", 0}, OrderCase{"a9", "A10", -1},
                                         OrderCase{"A", "A1", -1}, OrderCase{"B1", "A2", 1},
                                         OrderCase{"A10", "A5B", -1}, OrderCase{"A5B", "A9", -1},
                                         OrderCase{"", "A", -1}, OrderCase{"a2", "B1", -1},
                                         OrderCase{"A4294967297", "A5", 1},
                                         OrderCase{"A99999999999999999999", "A100000000000000000000", -1},
                                         OrderCase{"A0000000000000000000000007", "A7", 0}, OrderCase{"A", "A0", -1},
                                         OrderCase{"A", "a", -1}));

struct SortCase {
    Ids before;
    Ids after;

    friend void PrintTo(const SortCase& c, std::ostream* out) { *out << testing::PrintToString(c.before); }
};

class SortIronGroups : public testing::TestWithParam<SortCase> {};

TEST_P(SortIronGroups, BubblesNeighboursInPasses)
{
    ListingRun run;
    Tests::AddGroups(run, GetParam().before);
    EXPECT_TRUE(SilentRun().SortIronGroups(run.ironGroups));
    EXPECT_EQ(Tests::IdsOf(run.ironGroups), GetParam().after);
}

// For A5B, A10, A9 the first pass exchanges the first two, then leaves A5B before A9; the second
// pass finds nothing to do, so A10, A5B, A9 remains. Another sorting method could end differently
// on such a cycle. IDs that compare equal, like A1 and A01, keep their places.
INSTANTIATE_TEST_SUITE_P(Cases, SortIronGroups,
                         testing::Values(SortCase{{"A10", "A9", "B1", "1"}, {"1", "A9", "A10", "B1"}},
                                         // A9 < A10 < A5B < A9: the outcome follows from the passes
                                         // alone.
                                         SortCase{{"A5B", "A10", "A9"}, {"A10", "A5B", "A9"}},
                                         SortCase{{"A9", "A5B", "A10"}, {"A5B", "A9", "A10"}},
                                         SortCase{{"A10", "A9", "A5B"}, {"A9", "A10", "A5B"}},
                                         SortCase{{"A1", "A01", "a1"}, {"A1", "A01", "a1"}},
                                         SortCase{{"B1", "a2", "A1"}, {"A1", "a2", "B1"}},
                                         SortCase{{"A4294967297", "A5"}, {"A5", "A4294967297"}},
                                         SortCase{{"1", ""}, {"", "1"}}));

TEST(SortComplexGroups, SortsLikeTheIndividualGroups)
{
    ListingRun run;
    for (const char* id : {"C10", "C9", "B"}) {
        ComplexIronProperties* record = &run.NewComplexRecord();
        // The groups get no members, as sorting looks at the IDs alone.
        run.complexGroups.push_back(std::make_unique<ComplexIronArrayByProperty>(record, id));
    }
    EXPECT_TRUE(SilentRun().SortComplexGroups(run.complexGroups));
    EXPECT_EQ(Tests::IdsOf(run.complexGroups), (Ids{"B", "C9", "C10"}));
}

struct MergeCase {
    Ids before;
    Ids after;

    friend void PrintTo(const MergeCase& c, std::ostream* out) { *out << testing::PrintToString(c.before); }
};

class MergeIronIDs : public testing::TestWithParam<MergeCase> {};

TEST_P(MergeIronIDs, RenamesLaterRepeatsWithFreshNumbers)
{
    ListingRun run;
    Tests::AddGroups(run, GetParam().before);
    EXPECT_TRUE(SilentRun().MergeIronIDs(run.ironGroups));
    EXPECT_EQ(Tests::IdsOf(run.ironGroups), GetParam().after);
}

// The groups are taken in turn and each renames its later repeats. In A, B, B, A the last A
// becomes 1 first, then the second B becomes 2. Numbers carried anywhere in the list are passed
// over: 1, 1, 2 gives 3 to the second group. IDs that differ in letter case are not repeats.
INSTANTIATE_TEST_SUITE_P(Cases, MergeIronIDs,
                         testing::Values(MergeCase{{"A10", "A9", "B1", "A9"}, {"A10", "A9", "B1", "1"}},
                                         MergeCase{{"A", "B", "B", "A"}, {"A", "B", "2", "1"}},
                                         MergeCase{{"1", "1", "2"}, {"1", "3", "2"}},
                                         MergeCase{{"X", "X", "X", "1"}, {"X", "2", "3", "1"}},
                                         MergeCase{{"0", "0"}, {"0", "1"}}, MergeCase{{"a1", "A1"}, {"a1", "A1"}}));

TEST(MergeComplexIDs, RenamesLikeTheIndividualGroups)
{
    ListingRun run;
    for (const char* id : {"B1", "B1"}) {
        ComplexIronProperties* record = &run.NewComplexRecord();
        run.complexGroups.push_back(std::make_unique<ComplexIronArrayByProperty>(record, id));
    }
    EXPECT_TRUE(SilentRun().MergeComplexIDs(run.complexGroups));
    EXPECT_EQ(Tests::IdsOf(run.complexGroups), (Ids{"B1", "1"}));
}

struct FreeIdCase {
    Ids taken;
    std::string next;

    friend void PrintTo(const FreeIdCase& c, std::ostream* out) { *out << testing::PrintToString(c.taken); }
};

// The taken IDs come in any order, and the answer is expected as text.
class NextFreeIronID : public testing::TestWithParam<FreeIdCase> {};

TEST_P(NextFreeIronID, IsTheFirstNumberNoGroupCarries)
{
    ListingRun run;
    Tests::AddGroups(run, GetParam().taken);
    EXPECT_EQ(PlacementManager::NextFreeIronID(run.ironGroups), GetParam().next);
}

// The search starts at 1 and takes the lowest gap: 1, 2 and 4 leave 3. Taken IDs count by their
// exact text, so 01, +1 and 1.0 do not block 1, and a number too long for any integer type does no
// harm.
INSTANTIATE_TEST_SUITE_P(Cases, NextFreeIronID,
                         testing::Values(FreeIdCase{{}, "1"}, FreeIdCase{{"1", "2", "4"}, "3"},
                                         FreeIdCase{{"3", "2", "1"}, "4"}, FreeIdCase{{"01", "+1", " 1", "1.0"}, "1"},
                                         FreeIdCase{{"A1", "99999999999999999999999"}, "1"},
                                         FreeIdCase{{"2", "0"}, "1"}));

}  // namespace
