#pragma once
// The "With Cutting List" check box that the ID dialog and the picker share. It starts from the
// stored choice and is hidden for crownings; on OK its choice is stored in the preferences.

#include "api/Types.hpp"
#include "listing/ComplexElementKind.hpp"

// Shows the choice in the check box, or hides the box for a crowning.
void ShowCuttingListChoice(short dialogId, short checkBox, bool withCuttingList, ComplexElementKind kind);

// Stores the check box's choice in the preferences with the layer; answers the choice.
bool StoreCuttingListChoice(short dialogId, short checkBox, Int32 layer);
