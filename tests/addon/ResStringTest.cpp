/*
 * Checks GetResString, whose results point into a ring of ten buffers, so a returned text is
 * overwritten by the tenth call after it. The fixture first loads the add-on into a simulated
 * host, so that its resource strings can be read.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>

#include "HostApp/Application.hpp"
#include "LinkedAddOn.hpp"
#include "frame/ResString.hpp"

namespace {

class ResStringTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(host_.Load(std::make_unique<Tests::LinkedAddOn>())); }
    Host::Application host_;
};

TEST_F(ResStringTest, ReadsEntriesAsEightBitText)
{
    EXPECT_STREQ(GetResString(130, 1), "Optimalization finished!");
    EXPECT_STREQ(GetResString(130, 36), "Only singular Rebars can be used for creating complex elements! ");
    EXPECT_STREQ(GetResString(131, 1), "Quarn_Reinforcement.lcf");
}

TEST_F(ResStringTest, TheEleventhCallReusesTheFirstBuffer)
{
    const char* first = GetResString(201, 1);
    // One call above, six here and three below make ten, so the call after them is the eleventh.
    for (Int16 entry = 2; entry <= 7; ++entry)
        GetResString(201, entry);
    for (Int16 entry = 1; entry <= 3; ++entry)
        GetResString(131, entry);
    const char* eleventh = GetResString(130, 1);
    EXPECT_EQ(eleventh, first);
    // The old pointer now shows the newest text, because both calls wrote into one buffer.
    EXPECT_STREQ(first, "Optimalization finished!");
}

TEST_F(ResStringTest, AMissingEntryYieldsTheFailureTextWithTheRingPosition)
{
    // Copied, because the last call of this test writes into the same buffer and a pointer would
    // then be compared with itself.
    const std::string text = GetResString(130, 999);
    std::smatch match;
    ASSERT_TRUE(std::regex_match(
        text, match, std::regex(R"(Error getting resource string: resInd:130, strInd:999 \(retI:([0-9])\)!)")))
        << text;
    for (int i = 0; i < 9; ++i)
        GetResString(130, 1);
    EXPECT_EQ(GetResString(130, 999), text) << "the same ring position comes round after ten calls";
}

TEST_F(ResStringTest, AFailingReaderYieldsTheFailureText)
{
    // The fault hits the first read alone, so the second call below gets its text again.
    Host::Runtime::Get().faults.FailNthCallOf("RSGetIndString", 1, APIERR_GENERAL);
    EXPECT_THAT(GetResString(130, 1), testing::StartsWith("Error getting resource string: resInd:130, strInd:1 "));
    EXPECT_STREQ(GetResString(130, 1), "Optimalization finished!");
}

}  // namespace
