/*
 * Drives the host's progress window as an add-on would: open it, name a phase with its maximum,
 * then set values and ask after each whether the user has cancelled. Cancels are planned
 * beforehand in the runtime's user, by phase and value or by the number of the query.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ACAPI.hpp"
#include "HostApp/Application.hpp"
#include "LinkedAddOn.hpp"
#include "ProgressWindowOpening.hpp"

namespace {

class ProgressWindow : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(host_.Load(std::make_unique<Tests::LinkedAddOn>())); }

    void Open() { ASSERT_EQ(Tests::OpenProgressWindow(u"Optimization", 2), NoError); }

    void Phase(const char16_t* name, Int32 maximum)
    {
        GS::UniString title(name);
        ASSERT_EQ(ACAPI_Interface(InterfaceCode::SPRP, &title, &maximum), NoError);
    }

    static GSErrCode Step(Int32 value)
    {
        // The value has to be set before the query, because a planned cancel may wait for that
        // value.
        ACAPI_Interface(InterfaceCode::SPRV, &value);
        return ACAPI_Interface(InterfaceCode::CANC);
    }

    Host::Application host_;
};

TEST_F(ProgressWindow, RecordsPhasesAndValuesAndClosesHarmlesslyTwice)
{
    Open();
    Phase(u"Reading elements", 3);
    for (Int32 value = 1; value <= 3; ++value)
        EXPECT_EQ(Step(value), NoError);
    EXPECT_EQ(ACAPI_Interface(InterfaceCode::CPWD), NoError);
    EXPECT_EQ(ACAPI_Interface(InterfaceCode::CPWD), NoError);
    const auto& window = host_.Progress().windows.at(0);
    EXPECT_EQ(window.title, u"Optimization");
    ASSERT_EQ(window.phases.size(), 1u);
    EXPECT_EQ(window.phases[0].values, (std::vector<Int32>{1, 2, 3}));
    EXPECT_FALSE(host_.Progress().AnyOpen());
}

TEST_F(ProgressWindow, TheUserCancelsInAChosenPhaseAtAChosenValue)
{
    Host::Runtime::Get().user.progressCancel = Host::ProgressCancel{std::nullopt, u"Sorting", 2};
    Open();
    Phase(u"Reading elements", 3);
    // The value matches the plan but the phase does not, so the work goes on.
    EXPECT_EQ(Step(2), NoError);
    Phase(u"Sorting", 3);
    EXPECT_EQ(Step(1), NoError);
    EXPECT_EQ(Step(2), APIERR_CANCEL);
    EXPECT_EQ(Step(3), APIERR_CANCEL) << "a cancel stands";
}

TEST_F(ProgressWindow, TheUserCancelsAtTheNthQueryWithAChosenCode)
{
    // The plan counts queries and ignores phases: the first passes, the second answers with the
    // given code instead of APIERR_CANCEL.
    Host::Runtime::Get().user.progressCancel = Host::ProgressCancel{2, std::nullopt, 0, APIERR_GENERAL};
    Open();
    Phase(u"Reading elements", 3);
    EXPECT_EQ(Step(1), NoError);
    EXPECT_EQ(Step(2), APIERR_GENERAL);
}

}  // namespace
