#pragma once
// The user picks the side of a wall to reinforce.

#include <optional>

#include "api/Types.hpp"

// Highlights the wall, zooms to it and lets the user click beside one of its long sides, which a
// rubber line follows. Answers the part of that side facing the other one, directed as the object
// runs; nothing when the user cancels, or the wall or its four-cornered outline cannot be read.
std::optional<API_Sector> PickWallSide(const API_Guid& wall);
