/*
 * Passes the cutting list choice between a dialog's check box and the stored preferences.
 */
#include "complex/CuttingListChoice.hpp"

#include "DG/Dialogs.hpp"
#include "complex/AddOnPreferences.hpp"

void ShowCuttingListChoice(short dialogId, short checkBox, bool withCuttingList, ComplexElementKind kind)
{
    // Set even when the box is then hidden, so that reading it back on OK returns the same choice.
    DGSetItemValLong(dialogId, checkBox, withCuttingList ? 1 : 0);
    if (kind == ComplexElementKind::Crowning)
        DGSetItemVisible(dialogId, checkBox, false);
}

bool StoreCuttingListChoice(short dialogId, short checkBox, Int32 layer)
{
    const bool withCuttingList = DGGetItemValLong(dialogId, checkBox) == 1;
    AddOnPreferences{withCuttingList, layer}.Write();
    return withCuttingList;
}
