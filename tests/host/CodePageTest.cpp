/*
 * Checks the conversion from UTF-16 to the host's code pages: what fits into a bounded buffer,
 * what is answered when a character is lost, and that decoding restores what was encoded. The API
 * tests choose the page through a default that outlives a single call, so they set it first and
 * put it back afterwards.
 */
#include <gtest/gtest.h>

#include "CH/CharConversion.hpp"
#include "Host/CodePage.hpp"

namespace {

// `expectedAnswer` is the number of bytes before the closing zero, or -1 if a character could not
// be converted.
struct ConversionCase {
    const char* name;
    Host::CodePage page;
    std::u16string text;
    Int32 bufferSize;
    std::string expectedBytes;
    Int32 expectedAnswer;

    friend void PrintTo(const ConversionCase& testCase, std::ostream* out) { *out << testCase.name; }
};

class CHUnicode2ANSITest : public testing::TestWithParam<ConversionCase> {
protected:
    // Restores UTF-8 even after a failed check, so a page chosen by one case does not reach the
    // next test.
    void TearDown() override { Host::SetDefaultCodePage(Host::CodePage::Utf8); }
};

TEST_P(CHUnicode2ANSITest, ConvertsWithinTheBufferAndTellsWhatWasLost)
{
    const ConversionCase& c = GetParam();
    Host::SetDefaultCodePage(c.page);
    // The filler is not zero, so a missing closing zero would show as extra bytes in the
    // comparison below.
    std::string buffer(static_cast<std::size_t>(c.bufferSize), '\x7f');
    const Int32 answer =
        CHUnicode2ANSI(c.text.c_str(), static_cast<Int32>(c.text.size()), buffer.data(), c.bufferSize, CC_Default);
    EXPECT_EQ(answer, c.expectedAnswer);
    EXPECT_EQ(std::string(buffer.c_str()), c.expectedBytes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CHUnicode2ANSITest,
    testing::Values(
        ConversionCase{"Utf8Plain", Host::CodePage::Utf8, u"B500", 16, "B500", 4},
        ConversionCase{"Utf8CutBeforeATwoByteCharacter", Host::CodePage::Utf8, u"ab\u0151", 4, "ab", 2},
        ConversionCase{"Utf8SurrogatePairKeptWhole", Host::CodePage::Utf8, u"x\U0001F600", 6, "x\xF0\x9F\x98\x80", 5},
        ConversionCase{"Utf8SurrogatePairCutWhole", Host::CodePage::Utf8, u"x\U0001F600", 5, "x", 1},
        ConversionCase{"Utf8LoneSurrogateFails", Host::CodePage::Utf8, std::u16string(1, char16_t(0xD800)), 8, "?", -1},
        ConversionCase{"Windows1252HoldsEuro", Host::CodePage::Windows1252, u"\u20ac5", 8,
                       "\x80"
                       "5",
                       2},
        ConversionCase{"Windows1252CannotHoldODoubleAcute", Host::CodePage::Windows1252, u"V\u0151", 8, "V?", -1},
        ConversionCase{"Windows1250HoldsODoubleAcute", Host::CodePage::Windows1250, u"V\u0151", 8, "V\xF5", 2},
        ConversionCase{"ZeroLengthSource", Host::CodePage::Utf8, u"", 8, "", 0}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(CodePage, DecodesWhatItEncodes)
{
    for (const auto page : {Host::CodePage::Utf8, Host::CodePage::Windows1252, Host::CodePage::Windows1250}) {
        const std::u16string text = page == Host::CodePage::Windows1252 ? u"Acél \u20ac" : u"Acélkivonat \u0151";
        const auto encoded = Host::Encode(text, page, 1024);
        // Decoding an incomplete result could not give the text back, so the test stops here.
        ASSERT_TRUE(encoded.complete);
        EXPECT_EQ(Host::Decode(encoded.bytes, page), text);
    }
}

}  // namespace
