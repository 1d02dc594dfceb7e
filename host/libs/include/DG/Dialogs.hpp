#pragma once
// The dialog manager's modal dialogs, addressed by dialog id and item number.

#include <cstdint>

#include "GS/UniString.hpp"
#include "RS/ResourceModule.hpp"

using DGUserData = std::intptr_t;
using DGMessageData = std::intptr_t;
using DGDialCallBack = short (*)(short message, short dialogId, short item, DGUserData userData,
                                 DGMessageData messageData);

enum DGMessage : short {
    DG_MSG_INIT = 1,
    DG_MSG_CLICK = 4,
    DG_MSG_CHANGE = 6,
};

// What DGModalDialog answers when it cannot run the dialog: the module lacks the dialog, or the host
// failed.
inline constexpr short DG_DIALOG_ERROR = -1;

// Runs a dialog of the module modally. A click that the callback answers with a non-zero value
// closes the dialog, and that value is the result; 0 means no click closed it.
short DGModalDialog(GSResModule module, short dialogId, DGDialCallBack callback, DGUserData userData);

GS::UniString DGGetItemText(short dialogId, short item);
void DGSetItemText(short dialogId, short item, const GS::UniString& text);
Int32 DGGetItemValLong(short dialogId, short item);
void DGSetItemValLong(short dialogId, short item, Int32 value);
void DGSetItemVisible(short dialogId, short item, bool visible);
void DGEnableItem(short dialogId, short item);
void DGDisableItem(short dialogId, short item);
void DGRedrawItem(short dialogId, short item);

// Forgets the remembered positions of dialogs.
void DGResetDialogRectangles();
