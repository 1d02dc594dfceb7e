/*
 * Reads and switches the controls of the palette's rows, asking GetPalette for the palette again
 * on each call.
 */
#include "PaletteFixture.hpp"

#include <stdexcept>

namespace Tests {

VasalasPaletta& PaletteFixture::Palette() const
{
    VasalasPaletta* palette = GetPalette();
    // ASSERT macros need a void function, so a throw ends the test here.
    if (palette == nullptr)
        throw std::logic_error("the add-on has no palette");
    return *palette;
}

RowStates PaletteFixture::EnabledRows() const
{
    RowStates states;
    for (const PaletteRow& row : Palette().Rows())
        states.push_back(row.Control().IsEnabled());
    return states;
}

void PaletteFixture::SetAllRows(bool enabled) const
{
    for (const PaletteRow& row : Palette().Rows())
        row.Control().SetStatus(enabled);
}

}  // namespace Tests
