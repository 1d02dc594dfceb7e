#pragma once
// Parameter values in the host's JSON files (project files and library containers):
// - a number: 206
// - a text: "B500B"
// - an array: rows of values, [[1, 1, 1, 12]] or [["A1"], ["A2"]]; a flat [1, 2] is one row. All rows
//   have the same length and every value is a number, or every value a text.
// - an empty array []: a number array, or a text array where the form says "texts".

// Numbers are finite; a value that is none of these is refused (JsonValueError).

#include <string_view>

#include "JsonWriter.hpp"
#include "Model/JsonField.hpp"
#include "Model/JsonText.hpp"
#include "Model/Parameters.hpp"

namespace Model {

// For a JsonField or a JsonTextField.
template <class Field>
ParameterValue ParameterValueFromJson(const Field& node, std::string_view form = {});
void WriteParameterValue(const ParameterValue& value, JsonWriter& writer);

}  // namespace Model
