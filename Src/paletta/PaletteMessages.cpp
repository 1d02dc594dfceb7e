/*
 * Translates each message into calls on the palette, which may not exist at that moment; messages
 * for another reference ID are ignored.
 */
#include "paletta/PaletteMessages.hpp"

// The host's palette messages: open, close, hide, disable and the visibility query.

#include "paletta/PaletteIdentity.hpp"
#include "paletta/PaletteInstance.hpp"
#include "paletta/VasalasPaletta.hpp"

GSErrCode PaletteControlCallBack(Int32 referenceID, Int32 messageID, std::intptr_t param)
{
    if (referenceID != PaletteRefId())
        return NoError;
    VasalasPaletta* palette = GetPalette();
    // Visibility is read once, before the switch, so the cases act on the state from before the
    // message.
    const bool shown = palette != nullptr && palette->IsVisible();
    switch (messageID) {
    case APIPalMsg_Close:
        if (palette != nullptr)
            palette->Hide();
        DestroyPalette();
        break;
    case APIPalMsg_HideBegin:
        if (shown)
            palette->Hide();
        break;
    case APIPalMsg_HideEnd:
        // Only an existing palette that is hidden is shown again; none is made here.
        if (palette != nullptr && !shown)
            palette->Show(DG::ModelessBase::InFrontOfAll);
        break;
    case APIPalMsg_DisableBegin:
        if (shown) {
            // The disabled rows must be noted before DisableItems, or every row would look
            // disabled.
            palette->SaveDisabledButtons();
            palette->DisableItems();
        }
        break;
    case APIPalMsg_DisableEnd:
        if (shown) {
            palette->EnableItems();
            // EnableItems comes first, then the rows noted earlier are switched off again.
            palette->RestoreDisabledButtons();
        }
        break;
    case APIPalMsg_Open:
        OpenPalette();
        break;
    case APIPalMsg_IsVisible:
        if (param != 0)
            *reinterpret_cast<bool*>(param) = shown;
        break;
    default:
        break;
    }
    return NoError;
}
