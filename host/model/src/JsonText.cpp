/*
 * Reads typed values straight from JSON text without building a document. A JsonText owns the
 * bytes and checks them once when it is made; a JsonTextField is then no more than a pointer to it
 * and an offset, and each read walks the text from there. The text must therefore outlive its
 * fields and the views they return. Looking up members fills a small cache and a store of
 * unescaped keys even through const methods, so threads that share one JsonText need a lock.
 * Refusals compute the path only when they are thrown.
 */
#include "Model/JsonText.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "JsonSyntax.hpp"
#include "Model/JsonField.hpp"

namespace Model {
namespace {

// Marks a member that a later one with the same key replaces; no offset into a text can have this
// value.
constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();

// Wider than the grammar of numbers, which is enough in checked text: a number there is followed
// by space, a comma, a closing bracket or the end, and none of these is in the set.
bool IsNumberByte(char c) { return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E'; }

std::string_view NumberAt(std::string_view text, std::size_t at)
{
    std::size_t end = at;
    while (end < text.size() && IsNumberByte(text[end]))
        ++end;
    return text.substr(at, end - at);
}

double DoubleOf(std::string_view number)
{
    double value = 0.0;
    // from_chars leaves value untouched when the number is out of range, so without the step below
    // a tiny number would stay at the initial 0.0.
    const auto read = std::from_chars(number.data(), number.data() + number.size(), value);
    if (read.ec == std::errc::result_out_of_range)  // too small for a double: what strtod makes of it
        value = std::strtod(std::string(number).c_str(), nullptr);
    return value;
}

// The integer a number stands for, as a document reads it: one written without a fraction or an
// exponent is an integer where 64 bits hold it, signed or not; any other number is a double, which counts only as a whole number that it holds
// exactly. Nullopt for a number that is no such integer.
std::optional<std::int64_t> IntegerOf(std::string_view number)
{
    const auto whole = [&](auto& value) {
        const auto read = std::from_chars(number.data(), number.data() + number.size(), value);
        // The number must be used up to its last byte, as from_chars also succeeds on a mere
        // leading part.
        return read.ec == std::errc() && read.ptr == number.data() + number.size();
    };
    if (number.find_first_of(".eE") == std::string_view::npos) {
        std::int64_t integer = 0;
        if (whole(integer))
            return integer;
        std::uint64_t natural = 0;
        // Reached when the signed read failed. 9223372036854775808 is one too large for int64,
        // fits 64 unsigned bits and gives nullopt here.
        if (number.front() != '-' && whole(natural)) {
            if (!std::in_range<std::int64_t>(natural))
                return std::nullopt;
            return static_cast<std::int64_t>(natural);
        }
    }
    constexpr double kExactLimit = 9007199254740992.0;  // 2^53
    const double value = DoubleOf(number);
    // Up to 2^53 a double holds each whole number, beyond it not all of them. So 1.5e1 gives 15,
    // while 2.5 fails the trunc test and 1e16 the limit.
    if (!std::isfinite(value) || std::trunc(value) != value || std::fabs(value) > kExactLimit)
        return std::nullopt;
    return static_cast<std::int64_t>(value);
}

// The text after a value that is not shown: compact, cut to a readable length.
std::string CutText(std::string_view text)
{
    constexpr std::size_t kShown = 60;
    std::string shown;
    for (const char c : text.substr(0, 4 * kShown)) {
        if (c != ' ' && c != '\n' && c != '\r' && c != '\t')
            shown += c;
    }
    return shown.substr(0, kShown) + "...";
}

std::unique_ptr<char[]> CopyOf(std::string_view text)
{
    // Left uninitialized, since memcpy fills all of it at once.
    auto bytes = std::make_unique_for_overwrite<char[]>(text.size());
    std::memcpy(bytes.get(), text.data(), text.size());
    return bytes;
}

}  // namespace

JsonText::JsonText(std::string_view text) : JsonText(CopyOf(text), text.size())
{
}

JsonText::JsonText(std::unique_ptr<char[]> bytes, std::size_t size)
    : bytes_(std::move(bytes)), text_(bytes_.get(), size)
{
    // A constructor that throws leaves no object, so the methods can count on checked text and
    // need no bounds tests of their own.
    if (!IsStrictJson(text_, static_cast<std::size_t>(kJsonDepthLimit))) {
        // The document reader says where and why; it refuses what the check refuses.
        ParseJson(std::string(text_));
        throw JsonValueError("", "", "not JSON");
    }
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    root_ = SkipSpace(text_, text_.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0);
}

JsonText JsonText::FromFile(const std::filesystem::path& file, std::uintmax_t sizeLimit)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        throw RefusedFile(file, "not a regular file that can be read");
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error)
        throw RefusedFile(file, "cannot be opened");
    if (size > sizeLimit)
        throw RefusedFile(file, "larger than " + std::to_string(sizeLimit) + " bytes");
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw RefusedFile(file, "cannot be opened");
    // Read into bytes that are not cleared first, as a project file can take a good part of the memory.
    auto bytes = std::make_unique_for_overwrite<char[]>(static_cast<std::size_t>(size));
    // Catches a file whose size no longer fits the one measured: if it shrank the read comes up
    // short and fails, if it grew peek still finds a byte.
    if (!in.read(bytes.get(), static_cast<std::streamsize>(size)) || in.peek() != std::ifstream::traits_type::eof())
        throw RefusedFile(file, "changed while it was read");
    return JsonText(std::move(bytes), static_cast<std::size_t>(size));
}

