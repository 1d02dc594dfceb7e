#pragma once
// Push menus: a control that shows one of its items, each an icon, and the user picks which. A check
// push menu also has a check state, which a click on it toggles.

#include <vector>

#include "DG/Button.hpp"
#include "DG/Icon.hpp"
#include "DG/Item.hpp"

namespace DG {

class PushMenu;

class PushMenuCheckChangeEvent {
public:
    PushMenuCheckChangeEvent(PushMenu& source, bool stateChanged) : source_(&source), stateChanged_(stateChanged) {}
    PushMenu* GetSource() const { return source_; }
    // True for a click, which toggled the check state; false when the user chose one of the items.
    bool WasStateChange() const { return stateChanged_; }

private:
    PushMenu* source_;
    bool stateChanged_;
};

class HOSTLIBS_API PushMenuObserver {
public:
    virtual ~PushMenuObserver();
    virtual void PushMenuCheckChanged(const PushMenuCheckChangeEvent& ev);

protected:
    PushMenuObserver() = default;
};

class HOSTLIBS_API PushMenu : public Item {
public:
    ~PushMenu() override;

    // Items are numbered from 1.
    void AppendItem() { icons_.emplace_back(); }
    short GetItemCount() const { return static_cast<short>(icons_.size()); }
    void SetItemIcon(short item, const Icon& icon);
    Icon GetItemIcon(short item) const;
    // Selecting an item the menu does not have changes nothing.
    void SelectItem(short item);
    // The item shown, or 0 before one is selected.
    short GetSelectedItem() const { return selected_; }

    ButtonForm GetForm() const { return form_; }

    void Attach(PushMenuObserver& observer);
    void Detach(PushMenuObserver& observer);

protected:
    PushMenu(Panel& panel, const Rect& rect, ButtonForm form) : Item(panel, rect), form_(form) {}

    void NotifyChanged(bool stateChanged);

private:
    friend class Host::PaletteUser;
    // The user chose an item of the menu: it is shown, and the observers hear of the choice.
    void NotifyChosen(short item);
    bool HasItem(short item) const { return item >= 1 && item <= GetItemCount(); }

    std::vector<Icon> icons_;
    short selected_ = 0;
    ButtonForm form_;
    std::vector<PushMenuObserver*> observers_;
};

class HOSTLIBS_API PushMenuCheck : public PushMenu {
public:
    PushMenuCheck(Panel& panel, const Rect& rect, ButtonForm form = ButtonForm::BevelEdge) : PushMenu(panel, rect, form)
    {
    }
    ~PushMenuCheck() override;

    void Check() { checked_ = true; }
    void Uncheck() { checked_ = false; }
    bool IsChecked() const { return checked_; }

private:
    friend class Host::PaletteUser;
    // The user clicked the menu: the check state toggles and the observers hear of the change.
    void NotifyClicked();

    bool checked_ = false;
};

}  // namespace DG
