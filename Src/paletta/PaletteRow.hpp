#pragma once
// One row of the palette: its control, an icon button or a check push menu, and two labels with the
// row's text, of which the layout shows at most one. The row shares its items, so an item lives as
// long as some row refers to it.

#include <memory>

#include "DG/Button.hpp"
#include "DG/PushMenu.hpp"
#include "DG/StaticText.hpp"

struct PaletteRow {
    std::shared_ptr<DG::IconButton> iconButton;
    std::shared_ptr<DG::PushMenuCheck> pushMenu;
    std::shared_ptr<DG::LeftText> leftLabel;
    std::shared_ptr<DG::CenterText> centerLabel;

    // The icon button, or the push menu where the row has none.
    DG::Item& Control() const
    {
        return iconButton != nullptr ? static_cast<DG::Item&>(*iconButton) : static_cast<DG::Item&>(*pushMenu);
    }
};
