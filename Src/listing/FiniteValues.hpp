#pragma once
// Whether the numbers a listing run writes back are finite. A value can overflow on the way (the
// listing values of many members summed, a rebar's own values grown past a double's range), and one
// that is no finite number must not reach an element: the project could no longer be saved.

#include "listing/CuttingListTable.hpp"
#include "listing/IronProperties.hpp"

// Whether every value a record gives its members and a cutting list (its type, data, extra and
// listing values) is a finite number.
bool HasFiniteListValues(const IronProperties& record);

// Whether every number of the table is finite.
bool HasFiniteValues(const CuttingListTable& table);
