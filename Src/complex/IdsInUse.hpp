#pragma once
// The IDs already in use: the strIronID of every object on the visible layers of the current story.

#include <string>
#include <vector>

// Appends the IDs to the list: each once, from the host's index of its objects' parameters; or, when
// the host cannot give them so, one per object that has a strIronID (the same ID may come more than
// once), scanning under the host's progress window. False when that scan finds no object list or the
// user cancels it; the progress window is closed on every way out.
bool CollectIdsInUse(std::vector<std::string>& ids);
