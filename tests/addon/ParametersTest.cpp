/*
 * Tests the helpers that read and write library part parameters: numbers read as flags, codes,
 * counts and versions, records looked up by name, texts in the default code page, and number and
 * text arrays held in memory handles. The arrays rest on one rule: dimensions and handle size must
 * agree before anything is read, and a failed write leaves the record alone. OwnedRecord and
 * NamedList build the records and lists, malformed ones included, and free their handles when a
 * test ends.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "GS/Memory.hpp"
#include "Host/CodePage.hpp"
#include "Host/Runtime.hpp"
#include "frame/Parameters.hpp"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A record made by the test, its array handle freed with it.
struct OwnedRecord {
    // Zeroed, so the array handle starts out null; BMKillHandle receives that null when a test
    // never sets an array.
    API_AddParType record{};

    OwnedRecord() = default;
    // A copy would hold the same handle and free it a second time.
    OwnedRecord(const OwnedRecord&) = delete;
    OwnedRecord& operator=(const OwnedRecord&) = delete;
    ~OwnedRecord() { BMKillHandle(&record.value.array); }

    // An array value of these dimensions over a handle holding exactly these bytes.
    void SetArray(Int32 rows, Int32 columns, const void* bytes, std::size_t size)
    {
        // The earlier handle is released first, so one record can be filled several times within a
        // test.
        BMKillHandle(&record.value.array);
        record.dim1 = rows;
        record.dim2 = columns;
        record.value.array = BMAllocateHandle(static_cast<Int32>(size), 0, 0);
        // An empty source may have a null data pointer, which memcpy must not be given even for
        // zero bytes.
        if (size > 0)
            std::memcpy(*record.value.array, bytes, size);
    }
    void SetUnits(Int32 rows, Int32 columns, std::u16string_view units)
    {
        SetArray(rows, columns, units.data(), units.size() * sizeof(char16_t));
    }
    // Returns the whole handle, zeros between the strings included, so that a test can compare the
    // exact layout.
    std::u16string Units() const
    {
        const auto size = static_cast<std::size_t>(BMGetHandleSize(record.value.array));
        std::u16string units(size / sizeof(char16_t), u'\0');
        std::memcpy(units.data(), *record.value.array, units.size() * sizeof(char16_t));
        return units;
    }
};

// A list of records with these names, and a few stray bytes after the last whole record.
class NamedList {
public:
    // Stray bytes make the handle longer than a whole number of records, as a damaged or padded
    // list would be.
    explicit NamedList(std::initializer_list<const char*> names, Int32 strayBytes = 0)
    {
        const auto size = static_cast<Int32>(names.size() * sizeof(API_AddParType)) + strayBytes;
        handle_ = reinterpret_cast<API_AddParType**>(BMAllocateHandle(size, 0, 0));
        std::size_t i = 0;
        // strncpy pads a short name with zeros, so leftover bytes of the allocation cannot follow
        // it.
        for (const char* name : names)
            std::strncpy((*handle_)[i++].name, name, API_NameLen - 1);
    }
    ~NamedList()
    {
        // BMKillHandle takes the address of a GSHandle, hence the local copy of the typed handle.
        auto handle = reinterpret_cast<GSHandle>(handle_);
        BMKillHandle(&handle);
    }
    NamedList(const NamedList&) = delete;
    NamedList& operator=(const NamedList&) = delete;

    API_AddParType** Handle() const { return handle_; }

private:
    API_AddParType** handle_;
};

struct ThresholdCase {
    double value;
    bool isTrue;
    bool showSectionOn;
    bool placedManually;
};

TEST(ParameterEncodings, ReadBooleansAtTheirThresholds)
{
    // The pairs of neighbouring values enclose each limit: IsTrue turns between 0.00001 and
    // 0.00002, IsShowSectionOn between 0.1 and 0.11. IsPlacedManually accepts a band around 1, so
    // 0.95 and 1.05 pass but 0.85 and 1.15 do not. NaN is false for all three.
    const ThresholdCase cases[] = {
        {0.0, false, false, false}, {0.00001, false, false, false}, {0.00002, true, false, false},
        {0.1, true, false, false},  {0.11, true, true, false},      {0.85, true, true, false},
        {0.95, true, true, true},   {1.0, true, true, true},        {1.05, true, true, true},
        {1.15, true, true, false},  {-1.0, false, false, false},    {kNaN, false, false, false},
    };
    for (const ThresholdCase& c : cases) {
        EXPECT_EQ(Parameters::IsTrue(c.value), c.isTrue) << c.value;
        EXPECT_EQ(Parameters::IsShowSectionOn(c.value), c.showSectionOn) << c.value;
        EXPECT_EQ(Parameters::IsPlacedManually(c.value), c.placedManually) << c.value;
    }
}

TEST(ParameterEncodings, CompareCodesWithinATenth)
{
    EXPECT_TRUE(Parameters::IsCode(1.0, 1));
    EXPECT_TRUE(Parameters::IsCode(2.09, 2));
    // 1.85 is 0.15 away from 2 and fails, while 2.09 is only 0.09 away and passes.
    EXPECT_FALSE(Parameters::IsCode(1.85, 2));
    // NaN compares false with everything, so it must match no code, not even 0.
    EXPECT_FALSE(Parameters::IsCode(kNaN, 0));
}

TEST(ParameterEncodings, TurnNumbersIntoCountsAndVersions)
{
    struct Case {
        double value;
        Int32 count;
        std::optional<Int32> version;
    };
    // Fractions are cut off, not rounded: 206.9 gives 206. Negative values become 0 and values
    // beyond Int32 become its maximum; the limit has to be applied before the conversion, because
    // converting an out-of-range double to an integer is undefined in C++. NaN is where the two
    // functions differ: a count of 0, but no version.
    const Case cases[] = {
        {206.0, 206, 206},
        {205.9, 205, 205},
        {206.9, 206, 206},
        {-0.5, 0, 0},
        {-7.0, 0, 0},
        {kNaN, 0, std::nullopt},
        {1e12, std::numeric_limits<Int32>::max(), std::numeric_limits<Int32>::max()},
        {std::numeric_limits<double>::infinity(), std::numeric_limits<Int32>::max(), std::numeric_limits<Int32>::max()},
        {-std::numeric_limits<double>::infinity(), 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Parameters::ToCount(c.value), c.count) << c.value;
        EXPECT_EQ(Parameters::ToVersion(c.value), c.version) << c.value;
    }
}

TEST(ParameterLists, FindRecordsByTheirExactName)
{
    // The near misses come first: another case, one letter more and one letter less. A search that
    // ignored case or compared only a prefix would stop at one of them and not at index 3.
    const NamedList list({"IronID", "ironIDs", "ironI", "ironID", "ironID"});
    for (const char* other : {"IronID", "ironIDs", "ironI"})
        EXPECT_NE(Parameters::Find(list.Handle(), "ironID"), Parameters::Find(list.Handle(), other)) << other;
    EXPECT_EQ(Parameters::Find(list.Handle(), "ironID"), &(*list.Handle())[3]) << "the first of that name";
    EXPECT_EQ(Parameters::Find(list.Handle(), "IRONID"), nullptr);
    EXPECT_EQ(Parameters::Find(nullptr, "ironID"), nullptr);
}

TEST(ParameterLists, CountOnlyWholeRecordsAndNamesWithinTheirField)
{
    // The handle holds two whole records and 100 bytes of a third, which must not be counted as a
    // record.
    const NamedList list({"a", "b"}, 100);
    EXPECT_EQ(Parameters::Records(list.Handle()).size(), 2u);

    API_AddParType unterminated{};
    // The name fills its field with no terminating zero, so the comparison has to stop at
    // API_NameLen. A name one character longer must not match, even though the whole field agrees
    // with its beginning.
    std::memset(unterminated.name, 'x', sizeof unterminated.name);
    EXPECT_TRUE(Parameters::HasName(unterminated, std::string(API_NameLen, 'x')));
    EXPECT_FALSE(Parameters::HasName(unterminated, std::string(API_NameLen + 1, 'x')));
}

TEST(ParameterTexts, AreReadAndWrittenThroughTheDefaultCodePage)
{
    API_AddParType record{};
    Parameters::WriteText(record, "Vasalás Ø12");
    EXPECT_EQ(std::u16string(record.value.uStr), u"Vasalás Ø12");
    EXPECT_EQ(Parameters::ReadText(record), "Vasalás Ø12");

    // No terminator is left anywhere in the field, so the read has to stop by itself, after 255
    // units.
    std::fill(std::begin(record.value.uStr), std::end(record.value.uStr), u'z');
    EXPECT_EQ(Parameters::ReadText(record), std::string(255, 'z')) << "read within the field";
}

TEST(ParameterTexts, NothingIsReadOfATextTheCodePageCannotHold)
{
    // Windows-1252 has no U+0150. The read must then return nothing at all, not a text with a
    // substitute character.
    Host::SetDefaultCodePage(Host::CodePage::Windows1252);
    API_AddParType record{};
    std::u16string_view text = u"B500\u0150";
    std::copy(text.begin(), text.end(), record.value.uStr);
    EXPECT_FALSE(Parameters::ReadText(record));
    OwnedRecord owned;
    // The explicit length keeps the zero inside the string: three units, a zero, then the one
    // character the page lacks. A single such string makes the whole array unreadable.
    owned.SetUnits(2, 1, std::u16string(u"\u00d812\0\u0150\0", 5));
    EXPECT_FALSE(Parameters::ReadTexts(owned.record)) << "one string the page cannot hold";
    owned.SetUnits(1, 1, std::u16string(u"\u00d812\0", 4));
    // In Windows-1252 the first character is the byte D8. The literal is split because a hex
    // escape would otherwise take in the digits 12 as well.
    EXPECT_EQ(Parameters::ReadTexts(owned.record)->values, std::vector<std::string>{"\xd8"
                                                                                    "12"});
    // The default code page is shared by the whole process, so it is set back for the tests that
    // expect UTF-8.
    Host::SetDefaultCodePage(Host::CodePage::Utf8);
}

TEST(ParameterTexts, AreCutAt255UnitsNeverInsideASurrogatePair)
{
    struct Case {
        std::string text;
        std::u16string stored;
    };
    const std::string clef = "\xF0\x9D\x84\x9E";  // one character, two UTF-16 units
    // With 254 letters before it, the clef would need units 255 and 256, so the whole pair is
    // dropped and 254 remain. After 253 letters it just fits, and only the b is lost.
    const Case cases[] = {
        {std::string(255, 'a'), std::u16string(255, u'a')},
        {std::string(300, 'a'), std::u16string(255, u'a')},
        {std::string(254, 'a') + clef, std::u16string(254, u'a')},
        {std::string(253, 'a') + clef + "b", std::u16string(253, u'a') + u"\U0001D11E"},
    };
    for (const Case& c : cases) {
        API_AddParType record{};
        // The field is filled with z beforehand, so each zero found later must have been written
        // by WriteText.
        std::fill(std::begin(record.value.uStr), std::end(record.value.uStr), u'z');
        Parameters::WriteText(record, c.text);
        EXPECT_EQ(std::u16string(record.value.uStr), c.stored) << c.text.size();
        // For the text cut to 254 units this lies beyond its terminator, so the last unit must be
        // zeroed as well.
        EXPECT_EQ(record.value.uStr[API_UAddParStrLen - 1], u'\0');
    }
}

TEST(ParameterArrays, NumberArraysAreLaidOutRowByRow)
{
    OwnedRecord owned;
    std::vector<double> values(12);
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = static_cast<double>(i) * 1.5;
    ASSERT_EQ(Parameters::WriteNumbers(owned.record, 3, 4, values), NoError);
    EXPECT_EQ(owned.record.dim1, 3);
    EXPECT_EQ(owned.record.dim2, 4);
    ASSERT_EQ(BMGetHandleSize(owned.record.value.array), static_cast<Int32>(12 * sizeof(double)));
    // Position 9 is row 2, column 1 of four columns, 2 * 4 + 1, and holds 9 * 1.5 = 13.5.
    EXPECT_EQ(reinterpret_cast<const double*>(*owned.record.value.array)[9], 13.5);

    const auto read = Parameters::ReadNumbers(owned.record);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->At(2, 1), 13.5) << "[2][1] stands at position 9";
    EXPECT_EQ(read->At(3, 0), 0.0);
    // A cell outside the dimensions reads as 0. Column 4 must not run on into the next row, where
    // position 4 holds 6.0.
    EXPECT_EQ(read->At(0, 4), 0.0);
}

TEST(ParameterArrays, TextArraysHoldEachStringWithItsZero)
{
    OwnedRecord owned;
    const std::vector<std::string> texts{"a", "bc"};
    ASSERT_EQ(Parameters::WriteTexts(owned.record, 2, 1, texts), NoError);
    // Five units: a, zero, b, c, zero. The length is given because the literal contains zeros.
    EXPECT_EQ(owned.Units(), std::u16string(u"a\0bc\0", 5));

    const auto read = Parameters::ReadTexts(owned.record);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->values, texts);
    EXPECT_EQ(read->At(1, 0), "bc");
}

TEST(ParameterArrays, AWriteThatCannotBeDoneLeavesTheRecordAsItWas)
{
    OwnedRecord owned;
    const double values[] = {1.0, 2.0};
    ASSERT_EQ(Parameters::WriteNumbers(owned.record, 1, 2, values), NoError);

    // Four cells are asked for but only two values are given, so the call is refused.
    EXPECT_EQ(Parameters::WriteNumbers(owned.record, 2, 2, values), APIERR_BADPARS);
    // Growing from two to three numbers needs a larger handle, and this makes that step fail. If
    // the new dimensions were stored before it, the record would claim three cells over two
    // numbers and the read below would find nothing.
    Host::Runtime::Get().faults.FailNthCallOf("BMReallocHandle", 1, APIERR_GENERAL);
    const double more[] = {1.0, 2.0, 3.0};
    EXPECT_NE(Parameters::WriteNumbers(owned.record, 1, 3, more), NoError);
    // Cleared so that a leftover fault cannot reach later calls.
    Host::Runtime::Get().faults.Clear();

    const auto read = Parameters::ReadNumbers(owned.record);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->values, (std::vector<double>{1.0, 2.0}));
}

TEST(ParameterArrays, MalformedArraysAreMissingAndNeverReadPastTheirHandle)
{
    struct Case {
        const char* name;
        Int32 rows;
        Int32 columns;
        std::size_t doubles;  // in the handle
        bool badDimensions;   // missing for a text array too
    };
    // 65536 * 65536 is 2^32, which wraps to 0 in 32 bits. 0x40000001 * 4 wraps to 4, exactly the
    // number of doubles in the handle, so a check made on the wrapped product would let it
    // through. The first case has valid dimensions, but its 12 cells need one double more than the
    // 11 there.
    const Case cases[] = {
        {"more cells than the handle holds", 3, 4, 11, false},
        {"negative rows", -1, 4, 4, true},
        {"negative columns", 2, -3, 6, true},
        {"a product beyond Int32", 65536, 65536, 1, true},
        {"rows times columns wrapping to a small number", 0x40000001, 4, 4, true},
    };
    for (const Case& c : cases) {
        OwnedRecord owned;
        const std::vector<double> doubles(c.doubles, 1.0);
        owned.SetArray(c.rows, c.columns, doubles.data(), doubles.size() * sizeof(double));
        EXPECT_FALSE(Parameters::ReadNumbers(owned.record)) << c.name;
        if (c.badDimensions) {
            EXPECT_FALSE(Parameters::ReadTexts(owned.record)) << c.name;
        }
    }

    OwnedRecord noHandle;
    // One row and no columns make zero cells, so the null handle alone must make the array
    // missing.
    noHandle.record.dim1 = 1;
    EXPECT_FALSE(Parameters::ReadNumbers(noHandle.record));
    EXPECT_FALSE(Parameters::ReadTexts(noHandle.record));
}

TEST(ParameterArrays, TextArraysAreReadUpToTheirHandlesEnd)
{
    struct Case {
        const char* name;
        Int32 rows;
        std::u16string units;
        std::optional<std::vector<std::string>> read;
    };
    // The end of the handle also ends a string. With two strings asked of "abc", the first takes
    // all three units and the second is empty. Four strings cannot fit into three units, so that
    // array counts as missing, while strings beyond the number asked for are ignored.
    const Case cases[] = {
        {"the last string unterminated", 2, std::u16string(u"a\0bc", 4), std::vector<std::string>{"a", "bc"}},
        {"no terminator at all", 2, u"abc", std::vector<std::string>{"abc", ""}},
        {"more strings than units", 4, std::u16string(u"a\0b", 3), std::nullopt},
        {"strings after the last asked for", 1, std::u16string(u"a\0b\0", 4), std::vector<std::string>{"a"}},
    };
    for (const Case& c : cases) {
        OwnedRecord owned;
        owned.SetUnits(c.rows, 1, c.units);
        const auto read = Parameters::ReadTexts(owned.record);
        // Stops here on a mismatch, because the expected value is dereferenced below.
        ASSERT_EQ(read.has_value(), c.read.has_value()) << c.name;
        if (read) {
            EXPECT_EQ(read->values, *c.read) << c.name;
        }
    }
}

TEST(ParameterArrays, UnicodeTextsAreReadAsTheHandleHoldsThemUpToItsEnd)
{
    struct Case {
        const char* name;
        Int32 rows;
        Int32 columns;
        std::u16string units;
        std::vector<std::u16string> read;
    };
    // No code page is involved, so U+0151 comes back unchanged. Six cells over three strings give
    // just those three, without the empty strings that ReadTexts adds for missing ones. Zero
    // columns give an empty list that is still present, unlike the malformed records below.
    const Case cases[] = {
        {"every cell", 1, 2, std::u16string(u"\u0151\0b\0", 4), {u"\u0151", u"b"}},
        {"fewer strings than cells", 3, 2, std::u16string(u"a\0b\0c\0", 6), {u"a", u"b", u"c"}},
        {"the last string unterminated", 1, 3, std::u16string(u"a\0bc", 4), {u"a", u"bc"}},
        {"strings after the last cell", 1, 1, std::u16string(u"a\0b\0", 4), {u"a"}},
        {"no columns", 2, 0, std::u16string(u"a\0", 2), {}},
    };
    for (const Case& c : cases) {
        OwnedRecord owned;
        owned.SetUnits(c.rows, c.columns, c.units);
        const auto read = Parameters::ReadUnicodeTexts(owned.record);
        ASSERT_TRUE(read) << c.name;
        EXPECT_EQ(*read, c.read) << c.name;
    }

    OwnedRecord malformed;
    // Negative dimensions are refused here too, whatever the handle holds.
    malformed.SetUnits(-1, 2, u"a");
    EXPECT_FALSE(Parameters::ReadUnicodeTexts(malformed.record));
    OwnedRecord noHandle;
    noHandle.record.dim1 = 1;
    EXPECT_FALSE(Parameters::ReadUnicodeTexts(noHandle.record));
}

}  // namespace
