/*
 * Checks that a GUID and its text convert into each other without loss. The sample texts go
 * through FromText and ToUniString, with or without braces on reading, and a GUID set field by
 * field shows where each field's digits land.
 */
#include <gtest/gtest.h>

#include <string>

#include "GS/Guid.hpp"

namespace {

// Texts as the host writes them: upper-case hex, every field padded to its width.
const char* const kTexts[] = {
    "00000000-0000-0000-0000-000000000000",
    "7A3E1B20-0000-4000-8000-000000001000",
    "FFFFFFFF-FFFF-FFFF-FFFF-FFFFFFFFFFFF",
    "0123ABCD-04EF-F0A9-0B1C-D2E3F405A6B7",
};

TEST(GuidText, AGuidIsWrittenAsItIsReadBack)
{
    for (const char* text : kTexts) {
        const auto guid = GS::Guid::FromText(text);
        ASSERT_TRUE(guid) << text;
        EXPECT_EQ(guid->ToUniString().ToUtf8(), text);
        EXPECT_EQ(GS::Guid::FromText("{" + std::string(text) + "}"), guid) << text;
    }
}

TEST(GuidText, EachFieldTakesItsOwnDigits)
{
    API_Guid guid{};
    guid.time_low = 0x1;
    guid.time_mid = 0x23;
    guid.time_hi_and_version = 0x456;
    guid.clock_seq_hi_and_reserved = 0x7;
    guid.clock_seq_low = 0x89;
    guid.node[0] = 0xA;
    guid.node[5] = 0xBC;
    // Short values are padded: 0x7 and 0x89 join as 0789, and node[0] gives 0A.
    EXPECT_EQ(GS::Guid(guid).ToUniString().ToUtf8(), "00000001-0023-0456-0789-0A00000000BC");
}

}  // namespace
