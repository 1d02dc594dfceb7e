/*
 * Turns JSON text into an nlohmann document and gives refusals the place they concern.
 * ReadJsonFile loads a file and hands its text to ParseJson, which runs the SAX parser into
 * CheckedDocument; that keeps a stack of open containers beside the library's own builder, so that
 * a refusal can name its path. Trouble in the JSON leaves as JsonValueError, trouble in loading
 * the file as RefusedFile. ShownValue makes the short form of a value for messages.
 */
#include "Model/JsonFile.hpp"

#include <fstream>
#include <sstream>
#include <vector>

#include "Model/JsonField.hpp"

namespace Model {
namespace {

using nlohmann::json;

// Builds the document in one walk over the text and refuses, with the JSON path where they are met,
// nesting deeper than the limit and syntax errors. Copying and destroying values recurse, so the
// limit is what keeps the stack safe; the walk itself keeps its levels on the heap.
class CheckedDocument : public nlohmann::json_sax<json> {
public:
    explicit CheckedDocument(json& document) : builder_(document) {}

    bool null() override { return Value() && builder_.null(); }
    bool boolean(bool value) override { return Value() && builder_.boolean(value); }
    bool number_integer(number_integer_t value) override { return Value() && builder_.number_integer(value); }
    bool number_unsigned(number_unsigned_t value) override { return Value() && builder_.number_unsigned(value); }
    bool number_float(number_float_t value, const string_t& text) override
    {
        return Value() && builder_.number_float(value, text);
    }
    bool string(string_t& value) override { return Value() && builder_.string(value); }
    bool binary(binary_t& value) override { return Value() && builder_.binary(value); }
    bool start_object(std::size_t size) override { return Open(false) && builder_.start_object(size); }
    bool key(string_t& key) override
    {
        // Copied before the builder gets the key, as it takes it by non-const reference and may
        // move from it.
        levels_.back().key = key;
        return builder_.key(key);
    }
    bool end_object() override { return Close() && builder_.end_object(); }
    bool start_array(std::size_t size) override { return Open(true) && builder_.start_array(size); }
    bool end_array() override { return Close() && builder_.end_array(); }
    bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& error) override
    {
        std::string reason = error.what();
        // The library starts its messages with an identifier in square brackets; only the text
        // after it is kept.
        if (const auto cut = reason.find("] "); cut != std::string::npos)
            reason.erase(0, cut + 2);
        // Throwing, rather than returning false, carries the path out of the parser and leaves
        // sax_parse no failure to report by its result.
        throw JsonValueError(Path(), token.size() > 40 ? token.substr(0, 40) + "..." : token,
                             "not JSON at byte " + std::to_string(position) + ": " + reason);
    }

private:
    struct Level {
        bool isArray = false;
        std::size_t count = 0;  // values met so far in an array
        std::string key;        // the member being read in an object
    };

    bool Value()
    {
        if (!levels_.empty() && levels_.back().isArray)
            ++levels_.back().count;
        return true;
    }
    bool Open(bool isArray)
    {
        // The container is first counted as a value of its parent, so the path in the refusal
        // below leads to the container itself and not to the value before it.
        Value();
        if (levels_.size() >= static_cast<std::size_t>(kJsonDepthLimit))
            throw JsonValueError(Path(), "", "nested deeper than " + std::to_string(kJsonDepthLimit) + " levels");
        levels_.push_back({isArray, 0, {}});
        return true;
    }
    bool Close()
    {
        levels_.pop_back();
        return true;
    }
    std::string Path() const
    {
        std::string path;
        // The count already includes the value being read, so its index is one less: inside the
        // third value of an array the count is 3 and the index 2. An array that has met no value
        // gives 0, as 0 - 1 would wrap around.
        for (const Level& level : levels_)
            path = level.isArray ? JsonField::Index(path, level.count == 0 ? 0 : level.count - 1)
                                 : JsonField::Member(path, level.key);
        return path;
    }

    nlohmann::detail::json_sax_dom_parser<json> builder_;
    std::vector<Level> levels_;
};

// Keeps a refusal to one line, even where a reason or a file name contains a line break.
std::string FirstLine(std::string text)
{
    if (const auto end = text.find_first_of("\r\n"); end != std::string::npos)
        text.erase(end);
    return text;
}

}  // namespace

// The message reads path, value, reason, as in "/a: 5: too large"; an empty path shows as "/" and
// an empty value is left out. The base is initialized before the members, so it still copies from
// path and value before they are moved.
JsonValueError::JsonValueError(std::string path, std::string value, const std::string& reason)
    : std::runtime_error((path.empty() ? "/" : path) + (value.empty() ? "" : ": " + value) + ": " + reason),
      path_(std::move(path)),
      value_(std::move(value)),
      reason_(reason)
{
}

RefusedFile::RefusedFile(const std::filesystem::path& file, const JsonValueError& error)
    : std::runtime_error(FirstLine(file.string() + ": " + error.what()))
{
}

RefusedFile::RefusedFile(const std::filesystem::path& file, const std::string& reason)
    : std::runtime_error(FirstLine(file.string() + ": " + reason))
{
}

json ParseJson(const std::string& text)
{
    json document;
    CheckedDocument builder(document);
    json::sax_parse(text, &builder);
    return document;
}

// A JsonValueError from the parse passes through unchanged and does not name the file.
json ReadJsonFile(const std::filesystem::path& file)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        throw RefusedFile(file, "not a regular file that can be read");
    if (std::filesystem::file_size(file, error) > kJsonFileSizeLimit)
        throw RefusedFile(file, "larger than " + std::to_string(kJsonFileSizeLimit) + " bytes");
    // Binary mode keeps the bytes as they are in the file, so the byte position in a syntax error
    // fits the file.
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw RefusedFile(file, "cannot be opened");
    std::ostringstream text;
    text << in.rdbuf();
    return ParseJson(std::move(text).str());
}

std::string ShownValue(const json& value)
{
    constexpr std::size_t kShown = 60;
    // The replace handler puts a substitute for invalid UTF-8, where the default one would throw
    // while a message is being made.
    std::string text = value.dump(-1, ' ', false, json::error_handler_t::replace);
    if (text.size() > kShown)
        text = text.substr(0, kShown) + "...";
    return text;
}

}  // namespace Model
