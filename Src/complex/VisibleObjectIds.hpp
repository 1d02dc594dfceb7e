#pragma once
// The strIronID of every object on the visible layers of the current story, read under the host's
// progress window; the scan behind the IDs in use and the picker's rows.

#include <functional>
#include <optional>
#include <string>

#include "api/Types.hpp"
#include "frame/LibraryPartIds.hpp"

// Hands each object that has a readable strIronID to the visitor, in the host's list order; only the
// objects of the part when one is given. False when the host gives no object list or the user cancels;
// the progress window is closed on every way out.
bool ScanVisibleObjectIds(std::optional<LibraryPart> part,
                          const std::function<void(const API_Guid& object, std::string id)>& visit);
