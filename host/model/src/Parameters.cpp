/*
 * Stores each distinct parameter name once for the whole process, and finds, compares and converts
 * parameter values by their form. A value's form is the alternative its variant holds; the one
 * leniency, shared by SameForm and Conform, is that an empty array fits either kind of declared
 * array.
 */
#include "Model/Parameters.hpp"

#include <algorithm>
#include <ostream>
#include <unordered_set>

namespace Model {
namespace {

bool IsEmptyArray(const ParameterValue& value)
{
    if (const auto* numbers = std::get_if<NumberArray>(&value))
        return numbers->values.empty();
    if (const auto* texts = std::get_if<TextArray>(&value))
        return texts->values.empty();
    return false;
}

bool IsArray(const ParameterValue& value)
{
    return std::holds_alternative<NumberArray>(value) || std::holds_alternative<TextArray>(value);
}

// The names made so far; never destroyed, as names in statics may outlive it otherwise.
const std::string* Interned(std::string_view text)
{
    // The transparent hash, with std::equal_to<>, lets find take a string_view without building a
    // string for names already known.
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    static auto& names = *new std::unordered_set<std::string, Hash, std::equal_to<>>;
    auto found = names.find(text);
    if (found == names.end())
        found = names.emplace(text).first;
    // The address stays good as the table grows, since rehashing an unordered_set does not move
    // its elements.
    return &*found;
}

}  // namespace

ParameterName::ParameterName() : ParameterName(std::string_view{}) {}

ParameterName::ParameterName(std::string_view text) : text_(Interned(text)) {}

std::ostream& operator<<(std::ostream& out, const ParameterName& name) { return out << name.Text(); }

Parameter* FindParameter(ParameterList& parameters, std::string_view name)
{
    const auto found =
        std::find_if(parameters.begin(), parameters.end(), [name](const Parameter& p) { return p.name == name; });
    return found == parameters.end() ? nullptr : &*found;
}

const Parameter* FindParameter(const ParameterList& parameters, std::string_view name)
{
    return FindParameter(const_cast<ParameterList&>(parameters), name);
}

bool SameForm(const ParameterValue& declared, const ParameterValue& value)
{
    // Not symmetric: an empty number array fits a declared text array, but a filled one does not.
    return declared.index() == value.index() || (IsArray(declared) && IsEmptyArray(value));
}

ParameterValue Conform(const ParameterValue& declared, const ParameterValue& value)
{
    if (declared.index() == value.index())
        return value;
    if (std::holds_alternative<NumberArray>(declared) && IsEmptyArray(value))
        return NumberArray{};
    if (std::holds_alternative<TextArray>(declared) && IsEmptyArray(value))
        return TextArray{};
    // A value of another form is dropped for the declared one: a text given for a declared 206
    // yields 206.
    return declared;
}

}  // namespace Model
