#pragma once
// The project file's coordinates, lengths and arc angles, read as the model takes them: a value
// beyond the model's range (ModelRange.hpp) is refused with its JSON path.

#include <string_view>

#include "Model/JsonField.hpp"
#include "api/Types.hpp"

namespace Model {

// A coordinate or a length.
double ModelValueOf(const JsonField& node);
// The member read so, or the fallback when the object lacks it.
double ModelValueOr(const JsonField& object, std::string_view key, double fallback);
// A point [x, y].
API_Coord ModelPointOf(const JsonField& node);
double ArcAngleOf(const JsonField& node);

}  // namespace Model
