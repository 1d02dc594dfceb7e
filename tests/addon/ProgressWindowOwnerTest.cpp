/*
 * Opens a progress window on a simulated host, once visibly and once silently, and compares what
 * the host recorded while the window lived with what is left after its destructor ran.
 */
#include <gtest/gtest.h>

#include <memory>

#include "HostApp/Application.hpp"
#include "LinkedAddOn.hpp"
#include "frame/ProgressWindow.hpp"

namespace {

TEST(ProgressWindowOwner, ShowsTheWindowAndItsPhasesForItsLifetimeUnlessSilent)
{
    for (const bool silent : {false, true}) {
        Host::Application host;
        ASSERT_TRUE(host.Load(std::make_unique<Tests::LinkedAddOn>()));
        {
            // The window dies with this inner scope, so the check behind the scope sees what the
            // destructor left.
            ProgressWindow window(GS::UniString(u"Checking"), 1, silent);
            window.BeginPhase(GS::UniString(u"Parts"), 2, false);
            EXPECT_FALSE(window.StepAndCheckCancel());
            EXPECT_EQ(host.Progress().AnyOpen(), !silent);
        }
        EXPECT_FALSE(host.Progress().AnyOpen()) << "silent " << silent;
        if (silent) {
            EXPECT_TRUE(host.Progress().windows.empty()) << "a silent run opens no window";
        } else {
            // The host's record outlives the closed window, so its phase can still be read here.
            ASSERT_EQ(host.Progress().windows.size(), 1u);
            ASSERT_EQ(host.Progress().windows[0].phases.size(), 1u);
            EXPECT_EQ(host.Progress().windows[0].phases[0].title, u"Parts");
        }
    }
}

}  // namespace
