/*
 * A click can enter only through the private NotifyClicked, open to the friend Host::PaletteUser,
 * and reaches the observers as a ButtonClickEvent that points back to the button. One observer can
 * thus serve several buttons and tell them apart by GetSource. IconButton adds looks to this path
 * and changes nothing in it.
 */
#pragma once
// Buttons and the observers that hear of their clicks.

#include <vector>

#include "DG/Icon.hpp"
#include "DG/Item.hpp"

namespace Host {
class PaletteUser;
}

namespace DG {

class ButtonItem;

class ButtonClickEvent {
public:
    explicit ButtonClickEvent(ButtonItem& source) : source_(&source) {}
    ButtonItem* GetSource() const { return source_; }

private:
    ButtonItem* source_;
};

class HOSTLIBS_API ButtonItemObserver {
public:
    virtual ~ButtonItemObserver();
    // Not pure, so a derived observer compiles without overriding it.
    virtual void ButtonClicked(const ButtonClickEvent& ev);

protected:
    ButtonItemObserver() = default;
};

enum class ButtonForm : short { Normal = 0, BevelEdge = 1 };

class HOSTLIBS_API ButtonItem : public Item {
public:
    ~ButtonItem() override;

    void Attach(ButtonItemObserver& observer);
    void Detach(ButtonItemObserver& observer);

protected:
    ButtonItem(Panel& panel, const Rect& rect) : Item(panel, rect) {}

private:
    friend class Host::PaletteUser;
    // The user clicked the button: every attached observer hears of it.
    void NotifyClicked();

    // Held as plain pointers: an observer must stay alive for as long as it is attached.
    std::vector<ButtonItemObserver*> observers_;
};

class HOSTLIBS_API IconButton : public ButtonItem {
public:
    IconButton(Panel& panel, const Rect& rect, ButtonForm form = ButtonForm::BevelEdge,
               FrameType frame = FrameType::NoFrame);
    ~IconButton() override;

    void SetIcon(const Icon& icon) { icon_ = icon; }
    const Icon& GetIcon() const { return icon_; }
    ButtonForm GetForm() const { return form_; }
    FrameType GetFrameType() const { return frame_; }

private:
    Icon icon_;
    ButtonForm form_;
    FrameType frame_;
};

}  // namespace DG
