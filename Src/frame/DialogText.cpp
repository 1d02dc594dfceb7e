/*
 * Copies a dialog item's text into a caller's byte buffer. A null buffer or a length of 0 or less
 * is left untouched, without even a terminating zero.
 */
#include "frame/DialogText.hpp"

#include <algorithm>

#include "CH/CharConversion.hpp"
#include "DG/Dialogs.hpp"

void GetItemTextC(Int16 dialogId, Int16 item, char* buffer, Int32 bufferLength)
{
    if (buffer == nullptr || bufferLength <= 0)
        return;
    const GS::UniString text = DGGetItemText(dialogId, item);
    const Int32 units = std::min(static_cast<Int32>(text.GetLength()), bufferLength);
    CHUnicode2ANSI(text.ToUStr(), units, buffer, bufferLength, CC_Default);
}