JsonTextField JsonText::Root() const { return JsonTextField(*this, root_); }

// Expects `at` on the key's opening quote and moves it to the member's value. For "id" : 7 from
// offset 0 the key ends at 4, the view takes the 2 bytes from 1 on, the colon is at 5 and `at`
// becomes 7.
std::string_view JsonText::KeyAt(std::size_t& at) const
{
    const std::size_t end = SkipValue(text_, at);
    const std::string_view quoted = text_.substr(at + 1, end - at - 2);
    at = SkipSpace(text_, SkipSpace(text_, end) + 1);
    if (quoted.find('\\') == std::string_view::npos)
        return quoted;
    // The view returned points into the stored string, so escapedKeys_ has to keep its strings in
    // place as it grows. Keys without escapes are viewed in the text itself and cost no copy.
    AppendUnescaped(quoted, escapedKeys_.emplace_back());
    return escapedKeys_.back();
}

// Gives the members of the object whose brace is at start, from the cache where it is there. The
// reference is good only until its slot is filled again, which happens after as many new objects
// as there are slots; the keys and offsets copied from it stay valid.
const std::vector<JsonText::Member>& JsonText::MembersOf(std::size_t start) const
{
    for (const IndexedObject& object : indexed_) {
        if (object.start == start)
            return object.members;
    }
    // Slots are refilled in turn, the one filled longest ago first, however recently it was used.
    IndexedObject& object = indexed_[nextIndexed_];
    nextIndexed_ = (nextIndexed_ + 1) % std::size(indexed_);
    object.start = start;
    object.members.clear();
    std::size_t at = SkipSpace(text_, start + 1);
    while (text_[at] != '}') {
        const std::string_view key = KeyAt(at);
        object.members.push_back({key, at});
        at = SkipSpace(text_, SkipValue(text_, at));
        // A missing comma means the closing brace is next, as the text is checked, and the loop
        // then ends.
        if (text_[at] == ',')
            at = SkipSpace(text_, at + 1);
    }
    // Of two members with one key the last counts, as in a document.
    for (std::size_t i = 0; i < object.members.size(); ++i) {
        const std::string_view key = object.members[i].key;
        if (std::any_of(object.members.begin() + static_cast<std::ptrdiff_t>(i) + 1, object.members.end(),
                        [&](const Member& later) { return later.key == key; }))
            object.members[i].value = kNone;
    }
    std::erase_if(object.members, [](const Member& member) { return member.value == kNone; });
    return object.members;
}

// Expects start on an opening bracket. Only the offsets of the elements are collected; their
// contents are stepped over and not read.
std::vector<JsonTextField> JsonText::ValuesOf(std::size_t start) const
{
    constexpr std::size_t kUsualLength = 8;
    std::vector<JsonTextField> values;
    values.reserve(kUsualLength);
    std::size_t at = SkipSpace(text_, start + 1);
    while (text_[at] != ']') {
        values.push_back(JsonTextField(*this, at));
        at = SkipSpace(text_, SkipValue(text_, at));
        if (text_[at] == ',')
            at = SkipSpace(text_, at + 1);
    }
    return values;
}

