#pragma once
// A complex element's cutting list after an edit.

#include <string>

#include "api/Types.hpp"
#include "listing/ComplexElementKind.hpp"
#include "listing/ListingGroups.hpp"

// Writes the element's list block (one row per group that is not concrete) into the cutting list
// listGuid names, or into a new list placed where the user clicks, on the layer, when it is null.
// The list's layer is unlocked around the change and locked again, and the list's script runs on
// the new data. True when the list was written, and when the user cancelled the click; false after
// the message when rf_list or its defaults are missing, and when the host refused the list or its
// script failed.
bool UpdateComplexCuttingList(const std::string& id, ComplexElementKind kind, const IronGroups& groups,
                              const API_Guid& listGuid, Int16 layer);
