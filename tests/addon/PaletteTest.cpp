/*
 * Checks how the palette is made, what its rows contain and how long it lives. CreatePalette makes
 * a single hidden palette and repeated calls keep it; closing it by its box only hides it, whereas
 * DestroyPalette and unloading the add-on remove it. Contents are checked both on the palette's
 * own rows and on the view the user gets, and tooltips are compared with the add-on's string
 * resources.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ACAPI.hpp"
#include "PaletteFixture.hpp"
#include "RS/Resources.hpp"

namespace {

class PaletteRows : public Tests::PaletteFixture {
protected:
    // Reads the expected text from string list 202 of the add-on's own resources, so the tests
    // need no copy of the tooltip texts.
    static std::u16string Tip(Int32 entry)
    {
        GS::UniString text;
        EXPECT_TRUE(RSGetIndUniString(text, 202, entry, ACAPI_GetOwnResModule()));
        return text.Text();
    }
    std::u16string ToolTipOf(short itemId)
    {
        const auto tip = user.ToolTip(itemId);
        // A missing tooltip becomes a readable text in the failure output, and no empty optional
        // is dereferenced.
        return tip ? tip->Text() : u"(none)";
    }
};

TEST_F(PaletteRows, IsMadeOnceAndKeptHidden)
{
    CreatePalette();
    VasalasPaletta* first = GetPalette();
    ASSERT_NE(first, nullptr);
    // The second call must keep the same object; the pointer taken before it proves this.
    CreatePalette();
    EXPECT_EQ(GetPalette(), first);
    EXPECT_EQ(user.Palette(), first);
    EXPECT_FALSE(first->IsVisible());
    EXPECT_TRUE(first->IsProcessingEvents());
    EXPECT_EQ(first->GetMinClientWidth(), 40);
    EXPECT_EQ(first->GetMinClientHeight(), 40);
}

TEST_F(PaletteRows, IsGoneAfterItIsDestroyedAndDestroyingAgainDoesNothing)
{
    CreatePalette();
    DestroyPalette();
    EXPECT_EQ(GetPalette(), nullptr);
    EXPECT_EQ(user.Palette(), nullptr);
    // Destroying with no palette left must be accepted, so callers need not ask first.
    DestroyPalette();
    EXPECT_EQ(GetPalette(), nullptr);
}

TEST_F(PaletteRows, StartsWithItsSevenRowsEnabledAndOnCreate)
{
    CreatePalette();
    EXPECT_EQ(Palette().GetTitle(), GS::UniString(u"[quarn] Reinforcement"));
    EXPECT_EQ(Palette().GetGrowType(), DG::GrowType::FreeGrow);
    EXPECT_EQ(Palette().GetCloseType(), DG::CloseType::CloseBox);
    const std::vector<std::u16string> labels{u"Crowning", u"Beam",         u"Column", u"Slab",
                                             u"Wall",     u"Cutting List", u"Export"};
    // The lists follow the row order. The three push menu rows carry two icons each, and the four
    // button rows one each.
    const std::vector<std::vector<Int32>> icons{{32620, 32630}, {32621, 32631}, {32622, 32632}, {32614},
                                                {32615},        {32616},        {32617}};
    ASSERT_EQ(Palette().Rows().size(), 7u);
    const auto view = user.View();
    ASSERT_TRUE(view);
    for (Int32 r = 0; r < VasalasPaletta::RowCount; ++r) {
        SCOPED_TRACE("row " + std::to_string(r));
        const PaletteRow& row = Row(r);
        // Each row has exactly one kind of control: a push menu up to ColumnRow, an icon button
        // after it. The other pointer is null.
        EXPECT_EQ(row.pushMenu != nullptr, r <= VasalasPaletta::ColumnRow);
        EXPECT_EQ(row.iconButton != nullptr, r > VasalasPaletta::ColumnRow);
        EXPECT_EQ(row.leftLabel->GetText().Text(), labels[static_cast<std::size_t>(r)]);
        EXPECT_EQ(row.centerLabel->GetText().Text(), labels[static_cast<std::size_t>(r)]);
        EXPECT_EQ(row.leftLabel->GetTruncation(), DG::Truncation::End);
        const Host::PaletteItemView* control = view->Item(row.Control().GetId());
        ASSERT_NE(control, nullptr);
        EXPECT_TRUE(control->enabled);
        EXPECT_EQ(control->icons, icons[static_cast<std::size_t>(r)]);
        if (row.pushMenu != nullptr) {
            EXPECT_TRUE(control->checked);
            EXPECT_EQ(control->selectedItem, VasalasPaletta::CreateItem);
        }
    }
    for (const Host::PaletteItemView& item : view->items) {
        // Loading each icon id from the add-on's module catches an id that matches the table above
        // but has no resource behind it.
        for (const Int32 icon : item.icons)
            EXPECT_FALSE(DG::Icon(ACAPI_GetOwnResModule(), icon).IsEmpty()) << icon;
    }
}

TEST_F(PaletteRows, ToolTipsFollowTheItemThePushMenuShows)
{
    // A selected object enables the Beam row, so that the user can choose from its push menu.
    host.Select({project.PlaceElement(API_ObjectID)});
    OpenFromMenu();
    const PaletteRow& beam = Row(VasalasPaletta::BeamRow);
    EXPECT_EQ(ToolTipOf(beam.Control().GetId()), Tip(2));
    EXPECT_EQ(ToolTipOf(beam.leftLabel->GetId()), Tip(2));
    ASSERT_TRUE(user.Choose(beam.Control().GetId(), VasalasPaletta::EditItem));
    // Choosing Edit moves the Beam tooltip from entry 2 to entry 12 of the list.
    EXPECT_EQ(ToolTipOf(beam.Control().GetId()), Tip(12));
    // Pins the wording itself, because comparing two lookups of one entry cannot tell whether it
    // is the right entry.
    EXPECT_EQ(Tip(12).substr(0, 9), u"Edit Beam");
    EXPECT_EQ(ToolTipOf(Row(VasalasPaletta::ExportRow).leftLabel->GetId()), Tip(7));
    EXPECT_EQ(user.ToolTipOfLabel(u"Export")->Text(), Tip(7));
}

TEST_F(PaletteRows, TheCloseBoxOnlyHidesIt)
{
    OpenFromMenu();
    // The address is kept to show that closing and reopening work on the same palette, unlike the
    // host's close message, which deletes it.
    VasalasPaletta* palette = &Palette();
    ASSERT_TRUE(user.ClickCloseBox());
    EXPECT_EQ(GetPalette(), palette);
    EXPECT_FALSE(palette->IsVisible());
    OpenFromMenu();
    EXPECT_EQ(GetPalette(), palette);
    EXPECT_TRUE(palette->IsVisible());
}

TEST_F(PaletteRows, IsClosedWhenTheHostUnloadsTheAddOn)
{
    OpenFromMenu();
    host.Unload();
    EXPECT_EQ(GetPalette(), nullptr);
    EXPECT_EQ(user.Palette(), nullptr);
}

}  // namespace
