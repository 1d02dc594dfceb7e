#pragma once

#include "listing/PlacementManager.hpp"

// The Cutting List command: one whole listing run over the objects of the scope, under the
// "Optimization" progress window. It collects, merges, sorts and compresses the individual and then
// the complex groups, and has the writer put the final IDs and data into the members and fill the
// cutting list or place a new one. A run that ends early changes no ID, data or list. With
// withoutPlacement no member changes and no new list is placed; an existing list is still filled.
void RunCuttingListPlacement(CollectionScope scope, bool withoutPlacement);
