/*
 * Checks from one table how C strings are ordered and matched under the case rules. Each row is
 * compared in both directions and then tested for equality, so ordering and equality cannot drift
 * apart unnoticed.
 */
#include <gtest/gtest.h>

#include <string>

#include "CH/CharConversion.hpp"

namespace {

struct ComparisonCase {
    const char* a;
    const char* b;
    GSCharCaseType caseType;
    int expectedSign;

    // Null is replaced by a word because streaming a null char pointer is undefined.
    friend void PrintTo(const ComparisonCase& c, std::ostream* out)
    {
        *out << '"' << (c.a != nullptr ? c.a : "null") << "\" vs \"" << (c.b != nullptr ? c.b : "null")
             << "\" case type " << c.caseType;
    }
};

// Reduces a comparison to -1, 0 or 1, so the rows fix its direction and not its size.
int Sign(Int32 value) { return (value > 0) - (value < 0); }

class CaseRules : public testing::TestWithParam<ComparisonCase> {};

TEST_P(CaseRules, OrderAndEqualityAgree)
{
    const ComparisonCase& c = GetParam();
    EXPECT_EQ(Sign(CHCompareASCII(c.a, c.b, c.caseType)), c.expectedSign);
    // Swapped arguments must give the opposite sign, and equal strings 0 both ways.
    EXPECT_EQ(Sign(CHCompareASCII(c.b, c.a, c.caseType)), -c.expectedSign);
    EXPECT_EQ(CHEqualCStrings(c.a, c.b, c.caseType, CC_Default), c.expectedSign == 0);
}

// In dictionary order case only breaks ties: "a1" comes before "B1", yet "A1" before "a1". "A_"
// before "AB" requires folding to lower case, as '_' (0x5F) lies below 'b' (0x62) but above 'B'
// (0x42). The \xC3 rows show that bytes beyond ASCII are not folded and compare as unsigned, 0xC3
// being above 'z' (0x7A). Null equals the empty string.
INSTANTIATE_TEST_SUITE_P(Cases, CaseRules,
                         testing::Values(ComparisonCase{"b500b", "B500B", CS_CaseInsensitive, 0},
                                         ComparisonCase{"b500b", "B500B", CS_DictionaryOrder, 1},
                                         ComparisonCase{"A1", "a1", CS_DictionaryOrder, -1},
                                         ComparisonCase{"a1", "B1", CS_DictionaryOrder, -1},
                                         ComparisonCase{"a", "B", CS_CaseInsensitive, -1},
                                         ComparisonCase{"A_", "AB", CS_CaseInsensitive, -1},
                                         ComparisonCase{"ab", "abc", CS_DictionaryOrder, -1},
                                         ComparisonCase{"B500", "B500", CS_DictionaryOrder, 0},
                                         ComparisonCase{"\xC3\xA9", "\xC3\x89", CS_CaseInsensitive, 1},
                                         ComparisonCase{"\xC3\xA9", "z", CS_CaseInsensitive, 1},
                                         ComparisonCase{nullptr, "", CS_DictionaryOrder, 0},
                                         ComparisonCase{nullptr, "a", CS_CaseInsensitive, -1}));

}  // namespace
