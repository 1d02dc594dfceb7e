/*
 * Checks when two complex iron records count as equal. Each case starts from two identical copies
 * of one valid beam record, changes one or both of them, and states the answer that IsEqual must
 * give in both directions. Together the cases fix which arrays take part, how absent, empty and
 * differently sized arrays compare, and how far two data values may lie apart. The cases build on
 * the array layout of Beam, so a change to its numbers can alter what an index in a case points
 * at.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "listing/ComplexIronProperties.hpp"

namespace {

// A beam of two members, the second mirrored.
ComplexIronProperties Beam()
{
    ComplexIronProperties record;
    record.rows = 2;
    record.type = {{1.0, 12.0, 2.0, 0.0, 1.0, 10.0, 3.0, 0.0}};
    // Three values per row, filled up with zero. Row 0 counts two of them (type[2] = 2) and row 1
    // three (type[6] = 3), so data[5] is the last counted value of the second row.
    record.data = {{100.0, 200.0, 0.0, 300.0, 400.0, 500.0}};
    record.extra = std::vector<double>(20, 0.0);
    record.pos = {{0.0, 0.0, 0.0, 0.5, 0.0, 0.0}};
    record.mirrored = {{false, true}};
    record.rotate = {{0.0, 1.5}};
    record.listingRows = 2;
    record.listing = {{{1.0, 1.0}, {2.0, 2.0}, {3.0, 3.0}, {4.0, 4.0}, {5.0, 5.0}}};
    record.ids = {{"B1 - 1", "B1 - 2"}};
    record.qualities = {{"B500B", "B500B"}};
    return record;
}

struct EqualityCase {
    const char* name;
    // Gets both records, so a case can change one side, or both alike where the change itself must
    // not decide the answer.
    std::function<void(ComplexIronProperties& a, ComplexIronProperties& b)> change;
    bool equal;

    // GoogleTest finds this by its name and prints the case name in messages; without it the
    // parameter would be shown as raw bytes.
    friend void PrintTo(const EqualityCase& testCase, std::ostream* out) { *out << testCase.name; }
};

class ComplexEquality : public testing::TestWithParam<EqualityCase> {};

TEST_P(ComplexEquality, ComparesArrayByArray)
{
    ComplexIronProperties a = Beam();
    ComplexIronProperties b = Beam();
    GetParam().change(a, b);
    EXPECT_EQ(a.IsEqual(b), GetParam().equal);
    // Asked the other way round too, because a comparison led by one record's counts or present
    // arrays could answer differently when the sides are swapped.
    EXPECT_EQ(b.IsEqual(a), GetParam().equal);
}

// The names become parts of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, ComplexEquality,
    testing::Values(
        EqualityCase{"SameRecords", [](auto&, auto&) {}, true},
        EqualityCase{"IdsAndListingTakeNoPart",
                     [](auto&, auto& b) {
                         b.ids = {{"B2 - 1", "B2 - 2"}};
                         b.listing = {{{9.0, 9.0}, {9.0, 9.0}, {9.0, 9.0}, {9.0, 9.0}, {9.0, 9.0}}};
                         // The columns set above still hold two values each; this count may
                         // disagree with them because the comparison ignores both.
                         b.listingRows = 3;
                         b.isListing = true;
                     },
                     true},
        EqualityCase{"DataWithinTheTolerance",
                     [](auto& a, auto& b) {
                         (*a.data)[1] = 2.0;
                         (*b.data)[1] = 2.0000001;
                     },
                     true},
        EqualityCase{"DataBeyondTheTolerance", [](auto&, auto& b) { (*b.data)[5] += 2e-5; }, false},
        EqualityCase{"LastTypeValueOfTheLastRowDiffers", [](auto&, auto& b) { (*b.type)[7] = 1.0; }, false},
        EqualityCase{"QualityDiffersInCase", [](auto&, auto& b) { (*b.qualities)[1] = "b500B"; }, false},
        EqualityCase{"MirrorFlagDiffers", [](auto&, auto& b) { (*b.mirrored)[0] = true; }, false},
        EqualityCase{"MirrorFlagsAbsentOnOneSide", [](auto&, auto& b) { b.mirrored.reset(); }, false},
        EqualityCase{"MirrorFlagsAbsentOnBothSides",
                     [](auto& a, auto& b) {
                         a.mirrored.reset();
                         b.mirrored.reset();
                     },
                     true},
        EqualityCase{"EmptyDataIsNotAbsentData",
                     [](auto& a, auto& b) {
                         // An optional holding an empty vector, against one holding nothing: the
                         // two states must stay distinct.
                         a.data.emplace();
                         b.data.reset();
                     },
                     false},
        EqualityCase{"RowCountsDiffer", [](auto&, auto& b) { b.rows = 3; }, false},
        EqualityCase{"PositionsOfAnotherRowCount", [](auto&, auto& b) { b.pos->resize(3); }, false},
        EqualityCase{"FractionalCountDoesNotReachPastTheData",
                     [](auto& a, auto& b) { (*a.type)[6] = (*b.type)[6] = 3.5; }, true},
        EqualityCase{"DataOfAnotherSize", [](auto&, auto& b) { b.data->push_back(0.0); }, false},
        EqualityCase{"NaNPositionEqualsNothing",
                     [](auto& a, auto& b) { (*a.pos)[4] = (*b.pos)[4] = std::numeric_limits<double>::quiet_NaN(); },
                     false},
        EqualityCase{"NegativeZeroRotationEqualsZero", [](auto&, auto& b) { (*b.rotate)[0] = -0.0; }, true}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
