/*
 * Exercises the switch that makes chosen host calls fail: a Trip counts one call under a service
 * name and returns NoError or the error planned for that call. Plans are made before the calls
 * they hit, and calls are counted per name as well as over all names.
 */
#include <gtest/gtest.h>

#include "Host/FaultSwitch.hpp"

namespace {

TEST(FaultSwitch, FailsTheChosenCallOfAServiceOrOverall)
{
    Host::FaultSwitch faults;
    faults.RecordCalls();
    // Both plans hit here: the third call is the second of "A" and fails by name, the fourth is a
    // "B" and fails by its overall number.
    faults.FailNthCallOf("A", 2, APIERR_GENERAL);
    faults.FailCall(4, APIERR_NOSEL);
    EXPECT_EQ(faults.Trip("A"), NoError);
    EXPECT_EQ(faults.Trip("B"), NoError);
    EXPECT_EQ(faults.Trip("A"), APIERR_GENERAL);
    EXPECT_EQ(faults.Trip("B"), APIERR_NOSEL);
    EXPECT_EQ(faults.Trip("A"), NoError);
    EXPECT_EQ(faults.CallCount(), 5);
    EXPECT_EQ(faults.CallsOf("A"), 3);
    ASSERT_EQ(faults.Calls().size(), 5u);
    EXPECT_EQ(faults.Calls()[3], "B");
}

TEST(FaultSwitch, CountsCallsWithoutKeepingTheirNamesUnlessAsked)
{
    Host::FaultSwitch faults;
    faults.Trip("A");
    faults.Trip("B");
    EXPECT_EQ(faults.CallCount(), 2);
    EXPECT_EQ(faults.CallsOf("B"), 1);
    EXPECT_TRUE(faults.Calls().empty());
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
