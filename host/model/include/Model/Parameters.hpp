#pragma once
// Parameter values as the host keeps them: a library part's declarations with their defaults, and
// a placed object's values. The form of a value (number, text, number array, text array) is the
// form its library part declares.

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "api/Types.hpp"

namespace Model {

struct NumberArray {
    Int32 rows = 0;
    Int32 columns = 0;
    std::vector<double> values;  // row by row

    friend bool operator==(const NumberArray&, const NumberArray&) = default;
};

struct TextArray {
    Int32 rows = 0;
    Int32 columns = 0;
    std::vector<std::u16string> values;  // row by row

    friend bool operator==(const TextArray&, const TextArray&) = default;
};

using ParameterValue = std::variant<double, std::u16string, NumberArray, TextArray>;

struct Parameter {
    std::string name;
    ParameterValue value;

    friend bool operator==(const Parameter&, const Parameter&) = default;
};

using ParameterList = std::vector<Parameter>;

// The parameter with exactly this name, or null.
Parameter* FindParameter(ParameterList& parameters, std::string_view name);
const Parameter* FindParameter(const ParameterList& parameters, std::string_view name);

// Whether two values have the same form. An empty array of either kind fits both array forms.
bool SameForm(const ParameterValue& declared, const ParameterValue& value);

// The value in the declared form: the value itself when the forms agree (an empty array becomes an
// empty array of the declared kind), otherwise the declared value.
ParameterValue Conform(const ParameterValue& declared, const ParameterValue& value);

// Whether every number of the value is finite; a project holds only such values, since no other can
// be saved. Texts hold no numbers.
bool HoldsFiniteNumbers(const ParameterValue& value);
bool HoldsFiniteNumbers(const ParameterList& parameters);

}  // namespace Model
