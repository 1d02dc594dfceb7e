/*
 * Clicks the palette's buttons with nothing selected and reads from the reports how far each
 * command got. SetUp opens the palette and then enables the rows by hand, because opening it
 * without a selection leaves Slab, Wall and Export disabled.
 */
#include <gtest/gtest.h>

#include "HostRecords.hpp"
#include "PaletteFixture.hpp"

namespace {

using Tests::Reports;

class PaletteButtons : public Tests::PaletteFixture {
protected:
    void SetUp() override
    {
        PaletteFixture::SetUp();
        OpenFromMenu();
        SetAllRows(true);
    }
};

TEST_F(PaletteButtons, ExportRunsAfterThePrologue)
{
    ASSERT_TRUE(user.ClickLabelled(u"Export"));
    EXPECT_EQ(Reports(), std::vector<std::string>{"Select only one list, from a visible layer!"});
    EXPECT_FALSE(host.suspendGroups);
}

TEST_F(PaletteButtons, AMissingListPartStopsExportAtTheCheck)
{
    // With the part gone, the check's message must be the sole report; a second one about the
    // selection would mean that export had carried on.
    auto& parts = host.Project().libraries.at(0).parts;
    std::erase_if(parts, [](const Model::LibraryPart& part) { return part.name == "rf_list"; });
    ASSERT_TRUE(user.ClickLabelled(u"Export"));
    EXPECT_EQ(Reports(), std::vector<std::string>{"Can't find 'rf_list' object!"});
}

TEST_F(PaletteButtons, SlabAndWallRunAfterThePrologue)
{
    ASSERT_TRUE(user.ClickLabelled(u"Slab"));
    ASSERT_TRUE(user.ClickLabelled(u"Wall"));
    EXPECT_EQ(Reports(), (std::vector<std::string>{"Select slab element(s)!", "Select wall element(s)!"}));
    EXPECT_FALSE(host.suspendGroups);
}

}  // namespace
