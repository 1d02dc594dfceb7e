/*
 * Fixes when two iron records count as equal, which decides whether their groups may be joined.
 * Each case starts from two identical records, changes one or both, and compares them in both
 * directions. The third type value says how many data values take part, so many cases play the
 * count against the number of values held. The others cover NaN, signed zero, the optional length
 * filter and the fields that take no part.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "listing/IronProperties.hpp"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The count in type[2] is 3 while four data values are held, so a case can change data[3] without
// touching a counted value.
IronProperties Rebar()
{
    IronProperties record;
    record.type = {1.0, 12.0, 3.0, 0.0};
    record.data = {100.0, 200.0, 300.0, 400.0};
    record.quality = "B500B";
    record.extra[0] = 1200.0;
    return record;
}

struct EqualityCase {
    const char* name;
    // Gets both records, because some cases need the same change on each side, such as a NaN that
    // must not equal itself.
    std::function<void(IronProperties& a, IronProperties& b)> change;
    bool equal;

    friend void PrintTo(const EqualityCase& testCase, std::ostream* out) { *out << testCase.name; }
};

class IronEquality : public testing::TestWithParam<EqualityCase> {};

TEST_P(IronEquality, ComparesExactly)
{
    IronProperties a = Rebar();
    IronProperties b = Rebar();
    GetParam().change(a, b);
    // Equality has to hold both ways, also when only one record has the filter set or too few
    // values.
    EXPECT_EQ(a.IsEqual(b), GetParam().equal);
    EXPECT_EQ(b.IsEqual(a), GetParam().equal);
}

// The huge count fits no integer type, so it has to end as unequal without being used as an index.
INSTANTIATE_TEST_SUITE_P(
    Cases, IronEquality,
    testing::Values(
        EqualityCase{"SameRecords", [](auto&, auto&) {}, true},
        EqualityCase{"QualityDiffersInCaseOnly", [](auto&, auto& b) { b.quality = "b500b"; }, true},
        EqualityCase{"QualityDiffers", [](auto&, auto& b) { b.quality = "B500C"; }, false},
        EqualityCase{"DataDifferBeyondTheCount",
                     [](auto& a, auto& b) {
                         // With a count of 2 only the indices 0 and 1 are compared, so the
                         // difference at index 2 is not seen.
                         a.type[2] = b.type[2] = 2.0;
                         b.data[2] = 301.0;
                     },
                     true},
        EqualityCase{"DataDifferAtTheLastCountedIndex", [](auto&, auto& b) { b.data[2] = 301.0; }, false},
        EqualityCase{"NoToleranceOnData",
                     [](auto& a, auto& b) {
                         a.data[1] = 2.0;
                         b.data[1] = 2.0000001;
                     },
                     false},
        EqualityCase{"FractionalCountComparesTheIndexBelowIt",
                     [](auto& a, auto& b) {
                         // Index 2 is below 2.5, so three values are compared, as if the count
                         // were rounded up.
                         a.type[2] = b.type[2] = 2.5;
                         b.data[2] = 301.0;
                     },
                     false},
        EqualityCase{"FractionalCountWithItsValuesHeld", [](auto& a, auto& b) { a.type[2] = b.type[2] = 2.5; }, true},
        EqualityCase{"FractionalCountBeyondTheValuesHeld",
                     [](auto& a, auto& b) {
                         // A count of 2.5 needs three values. Two are held, so the records are
                         // unequal although all they hold agrees.
                         a.type[2] = b.type[2] = 2.5;
                         a.data.resize(2);
                         b.data.resize(2);
                     },
                     false},
        EqualityCase{"FewerDataValuesThanTheCount",
                     [](auto& a, auto& b) {
                         // Identical values do not help when there are fewer than counted: 2 held,
                         // 3 needed.
                         a.data.resize(2);
                         b.data.resize(2);
                     },
                     false},
        EqualityCase{"OneHoldsFewerDataValuesThanTheCount", [](auto&, auto& b) { b.data.resize(2); }, false},
        EqualityCase{"HugeCount", [](auto& a, auto& b) { a.type[2] = b.type[2] = 1e300; }, false},
        EqualityCase{"NoCountNoData",
                     [](auto& a, auto& b) {
                         // A count of 0 compares no data, so an empty list and a list of one value
                         // are equal.
                         a.type[2] = b.type[2] = 0.0;
                         a.data.clear();
                         b.data = {7.0};
                     },
                     true},
        EqualityCase{"LastTypeValueDiffers", [](auto&, auto& b) { b.type[3] = 1.0; }, false},
        EqualityCase{"NaNTypeEqualsNothing", [](auto& a, auto& b) { a.type[0] = b.type[0] = kNaN; }, false},
        EqualityCase{"NaNCountEqualsNothing", [](auto& a, auto& b) { a.type[2] = b.type[2] = kNaN; }, false},
        EqualityCase{"NaNDataValueEqualsNothing", [](auto& a, auto& b) { a.data[0] = b.data[0] = kNaN; }, false},
        EqualityCase{"NaNBeyondTheCountDoesNotCount", [](auto& a, auto& b) { a.data[3] = b.data[3] = kNaN; }, true},
        EqualityCase{"NegativeZeroTypeEqualsZero", [](auto&, auto& b) { b.type[3] = -0.0; }, true},
        EqualityCase{"NegativeZeroDataEqualsZero",
                     [](auto& a, auto& b) {
                         // Zero and negative zero are equal as numbers but differ in their bits,
                         // so a comparison of raw memory would fail here.
                         a.data[0] = 0.0;
                         b.data[0] = -0.0;
                     },
                     true},
        EqualityCase{"LengthFilterOnEitherComparesExtraZero",
                     [](auto& a, auto& b) {
                         // The filter on one side is enough to compare extra[0], and 1200 differs
                         // from 1250.
                         a.filterLength = true;
                         b.extra[0] = 1250.0;
                     },
                     false},
        EqualityCase{"LengthFilterWithEqualExtraZero", [](auto&, auto& b) { b.filterLength = true; }, true},
        EqualityCase{"WithoutLengthFilterExtraZeroDoesNotMatter", [](auto&, auto& b) { b.extra[0] = 1250.0; }, true},
        EqualityCase{"LengthFilterWithNaNExtraZero",
                     [](auto& a, auto& b) {
                         // Both hold the same NaN, but a NaN never equals anything, so the filter
                         // makes the records unequal.
                         a.filterLength = b.filterLength = true;
                         a.extra[0] = b.extra[0] = kNaN;
                     },
                     false},
        EqualityCase{"FlagsPlacesAndListingTakeNoPart",
                     [](auto&, auto& b) {
                         // Changes the flags, places, extra[1] and listing values together; if any
                         // of them entered the comparison, this case would fail.
                         b.isRebar = b.isStirrup = b.isConcrete = b.isListing = b.mirrored = true;
                         b.box = {1, 2, 3, 4};
                         b.symbMax = {5, 6, 7};
                         b.posX = b.level = b.angle = 1.0;
                         b.extra[1] = 9.0;
                         b.listing = {1, 2, 3, 4, 5};
                     },
                     true}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
