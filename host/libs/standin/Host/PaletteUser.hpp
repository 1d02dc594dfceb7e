#pragma once
// The user at a palette: what the host shows of it, and what the user does with it. Every action
// runs at once, the add-on's reactions included, and answers whether the palette took it; one the
// palette cannot take is recorded in the journal and changes nothing.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "DG/Palette.hpp"
#include "GS/Definitions.hpp"
#include "GS/UniString.hpp"

namespace Host {

// One item as the user sees it.
struct PaletteItemView {
    short id = 0;
    std::string kind;  // "icon button", "push menu", "left text", "centre text"
    DG::Rect rect;
    bool visible = false;
    bool enabled = false;
    std::u16string text;              // texts
    std::vector<Int32> icons;         // the icon button's icon, or the push menu's item icons in order
    std::vector<Int32> missingIcons;  // those of them the add-on's resources do not hold
    short selectedItem = 0;           // push menus
    bool checked = false;             // check push menus

    friend bool operator==(const PaletteItemView&, const PaletteItemView&) = default;
};

struct PaletteView {
    std::u16string title;
    bool visible = false;
    bool processingEvents = false;
    short clientWidth = 0;
    short clientHeight = 0;
    short minClientWidth = 0;
    short minClientHeight = 0;
    std::vector<PaletteItemView> items;  // in item id order

    const PaletteItemView* Item(short id) const;
    // The palette, then each item, one line each, as hostsim prints them.
    std::vector<std::string> Lines() const;

    friend bool operator==(const PaletteView&, const PaletteView&) = default;
};

class PaletteUser {
public:
    // The user of the palette with this GUID, whether it exists now or is made later.
    explicit PaletteUser(const API_Guid& guid) : guid_(guid) {}

    // The palette alive with the GUID, or null.
    DG::Palette* Palette() const;
    std::optional<PaletteView> View() const;
    // Records the palette's view in the journal, one "palette" line each.
    void PrintLayout() const;

    // Drags the palette to this client size, or to its minimum client size when that is larger.
    bool Resize(short width, short height);
    bool ClickCloseBox();
    // Clicks a button or a push menu.
    bool Click(short itemId);
    // Clicks the control beside the shown label with this text: the nearest one to its left, or
    // else right above it.
    bool ClickLabelled(std::u16string_view label);
    // Chooses an item (from 1) of a push menu.
    bool Choose(short itemId, short menuItem);
    bool ChooseLabelled(std::u16string_view label, short menuItem);
    // Rests the pointer on an item: the tool tip the palette gives for it.
    std::optional<GS::UniString> ToolTip(short itemId);
    // Rests the pointer on the shown label with this text.
    std::optional<GS::UniString> ToolTipOfLabel(std::u16string_view label);

    // The item id of the shown label with this text, or of the control beside it; 0 when there is none.
    short LabelId(std::u16string_view label) const;
    short ControlBeside(std::u16string_view label) const;

private:
    // The palette when it is shown and processes events; otherwise records why the action fails.
    DG::Palette* Usable(std::string_view action) const;
    DG::Item* ShownItem(DG::Palette& palette, short itemId, std::string_view action) const;

    API_Guid guid_;
};

}  // namespace Host
