#pragma once
// Which selected elements slab and wall reinforcement accepts as hosts.

#include "api/Elements.hpp"

// The element's GUID when it is a slab, or a wall that stands straight and vertical with a
// four-cornered outline; otherwise the null GUID, after the message that says why (none for a type
// other than slab and wall).
API_Guid GetReinforcementHost(const API_Neig& neig, Int32 elementType);
