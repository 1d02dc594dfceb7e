#pragma once
// The palette's Slab and Wall command: the selected slabs (8) or walls (1) get the reinforcement
// layers the user defines, one object per layer and host, placed in one undo step.

#include <functional>

#include "api/Types.hpp"

// Once the hosts are accepted the selection is cleared and switchSelectionRowsOff turns off the
// palette's rows that work on a selection; they come on again with the next selection change.
void ReinforceSelectedElements(Int32 elementType, const std::function<void()>& switchSelectionRowsOff);