// Walks from the root to the value, stepping over the containers that do not hold it.
std::string JsonText::PathTo(std::size_t offset) const
{
    struct Level {
        bool isArray = false;
        std::size_t index = 0;
        std::string_view key;
    };
    std::vector<Level> levels;
    std::size_t at = root_;
    while (at != offset) {
        const char lead = text_[at];
        const std::size_t end = SkipValue(text_, at);
        // The walk has not passed the offset yet, so lying before the end of this container means
        // lying inside it.
        const bool holdsIt = (lead == '{' || lead == '[') && offset < end;
        if (holdsIt) {
            levels.push_back({lead == '[', 0, {}});
            at = SkipSpace(text_, at + 1);
            if (lead == '{')
                levels.back().key = KeyAt(at);
            continue;
        }
        at = SkipSpace(text_, end);
        while (text_[at] != ',') {  // the end of a container; a value's path is always found
            levels.pop_back();
            at = SkipSpace(text_, at + 1);
        }
        at = SkipSpace(text_, at + 1);
        if (levels.back().isArray)
            ++levels.back().index;
        else
            levels.back().key = KeyAt(at);
    }
    std::string path;
    for (const Level& level : levels)
        path = level.isArray ? JsonField::Index(path, level.index) : JsonField::Member(path, level.key);
    return path;
}

// Shown as the document reader shows it; a very large value is only cut.
std::string JsonText::ShownAt(std::size_t offset) const
{
    constexpr std::size_t kParsedLimit = 1 << 20;
    const std::string_view value = text_.substr(offset, SkipValue(text_, offset) - offset);
    // Parsing builds a whole document for the sake of at most 60 shown bytes, so values above 1
    // MiB skip it.
    return value.size() > kParsedLimit ? CutText(value) : ShownValue(nlohmann::json::parse(value));
}

// In checked text the first byte alone tells the kind of a value.
bool JsonTextField::IsNumber() const { return Lead() == '-' || (Lead() >= '0' && Lead() <= '9'); }

// The object test comes first because Find throws on anything else, whereas this method just
// answers false.
bool JsonTextField::Has(std::string_view key) const { return IsObject() && Find(key).has_value(); }

JsonTextField JsonTextField::At(std::string_view key) const
{
    if (auto member = Find(key))
        return *member;
    // The path is that of the absent member, not of the object, so the message names the key that
    // was looked for.
    throw JsonValueError(JsonField::Member(Path(), key), "", "missing");
}

std::optional<JsonTextField> JsonTextField::Find(std::string_view key) const
{
    if (!IsObject())
        Refuse("not an object");
    for (const JsonText::Member& member : text_->MembersOf(at_)) {
        // The field is made from the offset, so it stays valid when the cache slot is filled with
        // another object.
        if (member.key == key)
            return JsonTextField(*text_, member.value);
    }
    return std::nullopt;
}

std::vector<JsonTextField> JsonTextField::Elements(std::optional<std::size_t> count) const
{
    // An exact count is a range with equal ends; without one no length can be refused.
    if (count)
        return Elements(*count, *count);
    return Elements(0, std::numeric_limits<std::size_t>::max());
}

std::vector<JsonTextField> JsonTextField::Elements(std::size_t least, std::size_t most) const
{
    if (!IsArray())
        Refuse("not an array");
    std::vector<JsonTextField> values = text_->ValuesOf(at_);
    if (values.size() < least || values.size() > most)
        Refuse(least == most ? "not an array of " + std::to_string(least) + " values"
                             : "not an array of " + std::to_string(least) + " to " + std::to_string(most) + " values");
    return values;
}

std::vector<std::pair<std::string_view, JsonTextField>> JsonTextField::Members() const
{
    if (!IsObject())
        Refuse("not an object");
    // Copied out of the cache, so a caller can look into nested objects while going through the
    // list without having it overwritten.
    std::vector<std::pair<std::string_view, JsonTextField>> members;
    for (const JsonText::Member& member : text_->MembersOf(at_))
        members.emplace_back(member.key, JsonTextField(*text_, member.value));
    return members;
}

void JsonTextField::RefuseUnknownMembers(std::span<const std::string_view> known) const
{
    if (!IsObject())
        Refuse("not an object");
    for (const JsonText::Member& member : text_->MembersOf(at_)) {
        // Thrown directly instead of through Refuse, so that path and value are those of the
        // unknown member and not of the whole object.
        if (std::find(known.begin(), known.end(), member.key) == known.end())
            throw JsonValueError(JsonField::Member(Path(), member.key), text_->ShownAt(member.value),
                                 "not a field of this object");
    }
}

std::int64_t JsonTextField::IntegerWithin(std::int64_t min, std::int64_t max) const
{
    // Refuse throws, and the code below depends on it: the optional is read at the end without
    // another test.
    const auto refuse = [&] { Refuse("not an integer from " + std::to_string(min) + " to " + std::to_string(max)); };
    if (!IsNumber())
        refuse();
    const std::optional<std::int64_t> integer = IntegerOf(NumberAt(text_->text_, at_));
    // Both bounds are included. With 0 to 10 the number 3.0 is taken as 3, while 2.5 and 11 are
    // refused.
    if (!integer || *integer < min || *integer > max)
        refuse();
    return *integer;
}

