/*
 * Drives the push menus of the Crowning, Beam and Column rows and checks which command runs, under
 * what host state, and what the menu shows afterwards. Each command is recognised by its message:
 * it runs into its own selection rules and stops there, so no elements need to be built. Choosing
 * an item runs its command and makes it the shown one, and a plain click then repeats the shown
 * item's command.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Host/Runtime.hpp"
#include "HostRecords.hpp"
#include "PaletteFixture.hpp"
#include "ProjectBuilder.hpp"

namespace {

using Tests::Reports;

constexpr const char* kColumnNeedsMembers = "Select a minimum of 4 rebars and one stirrup!";
constexpr const char* kNoMeshInAnEdit = "Do not highlight any of the mesh elements!";
constexpr const char* kOnlyMembersInACreation = "Complex elements can only contain bars, stirrups and concrete blocks!";

// The user at the palette's push menus, with nothing selected: a create command then stops at its
// selection rules with its message, which shows that it ran.
class PalettePushMenus : public Tests::PaletteFixture {
protected:
    void SetUp() override
    {
        PaletteFixture::SetUp();
        OpenFromMenu();
        // Opening with nothing selected disables these rows, so they are enabled by hand before
        // the user can click them.
        SetAllRows(true);
    }

    DG::PushMenuCheck& PushMenu(Int32 row) const { return *Row(row).pushMenu; }
};

TEST_F(PalettePushMenus, CreateRunsTheRowsCommandWithSuspendGroupsOn)
{
    // The flag is off again once the command returns, so it is sampled at the moment of each
    // report, while the command is still running.
    std::vector<bool> suspendedAtReports;
    Host::Runtime::Get().journal.SetListener([&](const Host::JournalEntry& entry) {
        if (entry.kind == "report")
            suspendedAtReports.push_back(host.suspendGroups);
    });
    // Starting from false makes sure that the true seen at the report was set by the command.
    host.suspendGroups = false;
    ASSERT_TRUE(user.Choose(PushMenu(VasalasPaletta::ColumnRow).GetId(), VasalasPaletta::CreateItem));
    // The listener refers to locals of this test, so it is detached before they go out of scope.
    Host::Runtime::Get().journal.SetListener({});
    EXPECT_EQ(Reports(), std::vector<std::string>{kColumnNeedsMembers});
    EXPECT_EQ(suspendedAtReports, std::vector<bool>{true});
    EXPECT_FALSE(host.suspendGroups);
}

TEST_F(PalettePushMenus, AClickStartsTheShownItemsCommandAndLeavesThePushMenuChecked)
{
    struct Case {
        Int32 row;
        const char* report;
    };
    for (const Case& c :
         {Case{VasalasPaletta::CrowningRow, "Select at least 1 rebar or 1 stirrup!"},
          Case{VasalasPaletta::BeamRow, kColumnNeedsMembers}, Case{VasalasPaletta::ColumnRow, kColumnNeedsMembers}}) {
        // The journal keeps earlier reports; without clearing, the second row would be compared
        // with two messages.
        Host::Runtime::Get().journal.Clear();
        ASSERT_TRUE(user.Click(PushMenu(c.row).GetId()));
        EXPECT_EQ(Reports(), std::vector<std::string>{c.report});
        EXPECT_TRUE(PushMenu(c.row).IsChecked());
    }
}

// A selected mesh tells the commands apart: an edit command refuses it with its own message.
TEST_F(PalettePushMenus, EditRunsTheEditCommandAtEveryClickUntilCreateIsChosenAgain)
{
    project.Select({project.Place(Tests::Part::Mesh)});
    DG::PushMenuCheck& beam = PushMenu(VasalasPaletta::BeamRow);
    ASSERT_TRUE(user.Choose(beam.GetId(), VasalasPaletta::EditItem));
    ASSERT_TRUE(user.Click(beam.GetId()));
    // One report comes from choosing Edit and one from the click after it, which must repeat the
    // edit command.
    EXPECT_EQ(Reports(), std::vector<std::string>(2, kNoMeshInAnEdit));
    EXPECT_EQ(beam.GetSelectedItem(), VasalasPaletta::EditItem);
    EXPECT_TRUE(beam.IsChecked());
    Host::Runtime::Get().journal.Clear();
    ASSERT_TRUE(user.Choose(beam.GetId(), VasalasPaletta::CreateItem));
    // The mesh is still selected, but now the create command's message appears, so the choice has
    // switched commands back.
    EXPECT_EQ(Reports(), std::vector<std::string>{kOnlyMembersInACreation});
}

TEST_F(PalettePushMenus, AFailedLibraryCheckRunsNothingAndLeavesThePushMenuAsItWas)
{
    auto& parts = host.Project().libraries.at(0).parts;
    // Without this part the library check fails, and its message must be the only one: no message
    // about too few rebars may follow.
    std::erase_if(parts, [](const Model::LibraryPart& part) { return part.name == "rf_list"; });
    DG::PushMenuCheck& beam = PushMenu(VasalasPaletta::BeamRow);
    ASSERT_TRUE(user.Click(beam.GetId()));
    EXPECT_EQ(Reports(), std::vector<std::string>{"Can't find 'rf_list' object!"});
    EXPECT_TRUE(beam.IsChecked());
    EXPECT_EQ(beam.GetSelectedItem(), VasalasPaletta::CreateItem);
}

}  // namespace
