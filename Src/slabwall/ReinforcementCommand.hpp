#pragma once
// The palette's Slab and Wall command: the selected slabs (8) or walls (1) get the reinforcement
// layers the user defines, one object per layer and host, placed in one undo step.

#include <functional>

#include "GS/Array.hpp"
#include "api/Types.hpp"

// Once the hosts are accepted the selection is cleared and switchSelectionRowsOff turns off the
// palette's rows that work on a selection; they come on again with the next selection change.
void ReinforceSelectedElements(Int32 elementType, const std::function<void()>& switchSelectionRowsOff);

// Makes rf_mesh, horizontal for slabs and vertical for walls, the object tool's default, so that its
// settings dialog opens on it.
void PresetReinforcementDefaults(Int32 meshIndex, bool forSlab);

// Asks the user for one layer after another (the object settings dialog, for walls the side of
// each wall) until the user says no more follow, then places them all; a cancel places nothing.
void DefineReinforcementLayers(const GS::Array<API_Guid>& hosts, bool forSlab);