double JsonTextField::Number() const
{
    if (!IsNumber())
        Refuse("not a number");
    return DoubleOf(NumberAt(text_->text_, at_));
}

// Appends an array of equally long number rows to values, row after row: [[1,2],[3,4]] adds 1, 2,
// 3, 4 and gives 2 rows and 2 columns, and a flat [1,2,3] counts as 1 row of 3. Any other shape,
// an empty array included, returns false instead of throwing; values then has its former length,
// and rows and columns are untouched.
bool JsonTextField::NumberRows(std::vector<double>& values, std::size_t& rows, std::size_t& columns) const
{
    const std::string_view text = text_->text_;
    const std::size_t kept = values.size();
    const auto refused = [&] {
        values.resize(kept);
        return false;
    };
    // The numbers of one flat array from its opening bracket; `at` ends past its closing one.
    const auto row = [&](std::size_t& at) {
        std::size_t count = 0;
        at = SkipSpace(text, at + 1);
        while (text[at] != ']') {
            if (text[at] != '-' && (text[at] < '0' || text[at] > '9'))
                return std::optional<std::size_t>();
            const std::string_view number = NumberAt(text, at);
            values.push_back(DoubleOf(number));
            ++count;
            at = SkipSpace(text, at + number.size());
            if (text[at] == ',')
                at = SkipSpace(text, at + 1);
        }
        ++at;
        return std::optional<std::size_t>(count);
    };
    std::size_t at = SkipSpace(text, at_ + 1);
    // IsArray must be tested first: where the value is a single-digit root number, `at` may
    // already be the end of the text.
    if (!IsArray() || text[at] == ']')
        return false;
    if (text[at] != '[') {
        // Goes back to the opening bracket, where row expects to start.
        at = at_;
        const std::optional<std::size_t> flat = row(at);
        if (!flat)
            return refused();
        rows = 1;
        columns = *flat;
        return true;
    }
    std::size_t count = 0;
    std::optional<std::size_t> width;
    while (text[at] != ']') {
        if (text[at] != '[')
            return refused();
        const std::optional<std::size_t> cells = row(at);
        // The first row sets the width, so [[1,2],[3]] is refused at its second row and the
        // numbers already added are taken back.
        if (!cells || (width && *cells != *width))
            return refused();
        width = cells;
        ++count;
        at = SkipSpace(text, at);
        if (text[at] == ',')
            at = SkipSpace(text, at + 1);
    }
    rows = count;
    // Always set here, as the test for an opening bracket before the loop ensures at least one
    // row.
    columns = *width;
    return true;
}

bool JsonTextField::Boolean() const
{
    if (Lead() != 't' && Lead() != 'f')
        Refuse("not true or false");
    return Lead() == 't';
}

std::string JsonTextField::Text() const
{
    std::string scratch;
    const std::string_view text = TextView(scratch);
    // TextView returns either a view of the document's bytes or one of scratch. Equal data
    // pointers mean scratch holds the result, which can then be moved out instead of copied.
    return text.data() == scratch.data() ? std::move(scratch) : std::string(text);
}

// The view points into the document where the text has no escapes, and scratch is then left as it
// was; otherwise it points into scratch and lasts only until that changes or is destroyed.
std::string_view JsonTextField::TextView(std::string& scratch) const
{
    if (!IsText())
        Refuse("not a text");
    const std::string_view whole = text_->text_;
    const std::string_view quoted = whole.substr(at_ + 1, SkipValue(whole, at_) - at_ - 2);
    if (quoted.find('\\') == std::string_view::npos)
        return quoted;
    scratch.clear();
    AppendUnescaped(quoted, scratch);
    return scratch;
}

// The fallback stands in for a missing member only; a member of another kind, null included, is
// refused by Number. BooleanOr and TextOr keep the same rule.
double JsonTextField::NumberOr(std::string_view key, double fallback) const
{
    const auto member = Find(key);
    return member ? member->Number() : fallback;
}

bool JsonTextField::BooleanOr(std::string_view key, bool fallback) const
{
    const auto member = Find(key);
    return member ? member->Boolean() : fallback;
}

std::string JsonTextField::TextOr(std::string_view key, std::string fallback) const
{
    const auto member = Find(key);
    return member ? member->Text() : std::move(fallback);
}

// Does not return, and the typed readers rely on that after each failed test of the value's kind.
void JsonTextField::Refuse(const std::string& reason) const
{
    throw JsonValueError(Path(), text_->ShownAt(at_), reason);
}

}  // namespace Model
