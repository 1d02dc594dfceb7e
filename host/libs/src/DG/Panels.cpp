// Panels, modeless windows and palettes.

#include <algorithm>

#include "DG/Palette.hpp"
#include "Host/Runtime.hpp"
#include "LivePalettes.hpp"

namespace DG {
namespace {

void Record(const Panel& panel, const char* what)
{
    Host::Runtime::Get().journal.Record("palette", std::string(what) + " \"" + panel.GetTitle().ToUtf8() + "\"");
}

}  // namespace

// The handlers do nothing by default, so an observer overrides only those it needs. The empty
// close handler leaves the accepted flag alone, which does not agree to closing.
PanelObserver::~PanelObserver() = default;
void PanelObserver::PanelCloseRequested(const PanelCloseRequestEvent&, bool*) {}
void PanelObserver::PanelOpened(const PanelOpenEvent&) {}
void PanelObserver::PanelResizeEntered(const PanelResizeEvent&) {}
void PanelObserver::PanelResizing(const PanelResizeEvent&) {}
void PanelObserver::PanelResized(const PanelResizeEvent&) {}
void PanelObserver::PanelResizeExited(const PanelResizeEvent&) {}
void PanelObserver::PanelToolTipRequested(const PanelHelpEvent&, GS::UniString*) {}

Panel::~Panel()
{
    // The panel does not own its items. One that outlives it must not call Unregister on a
    // destroyed panel, and the null pointer tells its destructor so.
    for (Item* item : items_)
        item->panel_ = nullptr;
}

void Panel::ShowItems()
{
    for (Item* item : items_)
        item->Show();
}

void Panel::HideItems()
{
    for (Item* item : items_)
        item->Hide();
}

void Panel::EnableItems()
{
    for (Item* item : items_)
        item->Enable();
}

void Panel::DisableItems()
{
    for (Item* item : items_)
        item->Disable();
}

void Panel::RedrawItems()
{
    for (Item* item : items_)
        item->Redraw();
}

Item* Panel::GetItem(short itemId) const
{
    const auto found =
        std::find_if(items_.begin(), items_.end(), [itemId](const Item* item) { return item->GetId() == itemId; });
    return found == items_.end() ? nullptr : *found;
}

void Panel::Attach(PanelObserver& observer)
{
    if (std::find(observers_.begin(), observers_.end(), &observer) == observers_.end())
        observers_.push_back(&observer);
}

void Panel::Detach(PanelObserver& observer)
{
    observers_.erase(std::remove(observers_.begin(), observers_.end(), &observer), observers_.end());
}

void Panel::SetClientSize(short width, short height)
{
    clientWidth_ = width;
    clientHeight_ = height;
}

short Panel::Register(Item& item)
{
    items_.push_back(&item);
    // IDs are not reused: after 1, 2 and 3 have been given out and item 2 is gone, the next item
    // still gets 4. An ID kept by a caller therefore never comes to mean another item.
    return ++lastItemId_;
}

void Panel::Unregister(const Item& item)
{
    items_.erase(std::remove(items_.begin(), items_.end(), &item), items_.end());
}

ModelessBase::~ModelessBase() = default;

void ModelessBase::Show(short)
{
    // Recorded before the test below, so showing a visible palette again is still journaled
    // although no observer is told.
    Record(*this, "shown");
    if (visible_)
        return;
    // Set before the event goes out, so handlers already find the window visible.
    visible_ = true;
    // Observers hear of the opening only if event processing has begun by now; otherwise the
    // window just becomes visible.
    if (!processingEvents_)
        return;
    const PanelOpenEvent event(*this);
    for (PanelObserver* observer : Observers())
        observer->PanelOpened(event);
}

void ModelessBase::Hide()
{
    // Unlike Show, a repeated call leaves no journal entry. Hiding sends no event to the
    // observers.
    if (!visible_)
        return;
    visible_ = false;
    Record(*this, "hidden");
}

void ModelessBase::SetMinClientSize(short width, short height)
{
    minClientWidth_ = width;
    minClientHeight_ = height;
}

Palette::Palette(const Point& position, short clientWidth, short clientHeight, const GS::Guid& guid, GrowType growType,
                 CloseType closeType, CaptionType captionType, FrameType frameType, SpecialFeatures features)
    : ModelessBase(clientWidth, clientHeight),
      position_(position),
      guid_(guid),
      growType_(growType),
      closeType_(closeType),
      captionType_(captionType),
      frameType_(frameType),
      features_(features)
{
    // Appending keeps the list in order of creation, which decides which palette a search by GUID
    // meets first.
    LivePalettes().push_back(this);
}

Palette::~Palette()
{
    // The list holds plain pointers, so an entry left behind would send the next search into a
    // destroyed palette.
    auto& live = LivePalettes();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

}  // namespace DG
