/*
 * Checks RunWithPrologue on an add-on loaded into the test host: a command sees suspend groups
 * switched on, the earlier mode comes back afterwards, and a failed or cancelled check keeps the
 * command from running. Tests that damage the library, cancel or refuse a call run the prologue
 * once beforehand, so that the library is already in the project. Outcomes are read from Run, from
 * the host's suspendGroups flag and from the collected reports.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <new>

#include "HostApp/Application.hpp"
#include "HostRecords.hpp"
#include "LinkedAddOn.hpp"
#include "ProjectBuilder.hpp"
#include "TempFolder.hpp"
#include "paletta/CommandPrologue.hpp"

namespace {

using Tests::Reports;

class CommandPrologue : public testing::Test {
protected:
    // A failed ASSERT returns only from this helper, so a load that fails is recorded while the
    // calling test goes on.
    void Load(std::unique_ptr<Tests::LinkedAddOn> addOn = std::make_unique<Tests::LinkedAddOn>())
    {
        ASSERT_TRUE(host_.Load(std::move(addOn)));
    }

    // Runs a command through the prologue; answers whether it ran, and notes the suspend-groups mode it saw.
    bool Run()
    {
        // Stays false when the prologue returns without calling the lambda; modeDuringCommand_
        // then keeps the value of an earlier run.
        bool ran = false;
        RunWithPrologue([&] {
            ran = true;
            modeDuringCommand_ = host_.suspendGroups;
        });
        return ran;
    }

    Host::Application host_;
    bool modeDuringCommand_ = false;
};

TEST_F(CommandPrologue, RunsTheCommandWithSuspendGroupsOnAndRestoresIt)
{
    Load();
    // Starting from false shows that the mode is switched on and back off; starting from true
    // shows that a mode already on is not switched off at the end.
    for (const bool before : {false, true}) {
        host_.suspendGroups = before;
        EXPECT_TRUE(Run());
        EXPECT_TRUE(modeDuringCommand_);
        EXPECT_EQ(host_.suspendGroups, before);
    }
    EXPECT_EQ(host_.Project().libraries.size(), 1u) << "the library is added once";
    EXPECT_TRUE(Reports().empty());
}

TEST_F(CommandPrologue, WhatACommandLetsOutEndsThereReportedAndSuspendGroupsIsRestored)
{
    Load();
    host_.suspendGroups = false;
    RunWithPrologue([] { throw std::bad_alloc(); });
    EXPECT_EQ(Reports(), std::vector<std::string>{"Unexpected error in the palette's command: std::bad_alloc"});
    EXPECT_FALSE(host_.suspendGroups);
}

TEST_F(CommandPrologue, AMissingPartIsReportedAndNothingRuns)
{
    Load();
    // This run adds the library to the project, which at(0) below relies on.
    Run();
    auto& parts = host_.Project().libraries.at(0).parts;
    std::erase_if(parts, [](const Model::LibraryPart& part) { return part.name == "rf_list"; });
    EXPECT_FALSE(Run());
    EXPECT_EQ(Reports(), std::vector<std::string>{"Can't find 'rf_list' object!"});
    EXPECT_FALSE(host_.suspendGroups);
}

TEST_F(CommandPrologue, ACancelledCheckEndsTheRequestSilently)
{
    Load();
    Run();
    host_.Select({Tests::ProjectBuilder(host_).PlaceWithoutScript("rf_rebar")});
    Host::ProgressCancel cancelAtOnce;
    cancelAtOnce.atQuery = 1;
    Host::Runtime::Get().user.progressCancel = cancelAtOnce;
    EXPECT_FALSE(Run());
    EXPECT_TRUE(Reports().empty());
    EXPECT_FALSE(host_.suspendGroups);
    // A cancel leaves the check early, and its progress window has to be closed on that way out
    // too.
    EXPECT_FALSE(host_.Progress().AnyOpen());
}

TEST_F(CommandPrologue, ModeAndCheckWindowAreRestoredWhenTheHostRefusesTheFirstTry)
{
    Load();
    Run();
    host_.Select({Tests::ProjectBuilder(host_).PlaceWithoutScript("rf_rebar")});
    struct Case {
        const char* name;
        const char* service;
        int nth;                                 // of the service's calls in one run
        const char* queryFailingFrom = nullptr;  // the service's calls fail from this one on
    };
    const Case cases[] = {
        {"suspend groups switched back off", "ACAPI_Element_Tool", 2},
        {"suspend groups switched back off when its mode cannot be read either", "ACAPI_Element_Tool", 2,
         "ACAPI_Environment"},
        {"the check's progress window closed", "ACAPI_Interface", 5},
    };
    // The library list query and the mode query at the start come before the mode query at the end.
    constexpr int kModeQueryAtTheEnd = 3;
    for (const Case& c : cases) {
        host_.suspendGroups = false;
        // Drops the failures set for the case before, so that each case meets only its own.
        Host::Runtime::Get().faults.Clear();
        // With nth = 2 the call that switches suspend groups on passes and the one that switches
        // it off is refused. Just that one call fails, so a second try can succeed.
        Host::Runtime::Get().faults.FailNthCallOf(c.service, c.nth, APIERR_GENERAL);
        if (c.queryFailingFrom != nullptr)
            Host::Runtime::Get().faults.FailFromNthCallOf(c.queryFailingFrom, kModeQueryAtTheEnd, APIERR_GENERAL);
        EXPECT_TRUE(Run()) << c.name;
        EXPECT_FALSE(host_.suspendGroups) << c.name;
        EXPECT_FALSE(host_.Progress().AnyOpen()) << c.name;
        EXPECT_TRUE(Reports().empty()) << c.name;
    }
}

TEST_F(CommandPrologue, WithoutTheContainerTheCheckNamesTheFirstPartItSearches)
{
    const Tests::TempFolder folder;
    // The add-on states a path in a temporary folder where the test puts no library container.
    Load(std::make_unique<Tests::LinkedAddOn>(folder.Path() / "Tolvane_AC22_int.so"));
    EXPECT_FALSE(Run());
    EXPECT_EQ(Reports(),
              std::vector<std::string>{
                  "Can't find 'rf_rebar' object! The library is not loaded or the product library is outdated!"});
}

}  // namespace
