/*
 * Picks menu items of the built English add-on in a test host and checks what goes on around the
 * commands. The mode that suspends groups must end as it began, no error may be reported, and the
 * palette is made at the first need and then reused. The results come from the host's state, its
 * call counts and its journal.
 */
#include <gtest/gtest.h>

#include "Deliverables.hpp"
#include "Host/PaletteUser.hpp"
#include "HostApp/Application.hpp"
#include "HostRecords.hpp"

namespace {

using Tests::CallsOf;
using Tests::Reports;

// One starting state of the mode, whether the query for it fails, and how many times the tool that
// switches it may be called.
struct GuardCase {
    const char* name;
    bool modeBefore;
    bool queryFails;
    int toggles;

    friend void PrintTo(const GuardCase& testCase, std::ostream* out) { *out << testCase.name; }
};

class SuspendGroupsAroundAMenuCommand : public testing::TestWithParam<GuardCase> {};

TEST_P(SuspendGroupsAroundAMenuCommand, EndsAsItBegan)
{
    const GuardCase& c = GetParam();
    Host::Application host;
    ASSERT_TRUE(host.Load(Tests::DeliverablePath(Tests::Build::English22)));
    host.suspendGroups = c.modeBefore;
    // The mode is then unknown to the add-on. It must not switch at all, since it could not tell
    // what to go back to.
    if (c.queryFails)
        Host::Runtime::Get().faults.FailNthCallOf("ACAPI_Environment", 1, APIERR_GENERAL);

    // This item loads no library, so the first environment call is left to the query for the mode.
    ASSERT_TRUE(host.PickMenu(u"User's manual"));
    EXPECT_EQ(host.suspendGroups, c.modeBefore);
    EXPECT_EQ(CallsOf("ACAPI_Element_Tool"), c.toggles);
    EXPECT_EQ(CallsOf("DGResetDialogRectangles"), 1);
}

// Two calls are needed only when the mode is known to be off: one to switch it on, one to switch
// it back.
INSTANTIATE_TEST_SUITE_P(Cases, SuspendGroupsAroundAMenuCommand,
                         testing::Values(GuardCase{"OnStaysOn", true, false, 0},
                                         GuardCase{"OffIsSwitchedOnAndBack", false, false, 2},
                                         GuardCase{"UnknownModeOnIsLeftAlone", true, true, 0},
                                         GuardCase{"UnknownModeOffIsLeftAlone", false, true, 0}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(MenuCommand, EveryMenuAnswersZeroAndLeavesNoReport)
{
    Host::Application host;
    ASSERT_TRUE(host.Load(Tests::DeliverablePath(Tests::Build::English22)));
    // The results of the picks are not asserted; the reports and the journal's unanswered entries
    // decide.
    for (const Int16 menuId : {Int16{32511}, Int16{32512}, Int16{32515}, Int16{32599}})
        host.PickMenu(menuId, 1);
    EXPECT_TRUE(Reports().empty());
    EXPECT_TRUE(Host::Runtime::Get().journal.TextsOf("unanswered").empty());
}

TEST(MenuCommand, BothPaletteItemsMakeThePaletteOnceAndShowItEachTime)
{
    Host::Application host;
    ASSERT_TRUE(host.Load(Tests::DeliverablePath(Tests::Build::English22)));
    // Must hold before front() is used below, which is undefined on an empty list.
    ASSERT_EQ(host.AddOn().modelessWindows.size(), 1u);
    const Host::PaletteUser user(host.AddOn().modelessWindows.front().guid);
    EXPECT_EQ(user.Palette(), nullptr) << "the palette is made on demand";

    ASSERT_TRUE(host.PickMenu(u"Load library / start toolbar"));
    const DG::Palette* palette = user.Palette();
    ASSERT_NE(palette, nullptr);
    EXPECT_TRUE(palette->IsVisible());
    for (const char16_t* item : {u"Load library / start toolbar", u"Reinforcement", u"Reinforcement"}) {
        ASSERT_TRUE(host.PickMenu(item));
        // The same address after each pick shows that the palette was reused and not made anew.
        EXPECT_EQ(user.Palette(), palette);
    }
    EXPECT_EQ(Host::Runtime::Get().journal.TextsOf("palette"),
              std::vector<std::string>(4, "shown \"[quarn] Reinforcement\""));
    ASSERT_TRUE(host.PickMenu(u"User's manual"));
    // Still four, so the manual's item does not show the palette.
    EXPECT_EQ(Host::Runtime::Get().journal.TextsOf("palette").size(), 4u);
}

}  // namespace
