#pragma once
// Dialog 32511 "Define object ID": the ID of a complex element, the layer of a new one, and whether
// a cutting list goes with it. It refuses an empty or too long ID, an ID in use, and an ID whose
// detail drawing exists (by its name or its reference ID), and keeps the choices in the preferences.

#include <string>

#include "DG/Dialogs.hpp"
#include "api/Types.hpp"
#include "complex/IdsInUse.hpp"
#include "listing/ComplexElementKind.hpp"

// The items of the dialog.
namespace DefineIdItem {
inline constexpr short kOk = 1;
inline constexpr short kCancel = 2;
inline constexpr short kIdText = 4;
inline constexpr short kIdInUse = 5;
inline constexpr short kLayerPopUp = 6;
inline constexpr short kWithCuttingList = 7;
}  // namespace DefineIdItem

struct DefineIdDialogData {
    IdsInUse existingIds;  // collected before the dialog opens
    std::string id;        // the new ID, set on OK
    Int16 layer = 1;                       // chosen in the layer pop-up
    bool withCuttingList = true;           // the "With Cutting List" choice
    ComplexElementKind kind = ComplexElementKind::None;
};

// The dialog manager's callback; the user data points to the DefineIdDialogData. A click on OK that
// passes the checks answers 1, Cancel 2; everything else 0, which keeps the dialog open.
short DefineIdDialogCallback(short message, short dialogId, short item, DGUserData userData, DGMessageData messageData);
