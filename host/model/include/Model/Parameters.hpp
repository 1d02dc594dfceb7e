#pragma once
// Parameter values as the host keeps them: a library part's declarations with their defaults, and
// a placed object's values. The form of a value (number, text, number array, text array) is the
// form its library part declares.

#include <iosfwd>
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

// A parameter's name. Every object of a part carries the part's names, so each name is held once
// for the program: a parameter holds a pointer to it, a copy of a list copies no text, and two
// names are equal when they point to the same text. Names are made on the host's one thread.
class ParameterName {
public:
    ParameterName();  // the empty name
    ParameterName(std::string_view text);
    ParameterName(const std::string& text) : ParameterName(std::string_view(text)) {}
    ParameterName(const char* text) : ParameterName(std::string_view(text)) {}

    const std::string& Text() const { return *text_; }
    operator const std::string&() const { return *text_; }
    operator std::string_view() const { return *text_; }
    const char* c_str() const { return text_->c_str(); }
    std::size_t size() const { return text_->size(); }
    bool empty() const { return text_->empty(); }

    friend bool operator==(const ParameterName& a, const ParameterName& b) { return a.text_ == b.text_; }
    friend bool operator==(const ParameterName& a, std::string_view b) { return *a.text_ == b; }
    friend bool operator==(const ParameterName& a, const std::string& b) { return *a.text_ == b; }
    friend bool operator==(const ParameterName& a, const char* b) { return *a.text_ == b; }
    friend std::ostream& operator<<(std::ostream& out, const ParameterName& name);

private:
    const std::string* text_;
};

struct Parameter {
    ParameterName name;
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

}  // namespace Model
