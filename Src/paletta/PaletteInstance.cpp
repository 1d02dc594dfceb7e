/*
 * Owns the single palette object and controls its lifetime; callers get a plain pointer that is
 * valid until DestroyPalette.
 */
#include "paletta/PaletteInstance.hpp"

#include <memory>
#include <new>

#include "paletta/VasalasPaletta.hpp"

namespace {

constexpr short kMinClientSize = 40;

std::unique_ptr<VasalasPaletta> g_palette;

}  // namespace

void CreatePalette()
{
    if (g_palette != nullptr)
        return;
    try {
        g_palette = std::make_unique<VasalasPaletta>();
    } catch (const std::bad_alloc&) {
        // Running out of memory leaves g_palette null, which is why OpenPalette checks the pointer
        // before showing it.
        return;
    }
    g_palette->BeginEventProcessing();
    g_palette->SetMinClientSize(kMinClientSize, kMinClientSize);
}

VasalasPaletta* GetPalette() { return g_palette.get(); }

void DestroyPalette() { g_palette.reset(); }

void OpenPalette()
{
    CreatePalette();
    if (VasalasPaletta* palette = GetPalette())
        palette->Show(DG::ModelessBase::InFrontOfAll);
}
