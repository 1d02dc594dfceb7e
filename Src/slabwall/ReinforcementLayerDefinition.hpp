#pragma once
// The user defines the reinforcement layers of a Slab or Wall run, one after another.

#include "GS/Array.hpp"
#include "api/Types.hpp"

// Makes rf_mesh, horizontal for slabs and vertical for walls, the object tool's default, so that its
// settings dialog opens on it.
void PresetReinforcementDefaults(Int32 meshIndex, bool forSlab);

// Asks the user for one layer after another (the object settings dialog, for walls the side of
// each wall) until the user says no more follow, then places them all; a cancel places nothing.
void DefineReinforcementLayers(const GS::Array<API_Guid>& hosts, bool forSlab);
