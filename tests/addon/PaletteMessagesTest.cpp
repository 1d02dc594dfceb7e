/*
 * Sends the host's palette messages to the add-on's callback and checks what becomes of the
 * palette: shown, hidden, disabled, closed or left alone. Most tests call the callback directly
 * through Send, while some go through the host's own helpers. State is compared through the layout
 * lines the user would see, the rows' enabled states and the journal of shown and hidden palettes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "HostApp/PaletteMessages.hpp"
#include "PaletteFixture.hpp"
#include "paletta/PaletteMessages.hpp"

namespace {

class PaletteMessages : public Tests::PaletteFixture {
protected:
    // The defaults address the add-on's own palette with a zero parameter; a test passes another
    // reference id to play a message meant for a different window.
    GSErrCode Send(Int32 message, std::intptr_t param = 0, Int32 referenceId = PaletteRefId())
    {
        return PaletteControlCallBack(referenceId, message, param);
    }
    // What the host answers the visibility query with, from a value it did not start as.
    bool AskShown(bool before)
    {
        // The address of this local travels as the integer parameter and the callback answers by
        // writing through it. Callers pass the opposite of the answer they expect, so an unwritten
        // bool fails the test.
        bool shown = before;
        EXPECT_EQ(Send(APIPalMsg_IsVisible, reinterpret_cast<std::intptr_t>(&shown)), NoError);
        return shown;
    }
    std::vector<std::string> Layout() const
    {
        const auto view = user.View();
        return view ? view->Lines() : std::vector<std::string>{"no palette"};
    }
    // Counts how often the palette was shown, which IsVisible cannot tell: a needless second show
    // leaves it just as visible.
    std::size_t Shows() const
    {
        const auto entries = Host::Runtime::Get().journal.TextsOf("palette");
        return static_cast<std::size_t>(std::count(entries.begin(), entries.end(), "shown \"[quarn] Reinforcement\""));
    }
};

TEST_F(PaletteMessages, OthersAndThoseForAnotherWindowChangeNothing)
{
    OpenFromMenu();
    const auto before = Layout();
    for (const Int32 message : {0, 8, -1})
        EXPECT_EQ(Send(message), NoError) << message;
    // The reference id is one off the palette's own, so these must be ignored whatever the numbers
    // mean.
    for (const Int32 message : {1, 2, 4, 7})
        EXPECT_EQ(Send(message, 0, PaletteRefId() + 1), NoError) << message;
    EXPECT_EQ(Layout(), before);
}

TEST_F(PaletteMessages, TheVisibilityQueryAnswersWhetherThePaletteIsShown)
{
    EXPECT_FALSE(AskShown(true)) << "before the palette exists";
    EXPECT_EQ(Send(APIPalMsg_IsVisible, 0), NoError) << "a null parameter gets nothing written";
    CreatePalette();
    EXPECT_FALSE(AskShown(true)) << "made but not shown";
    OpenFromMenu();
    EXPECT_TRUE(AskShown(false));
    EXPECT_TRUE(Host::AskWhetherPaletteShown(host));
}

TEST_F(PaletteMessages, HidingHidesAShownPaletteAndShowsItAgain)
{
    OpenFromMenu();
    // An end without a begin, on a palette that is already visible.
    EXPECT_EQ(Send(APIPalMsg_HideEnd), NoError);
    EXPECT_EQ(Shows(), 1u) << "a shown palette is not shown again";
    EXPECT_EQ(Send(APIPalMsg_HideBegin), NoError);
    EXPECT_FALSE(Palette().IsVisible());
    const auto hidden = Layout();
    // A repeated begin must find the palette hidden and leave the layout as it is.
    EXPECT_EQ(Send(APIPalMsg_HideBegin), NoError);
    EXPECT_EQ(Layout(), hidden);
    EXPECT_EQ(Send(APIPalMsg_HideEnd), NoError);
    EXPECT_TRUE(Palette().IsVisible());
    EXPECT_EQ(Shows(), 2u);
}

TEST_F(PaletteMessages, HidingNeitherMakesNorShowsAPaletteThatIsNotThere)
{
    // With no palette, the end of hiding must not create one just to show it.
    EXPECT_EQ(Send(APIPalMsg_HideEnd), NoError);
    EXPECT_EQ(GetPalette(), nullptr);
    CreatePalette();
    EXPECT_EQ(Send(APIPalMsg_HideBegin), NoError);
    EXPECT_FALSE(Palette().IsVisible());
}

TEST_F(PaletteMessages, DisablingKeepsTheRowsThatWereDisabledBefore)
{
    OpenFromMenu();
    SetAllRows(true);
    // One row is off beforehand, so a DisableEnd that simply enabled everything would fail the
    // comparison with the earlier states.
    Palette().SetSlabStatus(false);
    const Tests::RowStates before = EnabledRows();

    EXPECT_EQ(Send(APIPalMsg_DisableBegin), NoError);
    for (const DG::Item* item : Palette().GetItems())
        EXPECT_FALSE(item->IsEnabled()) << "item " << item->GetId();
    EXPECT_EQ(Send(APIPalMsg_DisableEnd), NoError);
    EXPECT_EQ(EnabledRows(), before);
    // The label of the disabled row must be enabled again, although its control stays off.
    EXPECT_TRUE(Row(VasalasPaletta::SlabRow).leftLabel->IsEnabled());
}

TEST_F(PaletteMessages, DisablingAHiddenPaletteChangesNothing)
{
    CreatePalette();
    EXPECT_EQ(Send(APIPalMsg_DisableBegin), NoError);
    EXPECT_EQ(EnabledRows(), Tests::RowStates(7, true));
}

TEST_F(PaletteMessages, CloseDeletesThePaletteAndOpenMakesANewOne)
{
    EXPECT_EQ(Send(APIPalMsg_Close), NoError) << "closing no palette is harmless";
    EXPECT_EQ(Send(APIPalMsg_Open), NoError);
    ASSERT_NE(GetPalette(), nullptr);
    EXPECT_TRUE(Palette().IsVisible());
    host.Select({project.PlaceElement(API_ObjectID)});
    // Choosing Edit marks this palette. The new one must show Create at the end, which proves a
    // fresh object better than its address would, since a freed address can be used again. The
    // object selected above enables the Beam row for this choice.
    ASSERT_TRUE(user.Choose(Row(VasalasPaletta::BeamRow).Control().GetId(), VasalasPaletta::EditItem));

    Host::SendPaletteMessage(host, APIPalMsg_Close);
    EXPECT_EQ(GetPalette(), nullptr);
    EXPECT_EQ(user.Palette(), nullptr);
    EXPECT_EQ(Host::Runtime::Get().journal.TextsOf("palette").back(), "hidden \"[quarn] Reinforcement\"");

    Host::SendPaletteMessage(host, APIPalMsg_Open);
    ASSERT_NE(GetPalette(), nullptr);
    EXPECT_TRUE(Palette().IsVisible());
    EXPECT_EQ(Row(VasalasPaletta::BeamRow).pushMenu->GetSelectedItem(), VasalasPaletta::CreateItem);
}

}  // namespace
