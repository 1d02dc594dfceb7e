/*
 * Exercises palettes, their items and the simulated user who works them. RecordingPalette observes
 * itself and its controls and writes each event as text, while PaletteUser, which finds the
 * palette by its guid, clicks, chooses, resizes and asks for tool tips. The tests compare the
 * recorded events, the user's return values and the journal's unanswered entries. Event processing
 * has to begin before the palette is shown if the opening is to be heard.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ACAPI.hpp"
#include "DG/Button.hpp"
#include "DG/Palette.hpp"
#include "DG/PushMenu.hpp"
#include "DG/StaticText.hpp"
#include "Host/PaletteUser.hpp"
#include "Host/Runtime.hpp"

namespace {

// Links the fixture's palette with its user: both are made from this guid, and nothing else
// connects them.
const GS::Guid kGuid("{00000000-1111-2222-3333-444444444444}");

// A palette that writes down every event it hears of.
class RecordingPalette : public DG::Palette,
                         public DG::PanelObserver,
                         public DG::ButtonItemObserver,
                         public DG::PushMenuObserver {
public:
    explicit RecordingPalette(const GS::Guid& guid = kGuid, bool acceptsClose = false)
        : DG::Palette({0, 0}, 100, 100, guid, DG::GrowType::FreeGrow, DG::CloseType::CloseBox),
          acceptsClose_(acceptsClose)
    {
        // The class has several observer bases, so the cast says which one is being attached.
        Attach(static_cast<DG::PanelObserver&>(*this));
    }
    // Undoes the attachment while both sides still exist. Bases are destroyed in reverse order, so
    // the observer part goes before the DG::Palette part, which would otherwise be left holding a
    // dead observer.
    ~RecordingPalette() override { Detach(static_cast<DG::PanelObserver&>(*this)); }

    std::vector<std::string> events;

private:
    void PanelCloseRequested(const DG::PanelCloseRequestEvent&, bool* accepted) override
    {
        // The flag is written down as it came in, before the answer overwrites it, so a test can
        // see what the dialog manager passed.
        events.push_back(*accepted ? "close accepted" : "close");
        *accepted = acceptsClose_;
    }
    void PanelOpened(const DG::PanelOpenEvent&) override { events.push_back("opened"); }
    void PanelResizeEntered(const DG::PanelResizeEvent&) override { events.push_back("resize entered"); }
    void PanelResizing(const DG::PanelResizeEvent&) override { events.push_back("resizing"); }
    void PanelResized(const DG::PanelResizeEvent& ev) override
    {
        events.push_back("resized by " + std::to_string(ev.GetHorizontalChange()) + " " +
                         std::to_string(ev.GetVerticalChange()) + " to " + std::to_string(GetClientWidth()) + " x " +
                         std::to_string(GetClientHeight()));
    }
    void PanelResizeExited(const DG::PanelResizeEvent&) override { events.push_back("resize exited"); }
    void PanelToolTipRequested(const DG::PanelHelpEvent& ev, GS::UniString* text) override
    {
        *text = GS::UniString(u"tip " + GS::UniString(std::to_string(ev.GetItemId()).c_str()).Text());
    }
    void ButtonClicked(const DG::ButtonClickEvent& ev) override
    {
        events.push_back("clicked " + std::to_string(ev.GetSource()->GetId()));
    }
    void PushMenuCheckChanged(const DG::PushMenuCheckChangeEvent& ev) override
    {
        // The same event reports both a toggled check and a choice from the menu; WasStateChange
        // tells them apart.
        events.push_back(std::string(ev.WasStateChange() ? "toggled " : "chose in ") +
                         std::to_string(ev.GetSource()->GetId()));
    }

    bool acceptsClose_;
};

class PaletteDialogManager : public testing::Test {
protected:
    // The tests compare whole lists and exact counts of journal entries, so entries left by an
    // earlier test would upset them.
    void SetUp() override { Host::Runtime::Get().Reset(); }

    void OpenPalette()
    {
        // Must come before Show: an opening that happens while events are not processed is not
        // reported.
        palette_.BeginEventProcessing();
        palette_.Show(DG::ModelessBase::InFrontOfAll);
    }
    std::shared_ptr<DG::IconButton> Button(DG::Point at)
    {
        // The caller must keep the returned pointer, since the item leaves the palette with its
        // last reference. Show is needed because items start hidden, and a hidden one cannot be
        // clicked.
        auto button = std::make_shared<DG::IconButton>(palette_, DG::Rect{at, 30, 30});
        button->Attach(static_cast<DG::ButtonItemObserver&>(palette_));
        button->Show();
        return button;
    }
    std::shared_ptr<DG::LeftText> Label(DG::Point at, const char16_t* text)
    {
        auto label = std::make_shared<DG::LeftText>(palette_, DG::Rect{at, 50, 16});
        label->SetText(text);
        label->Show();
        return label;
    }
    std::vector<std::string> Unanswered() const { return Host::Runtime::Get().journal.TextsOf("unanswered"); }

    RecordingPalette palette_;
    Host::PaletteUser user_{kGuid.ToAPIGuid()};
};

TEST_F(PaletteDialogManager, AnItemGoesWithItsLastReference)
{
    auto first = Button({0, 0});
    auto second = first;
    first.reset();
    EXPECT_EQ(palette_.GetItems().size(), 1u);
    second.reset();
    EXPECT_TRUE(palette_.GetItems().empty());
}

TEST_F(PaletteDialogManager, AnItemThatOutlivesItsPanelBelongsToNone)
{
    std::shared_ptr<DG::IconButton> button;
    {
        // The inner scope destroys this panel while the button is still held outside it.
        RecordingPalette other;
        button = std::make_shared<DG::IconButton>(other, DG::Rect{{0, 0}, 30, 30});
        EXPECT_EQ(button->GetPanel(), &other);
    }
    EXPECT_EQ(button->GetPanel(), nullptr);
}

TEST_F(PaletteDialogManager, ItemsStartHiddenAndItemIdsFollowTheOrderTheyWereMade)
{
    const auto button = std::make_shared<DG::IconButton>(palette_, DG::Rect{{0, 0}, 30, 30});
    const auto menu = std::make_shared<DG::PushMenuCheck>(palette_, DG::Rect{{0, 40}, 30, 30});
    // Ids count from 1, and the tests below rely on that when they spell out texts such as
    // "clicked 1".
    EXPECT_EQ(button->GetId(), 1);
    EXPECT_EQ(menu->GetId(), 2);
    EXPECT_FALSE(button->IsVisible());
    EXPECT_TRUE(button->IsEnabled());
    palette_.ShowItems();
    palette_.DisableItems();
    EXPECT_TRUE(menu->IsVisible());
    EXPECT_FALSE(menu->IsEnabled());
}

TEST_F(PaletteDialogManager, ObserversHearOfTheOpeningOnlyWhileEventsAreProcessed)
{
    palette_.Show(DG::ModelessBase::InFrontOfAll);
    palette_.Hide();
    OpenPalette();
    // Three calls to Show leave one event: the first comes before event processing begins, the
    // second, in OpenPalette, is reported, and this one finds the palette already visible.
    palette_.Show(DG::ModelessBase::InFrontOfAll);
    EXPECT_EQ(palette_.events, std::vector<std::string>{"opened"});
    EXPECT_TRUE(user_.View()->visible);
}

TEST_F(PaletteDialogManager, TheUserResizesNoSmallerThanTheMinimum)
{
    palette_.SetMinClientSize(40, 40);
    EXPECT_FALSE(user_.Resize(200, 200)) << "a hidden palette cannot be resized";
    OpenPalette();
    palette_.events.clear();
    ASSERT_TRUE(user_.Resize(10, 120));
    // The width asked for, 10, is raised to the minimum of 40, so the change is 40 - 100 = -60.
    // The height of 120 is taken as it is and changes by 20.
    EXPECT_EQ(palette_.events, (std::vector<std::string>{"resize entered", "resizing", "resized by -60 20 to 40 x 120",
                                                         "resize exited"}));
}

TEST_F(PaletteDialogManager, ClicksReachOnlyShownAndEnabledControls)
{
    OpenPalette();
    const auto button = Button({0, 0});
    const auto menu = std::make_shared<DG::PushMenuCheck>(palette_, DG::Rect{{0, 40}, 30, 30});
    menu->AppendItem();
    menu->AppendItem();
    menu->SelectItem(1);
    menu->Check();
    // Attached after the selection and the check are set, so that only what the user does later is
    // recorded.
    menu->Attach(static_cast<DG::PushMenuObserver&>(palette_));
    menu->Show();
    palette_.events.clear();

    EXPECT_TRUE(user_.Click(button->GetId()));
    EXPECT_TRUE(user_.Click(menu->GetId()));
    EXPECT_FALSE(menu->IsChecked()) << "a click toggles the check";
    EXPECT_TRUE(user_.Choose(menu->GetId(), 2));
    EXPECT_EQ(menu->GetSelectedItem(), 2);
    EXPECT_FALSE(user_.Choose(menu->GetId(), 3));
    button->Disable();
    EXPECT_FALSE(user_.Click(button->GetId()));
    button->Enable();
    button->Hide();
    EXPECT_FALSE(user_.Click(button->GetId()));
    EXPECT_FALSE(user_.Click(99));

    EXPECT_EQ(palette_.events, (std::vector<std::string>{"clicked 1", "toggled 2", "chose in 2"}));
    // Four actions were refused but three are journalled: the click on the disabled button returns
    // false without an entry.
    EXPECT_EQ(Unanswered().size(), 3u) << "the missing menu item, the hidden button and the missing item";
}

TEST_F(PaletteDialogManager, TheCloseBoxHidesThePaletteOnlyWhenAnObserverAccepts)
{
    // The fixture's palette already holds kGuid, so these need a guid of their own for the user to
    // find the right one.
    const GS::Guid guid("{00000000-1111-2222-3333-555555555555}");
    for (const bool accepts : {false, true}) {
        RecordingPalette palette(guid, accepts);
        palette.BeginEventProcessing();
        palette.Show(DG::ModelessBase::InFrontOfAll);
        ASSERT_TRUE(Host::PaletteUser(guid.ToAPIGuid()).ClickCloseBox());
        EXPECT_EQ(palette.events.back(), "close") << "the dialog manager passes the flag false";
        EXPECT_EQ(palette.IsVisible(), !accepts);
    }
}

TEST_F(PaletteDialogManager, TheToolTipIsWhatTheObserversFillIn)
{
    OpenPalette();
    const auto label = Label({0, 0}, u"Label");
    // The text comes from PanelToolTipRequested and carries the item's id, which shows that the
    // right item was asked about.
    EXPECT_EQ(user_.ToolTip(label->GetId()), GS::UniString(u"tip 1"));
    EXPECT_EQ(user_.ToolTipOfLabel(u"Label"), GS::UniString(u"tip 1"));
    label->Hide();
    EXPECT_FALSE(user_.ToolTip(label->GetId()));
}

TEST_F(PaletteDialogManager, ALabelNamesTheControlBesideIt)
{
    OpenPalette();
    // Two rows with their labels to the right, then two with their labels below.
    const std::vector<std::shared_ptr<DG::IconButton>> buttons{Button({0, 0}), Button({0, 44}), Button({11, 100}),
                                                               Button({11, 150})};
    // A and B start 3 to the right of their 30 wide buttons, level with them. C starts at 131,
    // just 1 below the button that ends at 130, and ends at 147, 3 above the next button at 150,
    // so the closer one above has to win. D repeats this without a button below it.
    const std::vector<std::shared_ptr<DG::LeftText>> labels{Label({33, 8}, u"A"), Label({33, 52}, u"B"),
                                                            Label({0, 131}, u"C"), Label({0, 181}, u"D")};
    const std::u16string names[] = {u"A", u"B", u"C", u"D"};
    for (std::size_t i = 0; i < buttons.size(); ++i)
        EXPECT_EQ(user_.ControlBeside(names[i]), buttons[i]->GetId()) << i;
    labels[0]->Hide();
    EXPECT_EQ(user_.ControlBeside(u"A"), 0) << "a hidden label names nothing";
    EXPECT_FALSE(user_.ClickLabelled(u"A"));
    // Hiding label A must not disturb the others: C still leads to the third button.
    EXPECT_TRUE(user_.ClickLabelled(u"C"));
    EXPECT_EQ(palette_.events.back(), "clicked " + std::to_string(buttons[2]->GetId()));
}

TEST_F(PaletteDialogManager, IconsComeFromTheModulesPngFiles)
{
    EXPECT_FALSE(DG::Icon(ACAPI_GetOwnResModule(), 32616).IsEmpty());
    EXPECT_TRUE(DG::Icon(ACAPI_GetOwnResModule(), 32699).IsEmpty());
    // The icon keeps the number it was made with. The layout needs that to name an icon that could
    // not be loaded.
    EXPECT_TRUE(DG::Icon(ACAPI_GetOwnResModule(), 32616).GetResourceId() == 32616);
}

TEST_F(PaletteDialogManager, TheLayoutShowsAnIconTheResourcesLackAsMissing)
{
    const auto held = Button({0, 0});
    held->SetIcon(DG::Icon(ACAPI_GetOwnResModule(), 32616));
    const auto lacking = Button({0, 44});
    lacking->SetIcon(DG::Icon(ACAPI_GetOwnResModule(), 32699));
    OpenPalette();
    const std::vector<std::string> lines = user_.View()->Lines();
    // One line for the palette itself, then one for each button in the order they were made.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(lines[1].ends_with(", icons 32616")) << lines[1];
    EXPECT_TRUE(lines[2].ends_with(", icons 32699 (missing)")) << lines[2];
}

}  // namespace
