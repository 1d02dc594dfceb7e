#pragma once
// One value of a JSON document together with its JSON path, read through checked accessors: a
// value of the wrong kind, a missing member or a number that does not fit the field it goes to is
// refused with a JsonValueError that names the path and the value. Integers are range-checked
// before any conversion, so a value that does not fit is never converted and never wraps.

#include <concepts>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Model/JsonFile.hpp"

namespace Model {

class JsonField {
public:
    // The document's root value.
    explicit JsonField(const nlohmann::json& document) : value_(&document), root_(&document) {}

    const nlohmann::json& Json() const { return *value_; }
    bool IsObject() const { return value_->is_object(); }
    bool IsArray() const { return value_->is_array(); }
    bool IsText() const { return value_->is_string(); }
    bool IsNumber() const { return value_->is_number(); }
    // The value's path from the root. It is found only when asked, since a path is needed only
    // when a value is refused and making one for every value read costs a copy per read.
    std::string Path() const;

    bool Has(std::string_view key) const;
    // The member; a missing one is refused.
    JsonField At(std::string_view key) const;
    // The member, or none when the object lacks it.
    std::optional<JsonField> Find(std::string_view key) const;
    // The values of an array (refused when it is not one), with exactly `count` of them when asked.
    std::vector<JsonField> Elements(std::optional<std::size_t> count = std::nullopt) const;
    // The values of an array of at least `least` and at most `most` values.
    std::vector<JsonField> Elements(std::size_t least, std::size_t most) const;
    // The members of an object, in the document's order.
    std::vector<std::pair<std::string, JsonField>> Members() const;
    // Refuses the first member of an object that is none of the known fields, so that a misspelt
    // field is never read as a missing one.
    void RefuseUnknownMembers(std::span<const std::string_view> known) const;
    void RefuseUnknownMembers(std::initializer_list<std::string_view> known) const
    {
        RefuseUnknownMembers(std::span<const std::string_view>(known.begin(), known.size()));
    }

    // An integer within [min, max]; a number with a fraction or out of range is refused.
    std::int64_t IntegerWithin(std::int64_t min, std::int64_t max) const;
    template <std::integral T>
    T Integer() const
    {
        static_assert(sizeof(T) < sizeof(std::int64_t) || std::is_signed_v<T>, "wider than the checked range");
        return static_cast<T>(IntegerWithin(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    }
    // A finite number.
    double Number() const;
    bool Boolean() const;
    std::string Text() const;
    // The text without a copy (the scratch is there for readers that need one).
    std::string_view TextView(std::string& scratch) const;

    // The member read as above, or the fallback when the object lacks it.
    template <std::integral T>
    T IntegerOr(std::string_view key, T fallback) const
    {
        const auto member = Find(key);
        return member ? member->Integer<T>() : fallback;
    }
    double NumberOr(std::string_view key, double fallback) const;
    bool BooleanOr(std::string_view key, bool fallback) const;
    std::string TextOr(std::string_view key, std::string fallback) const;

    // Refuses this value for the reason given.
    [[noreturn]] void Refuse(const std::string& reason) const;

    // The JSON path of a member or an array value under a path.
    static std::string Member(const std::string& path, std::string_view key);
    static std::string Index(const std::string& path, std::size_t index);

private:
    JsonField(const nlohmann::json& value, const nlohmann::json* root) : value_(&value), root_(root) {}

    const nlohmann::json* value_;
    const nlohmann::json* root_;  // the document the value belongs to
};

}  // namespace Model
