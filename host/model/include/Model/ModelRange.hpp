#pragma once
// The range the host keeps its model in. A plan stays within a few kilometres, so every coordinate,
// length and edit vector lies within kModelRange metres of zero, and an arc bulges its edge by less
// than a full turn. Values beyond it are refused where they come in, at load and in the user's edits,
// so that sums and rotations of accepted values stay finite and the project can always be saved.

#include "Model/Project.hpp"

namespace Model {

inline constexpr double kModelRange = 100'000.0;

bool InModelRange(double value);
bool InModelRange(const API_Coord& point);
// Less than a full turn either way.
bool IsArcAngle(double angle);
// Every coordinate and length that places the element, and its polygon's arcs.
bool InModelRange(const Element& element);

}  // namespace Model
