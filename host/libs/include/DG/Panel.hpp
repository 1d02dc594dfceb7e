#pragma once
// Panels: the windows of the dialog manager that hold items, and the observers of their events.

#include <vector>

#include "DG/Item.hpp"
#include "GS/UniString.hpp"

namespace Host {
class PaletteUser;
}

namespace DG {

class Panel;

class PanelEvent {
public:
    explicit PanelEvent(Panel& source) : source_(&source) {}
    Panel* GetSource() const { return source_; }

private:
    Panel* source_;
};

class PanelOpenEvent : public PanelEvent {
public:
    using PanelEvent::PanelEvent;
};

class PanelCloseRequestEvent : public PanelEvent {
public:
    using PanelEvent::PanelEvent;
};

class PanelResizeEvent : public PanelEvent {
public:
    PanelResizeEvent(Panel& source, short horizontalChange, short verticalChange)
        : PanelEvent(source), horizontalChange_(horizontalChange), verticalChange_(verticalChange)
    {
    }
    short GetHorizontalChange() const { return horizontalChange_; }
    short GetVerticalChange() const { return verticalChange_; }

private:
    short horizontalChange_;
    short verticalChange_;
};

// The pointer rests on an item of the panel.
class PanelHelpEvent : public PanelEvent {
public:
    PanelHelpEvent(Panel& source, short itemId) : PanelEvent(source), itemId_(itemId) {}
    short GetItemId() const { return itemId_; }

private:
    short itemId_;
};

class HOSTLIBS_API PanelObserver {
public:
    virtual ~PanelObserver();
    // The user clicked the close box. The panel is hidden when an observer sets accepted to true;
    // the dialog manager passes it false.
    virtual void PanelCloseRequested(const PanelCloseRequestEvent& ev, bool* accepted);
    // The panel was shown after being hidden.
    virtual void PanelOpened(const PanelOpenEvent& ev);
    virtual void PanelResizeEntered(const PanelResizeEvent& ev);
    virtual void PanelResizing(const PanelResizeEvent& ev);
    virtual void PanelResized(const PanelResizeEvent& ev);
    virtual void PanelResizeExited(const PanelResizeEvent& ev);
    // Fills the tool tip of the item the pointer rests on; an empty text shows none.
    virtual void PanelToolTipRequested(const PanelHelpEvent& ev, GS::UniString* toolTipText);

protected:
    PanelObserver() = default;
};

class HOSTLIBS_API Panel {
public:
    virtual ~Panel();
    Panel(const Panel&) = delete;
    Panel& operator=(const Panel&) = delete;

    void SetTitle(const GS::UniString& title) { title_ = title; }
    const GS::UniString& GetTitle() const { return title_; }

    short GetClientWidth() const { return clientWidth_; }
    short GetClientHeight() const { return clientHeight_; }

    // Each of these acts on every item of the panel.
    void ShowItems();
    void HideItems();
    void EnableItems();
    void DisableItems();
    void RedrawItems();

    // The items in the order they were made on the panel.
    const std::vector<Item*>& GetItems() const { return items_; }
    Item* GetItem(short itemId) const;

    void Attach(PanelObserver& observer);
    void Detach(PanelObserver& observer);

protected:
    Panel(short clientWidth, short clientHeight) : clientWidth_(clientWidth), clientHeight_(clientHeight) {}

    void SetClientSize(short width, short height);
    // The observers attached now, so that one may detach itself while it hears of an event.
    std::vector<PanelObserver*> Observers() const { return observers_; }

private:
    friend class Item;
    friend class Host::PaletteUser;

    short Register(Item& item);
    void Unregister(const Item& item);

    GS::UniString title_;
    short clientWidth_;
    short clientHeight_;
    short lastItemId_ = 0;
    std::vector<Item*> items_;
    std::vector<PanelObserver*> observers_;
};

}  // namespace DG
