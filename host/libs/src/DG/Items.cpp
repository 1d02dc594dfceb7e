// The items of a panel: buttons, push menus and static texts.

#include <algorithm>
#include <cstring>
#include <string>

#include "DG/Button.hpp"
#include "DG/Panel.hpp"
#include "DG/PushMenu.hpp"
#include "DG/StaticText.hpp"
#include "RS/Resources.hpp"

namespace DG {
namespace {

// The size is tested first, so memcmp never reads past the end of a file shorter than the
// signature.
bool IsPng(const GSResourceFile& file)
{
    static constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    return file.size >= sizeof kSignature && std::memcmp(file.data, kSignature, sizeof kSignature) == 0;
}

// An observer attached twice is stored once, so it is called once per event and a single Detach
// removes it.
template <class Observer>
void AttachOnce(std::vector<Observer*>& observers, Observer& observer)
{
    if (std::find(observers.begin(), observers.end(), &observer) == observers.end())
        observers.push_back(&observer);
}

template <class Observer>
void DetachFrom(std::vector<Observer*>& observers, Observer& observer)
{
    observers.erase(std::remove(observers.begin(), observers.end(), &observer), observers.end());
}

}  // namespace

// Register runs while the item is still being built; it only stores the address and hands back the
// next number.
Item::Item(Panel& panel, const Rect& rect) : panel_(&panel), id_(panel.Register(*this)), rect_(rect) {}

Item::~Item()
{
    // Null when the panel went first: its destructor clears this pointer in the items it still
    // lists.
    if (panel_ != nullptr)
        panel_->Unregister(*this);
}

Icon::Icon(GSResModule module, Int32 iconId) : resourceId_(iconId)
{
    // Icon 128 is looked up as "128.png". The number is kept even when no PNG is found, so the
    // missing icon can still be named.
    const GSResourceFile* file = RSFindFile(module, std::to_string(iconId) + ".png");
    if (file != nullptr && IsPng(*file))
        image_ = file;
}

ButtonItemObserver::~ButtonItemObserver() = default;
void ButtonItemObserver::ButtonClicked(const ButtonClickEvent&) {}

ButtonItem::~ButtonItem() = default;
void ButtonItem::Attach(ButtonItemObserver& observer) { AttachOnce(observers_, observer); }
void ButtonItem::Detach(ButtonItemObserver& observer) { DetachFrom(observers_, observer); }

void ButtonItem::NotifyClicked()
{
    const ButtonClickEvent event(*this);
    // The loop runs over a copy, so an observer may attach or detach others during the call. One
    // detached that way is still called in this round and must live until it ends.
    for (ButtonItemObserver* observer : std::vector(observers_))
        observer->ButtonClicked(event);
}

IconButton::IconButton(Panel& panel, const Rect& rect, ButtonForm form, FrameType frame)
    : ButtonItem(panel, rect), form_(form), frame_(frame)
{
}

IconButton::~IconButton() = default;

PushMenuObserver::~PushMenuObserver() = default;
void PushMenuObserver::PushMenuCheckChanged(const PushMenuCheckChangeEvent&) {}

PushMenu::~PushMenu() = default;

void PushMenu::SetItemIcon(short item, const Icon& icon)
{
    // Menu items count from 1, so item 1 has its icon at index 0. HasItem guards the index, and a
    // number it rejects changes nothing.
    if (HasItem(item))
        icons_[static_cast<std::size_t>(item - 1)] = icon;
}

Icon PushMenu::GetItemIcon(short item) const
{
    return HasItem(item) ? icons_[static_cast<std::size_t>(item - 1)] : Icon();
}

void PushMenu::SelectItem(short item)
{
    if (HasItem(item))
        selected_ = item;
}

void PushMenu::Attach(PushMenuObserver& observer) { AttachOnce(observers_, observer); }
void PushMenu::Detach(PushMenuObserver& observer) { DetachFrom(observers_, observer); }

void PushMenu::NotifyChanged(bool stateChanged)
{
    const PushMenuCheckChangeEvent event(*this, stateChanged);
    for (PushMenuObserver* observer : std::vector(observers_))
        observer->PushMenuCheckChanged(event);
}

void PushMenu::NotifyChosen(short item)
{
    // The selection is stored before the observers run, so a handler that asks for the selected
    // item gets the new one. The false says that the check state did not change.
    SelectItem(item);
    NotifyChanged(false);
}

PushMenuCheck::~PushMenuCheck() = default;

void PushMenuCheck::NotifyClicked()
{
    // Flipped before the observers are told, so they read the new state; the selected item stays
    // as it was.
    checked_ = !checked_;
    NotifyChanged(true);
}

StaticText::~StaticText() = default;
LeftText::~LeftText() = default;
CenterText::~CenterText() = default;

}  // namespace DG
