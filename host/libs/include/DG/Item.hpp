#pragma once
// The dialog manager's items: the controls and texts placed on a panel. Coordinates are 16-bit, in
// the panel's client area, x to the right and y downwards.

#include "GS/LibraryExport.hpp"

namespace DG {

class Panel;

struct Point {
    short x = 0;
    short y = 0;

    friend bool operator==(const Point&, const Point&) = default;
};

struct Rect {
    Point topLeft;
    short width = 0;
    short height = 0;

    friend bool operator==(const Rect&, const Rect&) = default;
};

enum class FrameType : short { NoFrame = 0, StaticFrame = 1 };

// An item lives on the panel it was made on and gets the next item id of that panel. It starts
// hidden and enabled. When an item outlives its panel it keeps its state but belongs to no panel.
class HOSTLIBS_API Item {
public:
    virtual ~Item();
    Item(const Item&) = delete;
    Item& operator=(const Item&) = delete;

    short GetId() const { return id_; }
    Panel* GetPanel() const { return panel_; }

    void Show() { SetVisibility(true); }
    void Hide() { SetVisibility(false); }
    void SetVisibility(bool visible) { visible_ = visible; }
    bool IsVisible() const { return visible_; }

    void Enable() { SetStatus(true); }
    void Disable() { SetStatus(false); }
    void SetStatus(bool enabled) { enabled_ = enabled; }
    bool IsEnabled() const { return enabled_; }

    const Rect& GetRect() const { return rect_; }
    void SetPosition(const Point& topLeft) { rect_.topLeft = topLeft; }
    void SetWidth(short width) { rect_.width = width; }
    void SetHeight(short height) { rect_.height = height; }

    void Redraw() {}

protected:
    Item(Panel& panel, const Rect& rect);

private:
    friend class Panel;

    Panel* panel_;
    short id_;
    Rect rect_;
    bool visible_ = false;
    bool enabled_ = true;
};

}  // namespace DG
