#pragma once
// Dialog 32512 "Edit object": the complex elements of a kind offered by ID, one row per ID with the
// number of elements and the picture of the first; the user picks one row, and whether a cutting
// list goes with the edit.

#include <vector>

#include "DG/Dialogs.hpp"
#include "complex/CompDialInfo.hpp"
#include "listing/ComplexElementKind.hpp"

// The items of the dialog.
namespace EditObjectItem {
inline constexpr short kOk = 1;
inline constexpr short kCancel = 2;
inline constexpr short kList = 4;
inline constexpr short kWithCuttingList = 5;
}  // namespace EditObjectItem

struct EditObjectDialogData {
    std::vector<CompDialInfo> entries;  // the rows in order; on OK the chosen one is first
    bool withCuttingList = true;        // the "With Cutting List" choice
    ComplexElementKind kind = ComplexElementKind::None;
};

// The dialog manager's callback; the user data points to the EditObjectDialogData. OK, enabled
// while a row is selected, answers 1 and Cancel 2; everything else 0, which keeps the dialog open.
short EditObjectDialogCallback(short message, short dialogId, short item, DGUserData userData,
                               DGMessageData messageData);
