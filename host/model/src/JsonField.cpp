/*
 * Reads values from a parsed JSON tree, checking each one's type and range and throwing
 * JsonValueError with the path, the value and a reason when it does not fit. A field is a pointer
 * to its value and one to the root; it owns nothing, so the tree must outlive it and stay
 * unchanged. Fields do not carry their path: it is found by a search from the root when asked for,
 * which spares successful reads the cost.
 */
#include "Model/JsonField.hpp"

#include <algorithm>
#include <cmath>

namespace Model {
namespace {

// Extends the path with the steps from the node down to the target; false, with the path as it
// was, when the target is not under the node.
bool ExtendPathTo(const nlohmann::json& node, const nlohmann::json* target, std::string& path)
{
    // Compares addresses, as equal values can occur in many places of the tree.
    if (&node == target)
        return true;
    const std::size_t kept = path.size();
    if (node.is_object()) {
        for (const auto& [key, value] : node.items()) {
            path = JsonField::Member(path, key);
            if (ExtendPathTo(value, target, path))
                return true;
            // Cuts off the step that led nowhere before the next member is tried.
            path.resize(kept);
        }
    } else if (node.is_array()) {
        for (std::size_t i = 0; i < node.size(); ++i) {
            path = JsonField::Index(path, i);
            if (ExtendPathTo(node[i], target, path))
                return true;
            path.resize(kept);
        }
    }
    return false;
}

}  // namespace

std::string JsonField::Path() const
{
    // Stays empty for the root itself.
    std::string path;
    ExtendPathTo(*root_, value_, path);
    return path;
}

bool JsonField::Has(std::string_view key) const { return value_->is_object() && value_->contains(key); }

JsonField JsonField::At(std::string_view key) const
{
    if (auto member = Find(key))
        return *member;
    // The path names the absent member, not the object that lacks it.
    throw JsonValueError(Member(Path(), key), "", "missing");
}

// Nothing for a missing key, but a refusal when the value is no object, where Has answers false. A
// member holding null counts as present.
std::optional<JsonField> JsonField::Find(std::string_view key) const
{
    if (!value_->is_object())
        Refuse("not an object");
    const auto member = value_->find(key);
    if (member == value_->end())
        return std::nullopt;
    return JsonField(*member, root_);
}

std::vector<JsonField> JsonField::Elements(std::optional<std::size_t> count) const
{
    if (count)
        return Elements(*count, *count);
    return Elements(0, std::numeric_limits<std::size_t>::max());
}

std::vector<JsonField> JsonField::Elements(std::size_t least, std::size_t most) const
{
    if (!value_->is_array())
        Refuse("not an array");
    // Asked for exactly 2, an array of 3 is refused as "not an array of 2 values".
    if (value_->size() < least || value_->size() > most)
        Refuse(least == most ? "not an array of " + std::to_string(least) + " values"
                             : "not an array of " + std::to_string(least) + " to " + std::to_string(most) + " values");
    std::vector<JsonField> elements;
    elements.reserve(value_->size());
    for (std::size_t i = 0; i < value_->size(); ++i)
        elements.push_back(JsonField((*value_)[i], root_));
    return elements;
}

std::vector<std::pair<std::string, JsonField>> JsonField::Members() const
{
    if (!value_->is_object())
        Refuse("not an object");
    std::vector<std::pair<std::string, JsonField>> members;
    for (const auto& [key, value] : value_->items())
        members.emplace_back(key, JsonField(value, root_));
    return members;
}

void JsonField::RefuseUnknownMembers(std::span<const std::string_view> known) const
{
    if (!value_->is_object())
        Refuse("not an object");
    for (const auto& [key, value] : value_->items()) {
        // The first unknown member is reported, with its own path and value.
        if (std::find(known.begin(), known.end(), key) == known.end())
            throw JsonValueError(Member(Path(), key), ShownValue(value), "not a field of this object");
    }
}

std::int64_t JsonField::IntegerWithin(std::int64_t min, std::int64_t max) const
{
    const auto refuse = [&] { Refuse("not an integer from " + std::to_string(min) + " to " + std::to_string(max)); };
    std::int64_t integer = 0;
    // Tested before is_number_integer, which also holds for unsigned numbers: a value above the
    // signed maximum has to be refused here, not wrapped to a negative one.
    if (value_->is_number_unsigned()) {
        const auto value = value_->get<std::uint64_t>();
        if (!std::in_range<std::int64_t>(value))
            refuse();
        integer = static_cast<std::int64_t>(value);
    } else if (value_->is_number_integer()) {
        integer = value_->get<std::int64_t>();
    } else if (value_->is_number_float()) {
        // Only a whole number within the exactly representable doubles is converted.
        constexpr double kExactLimit = 9007199254740992.0;  // 2^53
        // 3.0 reads as 3 and 2.5 is refused. Beyond 2^53 a double can stand for several integers,
        // and the limit also keeps the cast within range.
        const double value = value_->get<double>();
        if (!std::isfinite(value) || std::trunc(value) != value || std::fabs(value) > kExactLimit)
            refuse();
        integer = static_cast<std::int64_t>(value);
    } else {
        refuse();
    }
    if (integer < min || integer > max)
        refuse();
    return integer;
}

// Integers are accepted too and converted to double.
double JsonField::Number() const
{
    if (!value_->is_number())
        Refuse("not a number");
    const double value = value_->get<double>();
    if (!std::isfinite(value))
        Refuse("not a finite number");
    return value;
}

bool JsonField::Boolean() const
{
    if (!value_->is_boolean())
        Refuse("not true or false");
    return value_->get<bool>();
}

std::string JsonField::Text() const
{
    if (!value_->is_string())
        Refuse("not a text");
    return value_->get<std::string>();
}

// The view points at the text inside the tree, so the scratch string isn't needed and the view
// lasts as long as the tree.
std::string_view JsonField::TextView(std::string&) const
{
    if (!value_->is_string())
        Refuse("not a text");
    return value_->get_ref<const std::string&>();
}

// The fallback stands in for a missing member only; one of the wrong type, null included, is
// refused.
double JsonField::NumberOr(std::string_view key, double fallback) const
{
    const auto member = Find(key);
    return member ? member->Number() : fallback;
}

bool JsonField::BooleanOr(std::string_view key, bool fallback) const
{
    const auto member = Find(key);
    return member ? member->Boolean() : fallback;
}

std::string JsonField::TextOr(std::string_view key, std::string fallback) const
{
    const auto member = Find(key);
    return member ? member->Text() : std::move(fallback);
}

void JsonField::Refuse(const std::string& reason) const { throw JsonValueError(Path(), ShownValue(*value_), reason); }

// Escapes the key as JSON Pointer does, so a slash in it can't pass for a step: "a/b" under "/x"
// gives "/x/a~1b". Going character by character keeps the added "~" from being escaped again.
std::string JsonField::Member(const std::string& path, std::string_view key)
{
    std::string member = path + "/";
    for (const char c : key) {
        if (c == '~')
            member += "~0";
        else if (c == '/')
            member += "~1";
        else
            member += c;
    }
    return member;
}

std::string JsonField::Index(const std::string& path, std::size_t index) { return path + "/" + std::to_string(index); }

}  // namespace Model
