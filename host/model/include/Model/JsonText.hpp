#pragma once
// A JSON document read in place from its text, for files too large to build as a document first
// (project files). The whole text is checked once when it is taken, as strictly as ReadJsonFile
// checks it and with the same refusals; values are then read where they stand, when asked.
//
// JsonTextField offers what JsonField offers, with the same refusals (the JSON path, the value as
// written, why), so a reader can be written once for both. Unlike JsonField it gives the members of
// an object in the document's order.

#include <concepts>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Model/JsonFile.hpp"

namespace Model {

class JsonTextField;

class JsonText {
public:
    // Throws JsonValueError for text that is not JSON nested at most kJsonDepthLimit levels deep.
    explicit JsonText(std::string_view text);
    // The text of a regular file of at most `sizeLimit` bytes; RefusedFile when it cannot be read.
    static JsonText FromFile(const std::filesystem::path& file, std::uintmax_t sizeLimit);

    JsonText(const JsonText&) = delete;
    JsonText& operator=(const JsonText&) = delete;
    JsonText(JsonText&&) = default;
    JsonText& operator=(JsonText&&) = default;

    JsonTextField Root() const;

private:
    friend class JsonTextField;

    struct Member {
        std::string_view key;
        std::size_t value;  // where its value starts
    };
    struct IndexedObject {
        std::size_t start = std::numeric_limits<std::size_t>::max();
        std::vector<Member> members;
    };

    // The members of the object at `start`, the last of two with one key only. An element's members
    // are asked for many times in a row, so the last few objects indexed are kept.
    const std::vector<Member>& MembersOf(std::size_t start) const;
    std::vector<JsonTextField> ValuesOf(std::size_t start) const;
    std::string_view KeyAt(std::size_t& at) const;
    std::string PathTo(std::size_t offset) const;
    std::string ShownAt(std::size_t offset) const;

    // The text without a copy of its own: the bytes as read.
    JsonText(std::unique_ptr<char[]> bytes, std::size_t size);

    std::unique_ptr<char[]> bytes_;
    std::string_view text_;
    std::size_t root_ = 0;
    mutable std::deque<std::string> escapedKeys_;  // the keys that needed unescaping
    mutable IndexedObject indexed_[4];
    mutable std::size_t nextIndexed_ = 0;
};

class JsonTextField {
public:
    std::string Path() const { return text_->PathTo(at_); }

    bool IsObject() const { return Lead() == '{'; }
    bool IsArray() const { return Lead() == '['; }
    bool IsText() const { return Lead() == '"'; }
    bool IsNumber() const;

    bool Has(std::string_view key) const;
    JsonTextField At(std::string_view key) const;
    std::optional<JsonTextField> Find(std::string_view key) const;
    std::vector<JsonTextField> Elements(std::optional<std::size_t> count = std::nullopt) const;
    std::vector<JsonTextField> Elements(std::size_t least, std::size_t most) const;
    std::vector<std::pair<std::string_view, JsonTextField>> Members() const;
    // Refuses the first member of an object that is none of the known fields.
    void RefuseUnknownMembers(std::span<const std::string_view> known) const;
    void RefuseUnknownMembers(std::initializer_list<std::string_view> known) const
    {
        RefuseUnknownMembers(std::span<const std::string_view>(known.begin(), known.size()));
    }

    std::int64_t IntegerWithin(std::int64_t min, std::int64_t max) const;
    template <std::integral T>
    T Integer() const
    {
        static_assert(sizeof(T) < sizeof(std::int64_t) || std::is_signed_v<T>, "wider than the checked range");
        return static_cast<T>(IntegerWithin(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    }
    double Number() const;
    // The numbers of an array of equal rows of numbers, or of a flat array of numbers (one row), row
    // by row in one walk; false, with `values` as it was, for any other value. A reader of many such
    // arrays takes them so and leaves the others to Elements and its refusals.
    bool NumberRows(std::vector<double>& values, std::size_t& rows, std::size_t& columns) const;
    bool Boolean() const;
    std::string Text() const;
    // The text without a copy when it holds no escapes; else unescaped into `scratch`.
    std::string_view TextView(std::string& scratch) const;

    template <std::integral T>
    T IntegerOr(std::string_view key, T fallback) const
    {
        const auto member = Find(key);
        return member ? member->Integer<T>() : fallback;
    }
    double NumberOr(std::string_view key, double fallback) const;
    bool BooleanOr(std::string_view key, bool fallback) const;
    std::string TextOr(std::string_view key, std::string fallback) const;

    [[noreturn]] void Refuse(const std::string& reason) const;

private:
    friend class JsonText;
    JsonTextField(const JsonText& text, std::size_t at) : text_(&text), at_(at) {}

    char Lead() const { return text_->text_[at_]; }

    const JsonText* text_;
    std::size_t at_;  // where the value starts in the text
};

}  // namespace Model
