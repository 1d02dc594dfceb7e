#include <gtest/gtest.h>

#include "Host/FaultSwitch.hpp"

namespace {

TEST(FaultSwitch, FailsTheChosenCallOfAServiceOrOverall)
{
    Host::FaultSwitch faults;
    faults.FailNthCallOf("A", 2, APIERR_GENERAL);
    faults.FailCall(4, APIERR_NOSEL);
    EXPECT_EQ(faults.Trip("A"), NoError);
    EXPECT_EQ(faults.Trip("B"), NoError);
    EXPECT_EQ(faults.Trip("A"), APIERR_GENERAL);
    EXPECT_EQ(faults.Trip("B"), APIERR_NOSEL);
    EXPECT_EQ(faults.Trip("A"), NoError);
    EXPECT_EQ(faults.CallCount(), 5);
    EXPECT_EQ(faults.Calls()[3], "B");
}

TEST(FaultSwitch, FailsEveryCallOfAServiceFromTheChosenOneOn)
{
    Host::FaultSwitch faults;
    faults.FailFromNthCallOf("A", 2, APIERR_GENERAL);
    EXPECT_EQ(faults.Trip("A"), NoError);
    EXPECT_EQ(faults.Trip("B"), NoError);
    EXPECT_EQ(faults.Trip("A"), APIERR_GENERAL);
    EXPECT_EQ(faults.Trip("A"), APIERR_GENERAL);
    EXPECT_EQ(faults.Trip("B"), NoError);
}

}  // namespace
