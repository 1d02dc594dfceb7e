#pragma once
// Shared by the dialog manager's files: the items of the open modal dialogs.

#include "Host/DialogRecord.hpp"

namespace DG {

// The item of the innermost open dialog with this id, or null.
Host::DialogItemState* FindOpenDialogItem(short dialogId, short item);

}  // namespace DG
