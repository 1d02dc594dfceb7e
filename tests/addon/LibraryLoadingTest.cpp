/*
 * Checks that the add-on puts the library container from its own folder into the project once, and
 * that the user is told when this fails. Some tests call the loading functions linked into the
 * test program, others load a built add-on by its path and pick its menus. The outcome is read
 * from the project's library list, the host's journal, the reports and the number of host calls.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Deliverables.hpp"
#include "HostApp/Application.hpp"
#include "HostRecords.hpp"
#include "LinkedAddOn.hpp"
#include "Model/ProjectFile.hpp"
#include "ObjectLibrary.hpp"
#include "TempFolder.hpp"
#include "frame/LibraryLoading.hpp"

namespace {

using Tests::CallsOf;
using Tests::Reports;

TEST(LibraryLoading, AddsTheContainerBesideTheAddOnOnce)
{
    Host::Application host;
    ASSERT_TRUE(host.Load(std::make_unique<Tests::LinkedAddOn>()));
    EXPECT_EQ(EnsureLibraryLoaded(), NoError);
    // The second call finds the container already in the list, so it costs a query but no
    // addition.
    EXPECT_EQ(EnsureLibraryLoaded(), NoError);
    ASSERT_EQ(host.Project().libraries.size(), 1u);
    EXPECT_EQ(host.Project().libraries[0].location, Tests::ShippedContainer(Tests::Build::English22));
    EXPECT_EQ(host.Project().libraries[0].parts.size(), 9u);
    EXPECT_EQ(CallsOf("ACAPI_Environment"), 3) << "two list queries, one addition";
}

TEST(LibraryLoading, AnAddOnLoadedByAWindingPathAddsItsContainerOnceAcrossASavedProject)
{
    const Tests::TempFolder folder;
    const std::filesystem::path deliverable = Tests::DeliverablePath(Tests::Build::English22);
    // Leads out of the folder, back into it and through a dot, as in x/../x/./file. It names the
    // same file by another text, so the container is recognised later only if its location is
    // brought to one form.
    const std::filesystem::path winding =
        deliverable.parent_path() / ".." / deliverable.parent_path().filename() / "." / deliverable.filename();
    {
        Host::Application host;
        ASSERT_TRUE(host.Load(winding));
        ASSERT_TRUE(host.PickMenu(u"Load library / start toolbar"));
        ASSERT_EQ(host.Project().libraries.size(), 1u);
        EXPECT_EQ(host.Project().libraries[0].location, Tests::ShippedContainer(Tests::Build::English22));
        // The project is saved after the unload, so the library must stay in it when the add-on
        // goes.
        host.Unload();
        Model::SaveProject(host.Project(), folder.Path() / "project.json");
    }
    Host::Application host;
    // The second session starts with the container already listed by the saved project, and the
    // same winding path must not add it again.
    host.SetProject(Model::LoadProject(folder.Path() / "project.json"));
    ASSERT_TRUE(host.Load(winding));
    ASSERT_TRUE(host.PickMenu(u"Load library / start toolbar"));
    EXPECT_EQ(host.Project().libraries.size(), 1u);
    EXPECT_TRUE(Host::Runtime::Get().journal.TextsOf("library").empty()) << "nothing added";
}

TEST(LibraryLoading, KeepsTheOtherLibrariesOfTheProject)
{
    Host::Application host;
    ASSERT_TRUE(host.Load(std::make_unique<Tests::LinkedAddOn>()));
    host.Project().libraries.push_back({"/elsewhere/Other.lcf", {}});
    EXPECT_EQ(EnsureLibraryLoaded(), NoError);
    ASSERT_EQ(host.Project().libraries.size(), 2u);
    // The foreign library keeps its place at the front, and the add-on's own comes after it.
    EXPECT_EQ(host.Project().libraries[0].location, "/elsewhere/Other.lcf");
}

struct FailureCase {
    const char* name;
    bool addOnAlone;             // the add-on's folder holds no container
    const char* failingService;  // made to fail on its next call, or null
    int environmentCalls;        // library list queries and additions
};

TEST(LibraryLoading, SaysLoadingFailedWhenTheLibraryCannotBeAdded)
{
    const Tests::TempFolder alone;
    // The call counts show how far loading gets. Without a container the list is read and the
    // addition refused, which makes 2. An unreadable list ends it after 1. An unknown location
    // ends it at 0, so the location is asked for before the list.
    const FailureCase cases[] = {
        {"the container is not beside the add-on", true, nullptr, 2},
        {"the library list cannot be read", false, "ACAPI_Environment", 1},
        {"the add-on's location is unknown", false, "ACAPI_GetOwnLocation", 0},
    };
    for (const FailureCase& c : cases) {
        Host::Application host;
        // The first form gives the add-on a path in an empty folder, so there is no container
        // beside it.
        ASSERT_TRUE(host.Load(c.addOnAlone ? std::make_unique<Tests::LinkedAddOn>(alone.Path() / "Tolvane_AC22_int.so")
                                           : std::make_unique<Tests::LinkedAddOn>()));
        if (c.failingService != nullptr)
            Host::Runtime::Get().faults.FailNthCallOf(c.failingService, CallsOf(c.failingService) + 1, APIERR_GENERAL);
        const int environmentBefore = CallsOf("ACAPI_Environment");

        LoadLibraryCommand();
        EXPECT_EQ(Reports(), std::vector<std::string>{"Library loading failed!"}) << c.name;
        EXPECT_TRUE(host.Project().libraries.empty()) << c.name;
        EXPECT_EQ(CallsOf("ACAPI_Environment") - environmentBefore, c.environmentCalls) << c.name;
    }
}

// A built add-on, the menu to pick and the container file expected in the project.
struct BuildCase {
    Tests::Build build;
    Int16 menu;
    const char* container;

    friend void PrintTo(const BuildCase& c, std::ostream* out) { *out << Tests::BuildName(c.build) << " " << c.menu; }
};

class EachBuildsMenu : public testing::TestWithParam<BuildCase> {};

TEST_P(EachBuildsMenu, LoadsItsOwnContainerOnceHoweverOftenPicked)
{
    const BuildCase& c = GetParam();
    Host::Application host;
    ASSERT_TRUE(host.Load(Tests::DeliverablePath(c.build)));
    for (int pick = 0; pick < 3; ++pick)
        ASSERT_TRUE(host.PickMenu(c.menu, 1));
    ASSERT_EQ(host.Project().libraries.size(), 1u);
    EXPECT_EQ(host.Project().libraries[0].location.filename(), c.container);
    // The journal keeps each addition, so a single entry for three picks rules out a library that
    // was removed and added again.
    EXPECT_EQ(Host::Runtime::Get().journal.TextsOf("library"),
              std::vector<std::string>{std::string("added ") + c.container});
    EXPECT_TRUE(Reports().empty());
}

// The container follows the build and not the menu: both English rows expect the same file, and so
// do the Hungarian ones.
INSTANTIATE_TEST_SUITE_P(Menus, EachBuildsMenu,
                         testing::Values(BuildCase{Tests::Build::English22, 32511, "Quarn_Reinforcement.lcf"},
                                         BuildCase{Tests::Build::English22, 32515, "Quarn_Reinforcement.lcf"},
                                         BuildCase{Tests::Build::Hungarian21, 32511, "Quarn_Vasalas.lcf"},
                                         BuildCase{Tests::Build::Hungarian20, 32515, "Quarn_Vasalas.lcf"}),
                         [](const auto& testCase) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so the parts are joined by an underscore and not by the
                             // space that PrintTo uses.
                             return Tests::BuildName(testCase.param.build) + "_" + std::to_string(testCase.param.menu);
                         });

TEST(LibraryLoading, TheUsersManualMenuLoadsNoLibrary)
{
    Host::Application host;
    ASSERT_TRUE(host.Load(Tests::DeliverablePath(Tests::Build::English22)));
    ASSERT_TRUE(host.PickMenu(32512, 1));
    EXPECT_TRUE(host.Project().libraries.empty());
}

TEST(LibraryLoading, TheHungarianBuildsSayLoadingFailedInHungarian)
{
    const Tests::TempFolder folder;
    // The add-on is copied without its container, so picking the menu makes loading fail and
    // brings up the message of this build.
    const std::filesystem::path copy = folder.Path() / Tests::DeliverablePath(Tests::Build::Hungarian21).filename();
    std::filesystem::copy_file(Tests::DeliverablePath(Tests::Build::Hungarian21), copy,
                               std::filesystem::copy_options::overwrite_existing);
    Host::Application host;
    ASSERT_TRUE(host.Load(copy));
    ASSERT_TRUE(host.PickMenu(32511, 1));
    EXPECT_EQ(Reports(), std::vector<std::string>{"A könyvtár betöltése nem sikerült!"});
}

}  // namespace
