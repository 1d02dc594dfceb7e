#pragma once
// The add-on's modal dialogs reach the dialog manager through the kit, which hands it a trampoline in
// place of the add-on's callback and calls the callback behind the exception barrier.

#include "DG/Dialogs.hpp"

namespace AddOnKit {

// Runs a dialog of the module modally, as DGModalDialog does. When the callback lets an exception
// out, it is reported (as the barrier reports it), the callback is not called again for this dialog,
// the dialog closes at its next click, and the answer is DG_DIALOG_ERROR.
short ModalDialog(GSResModule module, short dialogId, DGDialCallBack callback, DGUserData userData);

}  // namespace AddOnKit
