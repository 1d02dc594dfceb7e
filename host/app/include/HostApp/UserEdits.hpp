#pragma once
// The user's edits of the model. Each is one undo step named after it; when an element the add-on
// observes changes (event 3 for its settings and openings, 4 when it is moved, resized or
// re-levelled) or is deleted (event 5), the add-on's element observer hears of it before the edit
// returns, and what the observer changes joins the step. During a change event the element's previous state can be had;
// during a deletion the element and its links are still there. Each answers false, with nothing
// changed, when the element is not there or cannot be edited so (another type, a locked layer), and
// when the edit's vector or what it makes of the element lies beyond the model's range (an arc of a
// full turn or more included).

#include <vector>

#include "HostApp/Application.hpp"

namespace Host {

bool MoveElements(Application& host, const std::vector<API_Guid>& elements, API_Coord by);
bool SetWallEnd(Application& host, const API_Guid& wall, API_Coord end);
bool SetSlabLevel(Application& host, const API_Guid& slab, double level);
bool SetSlabPolygon(Application& host, const API_Guid& slab, const Model::Polygon& polygon);
// The new window's GUID, or null when the wall is not there.
API_Guid AddWindow(Application& host, const API_Guid& wall, const Model::Opening& window);
// Every element must be there to be deleted; one that went with another before its turn in the same
// edit (a wall's window or door) is passed over. A window or door deleted alone changes its wall.
bool DeleteElements(Application& host, const std::vector<API_Guid>& elements);

}  // namespace Host
