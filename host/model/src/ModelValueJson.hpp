#pragma once
// The project file's coordinates, lengths and arc angles, read as the model takes them: a value
// beyond the model's range (ModelRange.hpp) is refused with its JSON path.

#include <string_view>

#include "Model/JsonField.hpp"
#include "Model/JsonText.hpp"
#include "api/Types.hpp"

namespace Model {

// Each for a JsonField or a JsonTextField.
// A coordinate or a length.
template <class Field>
double ModelValueOf(const Field& node);
// The member read so, or the fallback when the object lacks it.
template <class Field>
double ModelValueOr(const Field& object, std::string_view key, double fallback);
// A point [x, y].
template <class Field>
API_Coord ModelPointOf(const Field& node);
template <class Field>
double ArcAngleOf(const Field& node);

}  // namespace Model
