#pragma once
// The palettes alive now, in the order they were made.

#include <vector>

#include "DG/Palette.hpp"

namespace DG {

std::vector<Palette*>& LivePalettes();

}  // namespace DG
