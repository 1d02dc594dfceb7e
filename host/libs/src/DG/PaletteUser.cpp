/*
 * Plays the part of a person at a palette: it finds the palette by GUID, describes it, and
 * resizes, closes, clicks or chooses in it by calling the same observers a real action would
 * reach. Actions first pass through Usable, and those on an item through ShownItem as well, so a
 * hidden palette or item is refused. The calls that take a label turn its text into an item ID and
 * then go on as the calls by ID do. What was done and what was refused both end up in the
 * runtime's journal.
 */
#include "Host/PaletteUser.hpp"

#include <algorithm>
#include <limits>
#include <sstream>

#include "DG/Button.hpp"
#include "DG/PushMenu.hpp"
#include "DG/StaticText.hpp"
#include "Host/CodePage.hpp"
#include "Host/Runtime.hpp"
#include "LivePalettes.hpp"

namespace Host {
namespace {

void Record(const std::string& text) { Runtime::Get().journal.Record("palette", text); }
// A refusal goes under "unanswered" rather than "palette", which keeps requests that could not be
// met apart from actions that took place.
void Refuse(const std::string& text) { Runtime::Get().journal.Record("unanswered", "palette: " + text); }

// Decides which items ControlBeside may pick; texts never count as controls.
bool IsControl(const DG::Item& item)
{
    return dynamic_cast<const DG::ButtonItem*>(&item) != nullptr || dynamic_cast<const DG::PushMenu*>(&item) != nullptr;
}

PaletteItemView ViewOf(const DG::Item& item)
{
    PaletteItemView view;
    view.id = item.GetId();
    view.rect = item.GetRect();
    view.visible = item.IsVisible();
    view.enabled = item.IsEnabled();
    // An empty icon is listed in both vectors, so LineOf can print all the numbers in order and
    // mark the missing ones.
    const auto addIcon = [&view](const DG::Icon& icon) {
        view.icons.push_back(icon.GetResourceId());
        if (icon.IsEmpty())
            view.missingIcons.push_back(icon.GetResourceId());
    };
    if (const auto* button = dynamic_cast<const DG::IconButton*>(&item)) {
        view.kind = "icon button";
        addIcon(button->GetIcon());
    } else if (const auto* menu = dynamic_cast<const DG::PushMenu*>(&item)) {
        view.kind = "push menu";
        // Menu items count from 1, so the icon of item n ends up at index n - 1 of the view.
        for (short menuItem = 1; menuItem <= menu->GetItemCount(); ++menuItem)
            addIcon(menu->GetItemIcon(menuItem));
        view.selectedItem = menu->GetSelectedItem();
        // A menu with a check state is still of the kind "push menu"; for a plain one the view's
        // checked flag keeps its default.
        if (const auto* check = dynamic_cast<const DG::PushMenuCheck*>(menu))
            view.checked = check->IsChecked();
    } else if (const auto* text = dynamic_cast<const DG::StaticText*>(&item)) {
        view.kind = dynamic_cast<const DG::CenterText*>(text) != nullptr ? "centre text" : "left text";
        view.text = text->GetText().Text();
    } else {
        view.kind = "item";
    }
    return view;
}

std::string Quoted(std::u16string_view text)
{
    std::string quoted = "\"";
    quoted += ToUtf8(text);
    quoted += '"';
    return quoted;
}

std::string Size(short width, short height) { return std::to_string(width) + " x " + std::to_string(height); }

// A menu could read: item 3 push menu at (10, 20) 30 x 24, shown, enabled, unchecked, showing item
// 1, icons 501 502 (missing).
std::string LineOf(const PaletteItemView& item)
{
    std::ostringstream line;
    line << "item " << item.id << " " << item.kind;
    if (item.kind == "left text" || item.kind == "centre text")
        line << " " << Quoted(item.text);
    line << " at (" << item.rect.topLeft.x << ", " << item.rect.topLeft.y << ") "
         << Size(item.rect.width, item.rect.height) << (item.visible ? ", shown" : ", hidden")
         << (item.enabled ? ", enabled" : ", disabled");
    if (item.kind == "push menu")
        line << (item.checked ? ", checked" : ", unchecked") << ", showing item " << item.selectedItem;
    if (!item.icons.empty()) {
        line << ", icons";
        for (const Int32 icon : item.icons) {
            line << " " << icon;
            if (std::find(item.missingIcons.begin(), item.missingIcons.end(), icon) != item.missingIcons.end())
                line << " (missing)";
        }
    }
    return line.str();
}

// How far the control lies from the label on the given side, or nothing when it does not lie there.
std::optional<int> GapLeftOf(const DG::Rect& label, const DG::Rect& control)
{
    // The comparisons are strict, so items that merely touch do not overlap: a label from y 10
    // with height 20 ends at 30, and a control starting at y 30 is not beside it.
    const bool overlapsVertically =
        control.topLeft.y < label.topLeft.y + label.height && label.topLeft.y < control.topLeft.y + control.height;
    // Measured from the control's right edge to the label's left edge. A control at x 10 with
    // width 24 ends at 34, so a label at x 40 gives 6. A negative gap means that the control
    // reaches into the label or lies further right.
    const int gap = label.topLeft.x - (control.topLeft.x + control.width);
    return overlapsVertically && gap >= 0 ? std::optional<int>(gap) : std::nullopt;
}

std::optional<int> GapAbove(const DG::Rect& label, const DG::Rect& control)
{
    const bool overlapsHorizontally =
        control.topLeft.x < label.topLeft.x + label.width && label.topLeft.x < control.topLeft.x + control.width;
    // The same measure downwards: a control at y 5 with height 24 ends at 29, so a label at y 31
    // gives 2.
    const int gap = label.topLeft.y - (control.topLeft.y + control.height);
    return overlapsHorizontally && gap >= 0 ? std::optional<int>(gap) : std::nullopt;
}

std::string ItemName(short itemId) { return "item " + std::to_string(itemId); }

}  // namespace

// The pointer leads into this view's own items, so it holds only while the view lives and its
// items are not changed.
const PaletteItemView* PaletteView::Item(short id) const
{
    const auto found =
        std::find_if(items.begin(), items.end(), [id](const PaletteItemView& item) { return item.id == id; });
    return found == items.end() ? nullptr : &*found;
}

std::vector<std::string> PaletteView::Lines() const
{
    std::vector<std::string> lines{Quoted(title) + " " + Size(clientWidth, clientHeight) + " (at least " +
                                   Size(minClientWidth, minClientHeight) + ")" + (visible ? ", shown" : ", hidden")};
    for (const PaletteItemView& item : items)
        lines.push_back(LineOf(item));
    return lines;
}

// Searched anew on each call instead of keeping a pointer, since the palette may be destroyed
// between two actions. If several share the GUID, the one made first is found.
DG::Palette* PaletteUser::Palette() const
{
    for (DG::Palette* palette : DG::LivePalettes()) {
        if (palette->GetGuid().ToAPIGuid() == guid_)
            return palette;
    }
    return nullptr;
}

// Unlike the actions, this also works on a hidden palette; only a palette that does not exist
// gives nothing.
std::optional<PaletteView> PaletteUser::View() const
{
    const DG::Palette* palette = Palette();
    if (palette == nullptr)
        return std::nullopt;
    PaletteView view;
    view.title = palette->GetTitle().Text();
    view.visible = palette->IsVisible();
    view.processingEvents = palette->IsProcessingEvents();
    view.clientWidth = palette->GetClientWidth();
    view.clientHeight = palette->GetClientHeight();
    view.minClientWidth = palette->GetMinClientWidth();
    view.minClientHeight = palette->GetMinClientHeight();
    for (const DG::Item* item : palette->GetItems())
        view.items.push_back(ViewOf(*item));
    return view;
}

void PaletteUser::PrintLayout() const
{
    const auto view = View();
    if (!view) {
        Refuse("there is no palette to print");
        return;
    }
    for (const std::string& line : view->Lines())
        Record(line);
}

// The action name serves only the journal text. A null answer has already been journaled, so
// callers just return.
DG::Palette* PaletteUser::Usable(std::string_view action) const
{
    DG::Palette* palette = Palette();
    if (palette == nullptr || !palette->IsVisible() || !palette->IsProcessingEvents()) {
        Refuse(std::string(action) + ": the palette is not shown");
        return nullptr;
    }
    return palette;
}

// A hidden item is refused just like an ID that does not exist, since a user could reach neither.
DG::Item* PaletteUser::ShownItem(DG::Palette& palette, short itemId, std::string_view action) const
{
    DG::Item* item = palette.GetItem(itemId);
    if (item == nullptr || !item->IsVisible()) {
        Refuse(std::string(action) + ": " + ItemName(itemId) + " is not shown");
        return nullptr;
    }
    return item;
}

bool PaletteUser::Resize(short width, short height)
{
    DG::Palette* palette = Usable("resize");
    if (palette == nullptr)
        return false;
    // A size below the minimum is raised to it instead of being refused.
    width = std::max(width, palette->GetMinClientWidth());
    height = std::max(height, palette->GetMinClientHeight());
    // The event carries the change, not the new size, so it must be built before SetClientSize.
    // From 200 x 80 with a minimum of 120 x 40, a request for 100 x 90 becomes 120 x 90 and a
    // change of -80 and 10.
    const DG::PanelResizeEvent event(*palette, static_cast<short>(width - palette->GetClientWidth()),
                                     static_cast<short>(height - palette->GetClientHeight()));
    Record("resized to " + Size(width, height));
    // A copy, so all four rounds reach the same observers even if one attaches or detaches during
    // them.
    const auto observers = palette->Observers();
    for (DG::PanelObserver* observer : observers)
        observer->PanelResizeEntered(event);
    // Set after the entered round and before the resizing one: handlers of the first still read
    // the old size, those of the other three the new one.
    palette->SetClientSize(width, height);
    for (DG::PanelObserver* observer : observers)
        observer->PanelResizing(event);
    for (DG::PanelObserver* observer : observers)
        observer->PanelResized(event);
    for (DG::PanelObserver* observer : observers)
        observer->PanelResizeExited(event);
    return true;
}

bool PaletteUser::ClickCloseBox()
{
    DG::Palette* palette = Usable("close box");
    if (palette == nullptr)
        return false;
    if (palette->GetCloseType() == DG::CloseType::NoCloseBox) {
        Refuse("close box: the palette has none");
        return false;
    }
    Record("close box clicked");
    const DG::PanelCloseRequestEvent event(*palette);
    // The observers share this flag, so a later one can overturn an earlier answer. If none sets
    // it, the palette stays open.
    bool accepted = false;
    for (DG::PanelObserver* observer : palette->Observers())
        observer->PanelCloseRequested(event, &accepted);
    if (accepted)
        palette->Hide();
    // True means that the box was clicked, not that the palette closed.
    return true;
}

bool PaletteUser::Click(short itemId)
{
    DG::Palette* palette = Usable("click");
    DG::Item* item = palette != nullptr ? ShownItem(*palette, itemId, "click") : nullptr;
    if (item == nullptr)
        return false;
    // A click on a disabled item is something a user can do, so it is recorded as ignored rather
    // than refused; the answer is still false because no observer hears of it.
    if (!item->IsEnabled()) {
        Record("click on disabled " + ItemName(itemId) + " ignored");
        return false;
    }
    if (auto* button = dynamic_cast<DG::ButtonItem*>(item)) {
        Record("clicked " + ItemName(itemId));
        button->NotifyClicked();
        return true;
    }
    // Only a menu with a check state takes a click, which flips that state; picking an entry goes
    // through Choose.
    if (auto* menu = dynamic_cast<DG::PushMenuCheck*>(item)) {
        Record("clicked " + ItemName(itemId));
        menu->NotifyClicked();
        return true;
    }
    Refuse("click: " + ItemName(itemId) + " is not a control");
    return false;
}

// Two journal entries result when a control is found: this one naming the label, then the one
// Click writes for the item itself.
bool PaletteUser::ClickLabelled(std::u16string_view label)
{
    const short control = ControlBeside(label);
    if (control == 0) {
        Refuse("click: no control beside " + Quoted(label));
        return false;
    }
    Record("click beside " + Quoted(label));
    return Click(control);
}

bool PaletteUser::Choose(short itemId, short menuItem)
{
    DG::Palette* palette = Usable("choose");
    DG::Item* item = palette != nullptr ? ShownItem(*palette, itemId, "choose") : nullptr;
    if (item == nullptr)
        return false;
    auto* menu = dynamic_cast<DG::PushMenu*>(item);
    // Checked before the enabled state, so a wrong menu item number is refused even in a disabled
    // menu.
    if (menu == nullptr || !menu->HasItem(menuItem)) {
        Refuse("choose: " + ItemName(itemId) + " has no menu item " + std::to_string(menuItem));
        return false;
    }
    if (!menu->IsEnabled()) {
        Record("choice in disabled " + ItemName(itemId) + " ignored");
        return false;
    }
    Record("chose item " + std::to_string(menuItem) + " of " + ItemName(itemId));
    // Stores the selection and then tells the observers; choosing the item already selected
    // notifies them too.
    menu->NotifyChosen(menuItem);
    return true;
}

bool PaletteUser::ChooseLabelled(std::u16string_view label, short menuItem)
{
    const short control = ControlBeside(label);
    if (control == 0) {
        Refuse("choose: no control beside " + Quoted(label));
        return false;
    }
    Record("choice beside " + Quoted(label));
    return Choose(control, menuItem);
}

// Disabled items have tool tips too, so only visibility is checked. An empty text means that no
// observer supplied one, while no value means that the question was refused.
std::optional<GS::UniString> PaletteUser::ToolTip(short itemId)
{
    DG::Palette* palette = Usable("tool tip");
    if (palette == nullptr || ShownItem(*palette, itemId, "tool tip") == nullptr)
        return std::nullopt;
    const DG::PanelHelpEvent event(*palette, itemId);
    GS::UniString text;
    // The observers are handed the same string in turn, so each one sees and may replace what
    // those before it wrote.
    for (DG::PanelObserver* observer : palette->Observers())
        observer->PanelToolTipRequested(event, &text);
    std::string shown = text.ToUtf8();
    // Carriage returns are dropped from the journal text only; the caller gets the text as the
    // observers left it.
    shown.erase(std::remove(shown.begin(), shown.end(), '\r'), shown.end());
    Record("tool tip of " + ItemName(itemId) + ": " + shown);
    return text;
}

std::optional<GS::UniString> PaletteUser::ToolTipOfLabel(std::u16string_view label)
{
    const short id = LabelId(label);
    if (id == 0) {
        Refuse("tool tip: no label " + Quoted(label));
        return std::nullopt;
    }
    return ToolTip(id);
}

// The text must match exactly and hidden labels are passed over. If several visible ones match,
// the first in the panel's item order wins; 0 means none.
short PaletteUser::LabelId(std::u16string_view label) const
{
    const DG::Palette* palette = Palette();
    if (palette == nullptr)
        return 0;
    for (const DG::Item* item : palette->GetItems()) {
        const auto* text = dynamic_cast<const DG::StaticText*>(item);
        if (text != nullptr && text->IsVisible() && text->GetText().Text() == label)
            return text->GetId();
    }
    return 0;
}

short PaletteUser::ControlBeside(std::u16string_view label) const
{
    const DG::Palette* palette = Palette();
    const short labelId = LabelId(label);
    if (palette == nullptr || labelId == 0)
        return 0;
    // GetItem cannot answer null here, as LabelId has just found this ID in the same palette.
    const DG::Rect labelRect = palette->GetItem(labelId)->GetRect();
    short left = 0;
    short above = 0;
    // Starting at the largest int lets the first control found on a side take the place, however
    // far away it is.
    int leftGap = std::numeric_limits<int>::max();
    int aboveGap = std::numeric_limits<int>::max();
    for (const DG::Item* item : palette->GetItems()) {
        // Disabled controls stay in the running, so that a click on one is later recorded as
        // ignored.
        if (!item->IsVisible() || !IsControl(*item))
            continue;
        // Strictly smaller, so of two controls at the same distance the one earlier in the item
        // order is kept.
        if (const auto gap = GapLeftOf(labelRect, item->GetRect()); gap && *gap < leftGap) {
            leftGap = *gap;
            left = item->GetId();
        }
        if (const auto gap = GapAbove(labelRect, item->GetRect()); gap && *gap < aboveGap) {
            aboveGap = *gap;
            above = item->GetId();
        }
    }
    // A control on the left wins over one above even if it is further away: gaps of 40 to the left
    // and 2 above give the left one.
    return left != 0 ? left : above;
}

}  // namespace Host
