/*
 * Converts between the project's parameter lists and the record handles of the API.
 * NewParameterHandle writes one record per parameter, with each array in a handle of its own;
 * ReadParameterHandle goes the other way, letting the form of the existing parameter decide how a
 * record is read. DisposeParameterHandle frees the records together with their arrays, also when
 * filling stops halfway. The inline text functions share one cutting rule, so a text compared
 * through AsInlineText equals what a record would give back.
 */
#include "ParameterRecords.hpp"

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "GS/Memory.hpp"

namespace Host {
namespace {

constexpr Int32 kRecordSize = static_cast<Int32>(sizeof(API_AddParType));
// One unit is kept back for the terminating zero.
constexpr std::size_t kInlineUnits = API_UAddParStrLen - 1;

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }

// The count comes from the handle's size alone; bytes after the last whole record are ignored.
std::size_t RecordCount(API_AddParType* const* handle)
{
    return handle == nullptr
               ? 0
               : static_cast<std::size_t>(BMGetHandleSize(reinterpret_cast<GSConstHandle>(handle)) / kRecordSize);
}

// rows × columns when both are not negative and the product stays in range.
std::optional<std::size_t> CellCount(Int32 rows, Int32 columns)
{
    if (rows < 0 || columns < 0)
        return std::nullopt;
    // Multiplied in 64 bits, since 65536 × 65536 would wrap to 0 in 32 bits and pass for an empty
    // array; here it is 4294967296, above the Int32 limit, and is refused.
    const auto cells = static_cast<std::uint64_t>(rows) * static_cast<std::uint64_t>(columns);
    if (cells > static_cast<std::uint64_t>(std::numeric_limits<Int32>::max()))
        return std::nullopt;
    return static_cast<std::size_t>(cells);
}

GSHandle NumbersHandle(const Model::NumberArray& array)
{
    const auto bytes = static_cast<Int32>(array.values.size() * sizeof(double));
    GSHandle handle = BMAllocateHandle(bytes, 0, 0);
    if (handle != nullptr && bytes > 0)
        std::memcpy(*handle, array.values.data(), static_cast<std::size_t>(bytes));
    return handle;
}

// Joins the texts with a zero after each, the last included: "ab" and "" become a, b, 0, 0, which
// is 8 bytes. TextsOf relies on those zeros to find where each text ends.
GSHandle TextsHandle(const Model::TextArray& array)
{
    std::u16string joined;
    for (const std::u16string& text : array.values) {
        joined += text;
        joined += u'\0';
    }
    const auto bytes = static_cast<Int32>(joined.size() * sizeof(char16_t));
    GSHandle handle = BMAllocateHandle(bytes, 0, 0);
    if (handle != nullptr && bytes > 0)
        std::memcpy(*handle, joined.data(), static_cast<std::size_t>(bytes));
    return handle;
}

// Fills a record with a value; false when memory runs out.
bool FillRecord(API_AddParType& record, const Model::Parameter& parameter)
{
    // At most one byte less than the field is copied, so a long name is cut and still ends in the
    // zero the fresh block came with.
    std::strncpy(record.name, parameter.name.c_str(), sizeof record.name - 1);
    if (const auto* number = std::get_if<double>(&parameter.value)) {
        record.value.real = *number;
        return true;
    }
    if (const auto* text = std::get_if<std::u16string>(&parameter.value)) {
        SetInlineText(record.value.uStr, *text);
        return true;
    }
    if (const auto* numbers = std::get_if<Model::NumberArray>(&parameter.value)) {
        record.dim1 = numbers->rows;
        record.dim2 = numbers->columns;
        record.value.array = NumbersHandle(*numbers);
        return record.value.array != nullptr;
    }
    // The only form left, so std::get cannot throw here.
    const auto& texts = std::get<Model::TextArray>(parameter.value);
    record.dim1 = texts.rows;
    record.dim2 = texts.columns;
    record.value.array = TextsHandle(texts);
    return record.value.array != nullptr;
}

std::optional<Model::NumberArray> NumbersOf(const API_AddParType& record)
{
    const auto cells = CellCount(record.dim1, record.dim2);
    // A handle larger than the dimensions need is accepted and its surplus ignored; only a smaller
    // one is refused, as the copy would read past its end.
    if (!cells || record.value.array == nullptr ||
        static_cast<std::size_t>(BMGetHandleSize(record.value.array)) < *cells * sizeof(double))
        return std::nullopt;
    Model::NumberArray array{record.dim1, record.dim2, std::vector<double>(*cells)};
    if (*cells > 0)
        std::memcpy(array.values.data(), *record.value.array, *cells * sizeof(double));
    return array;
}

// Splits the block at its zeros until rows × columns texts are read. Units after the last one
// needed are ignored. A block with too few zeros gives nothing, so dimensions that claim too much
// end the loop at the first missing zero.
std::optional<Model::TextArray> TextsOf(const API_AddParType& record)
{
    const auto cells = CellCount(record.dim1, record.dim2);
    if (!cells || record.value.array == nullptr)
        return std::nullopt;
    const auto units = static_cast<std::size_t>(BMGetHandleSize(record.value.array)) / sizeof(char16_t);
    std::u16string all(units, u'\0');
    if (units > 0)
        std::memcpy(all.data(), *record.value.array, units * sizeof(char16_t));
    Model::TextArray array{record.dim1, record.dim2, {}};
    std::size_t position = 0;
    while (array.values.size() < *cells) {
        const std::size_t end = all.find(u'\0', position);
        if (end == std::u16string::npos)
            return std::nullopt;
        array.values.push_back(all.substr(position, end - position));
        position = end + 1;
    }
    return array;
}

// The record's value in the form of the parameter's value; none when it does not fit that form.
std::optional<Model::ParameterValue> ValueInFormOf(const API_AddParType& record, const Model::ParameterValue& form)
{
    // The parameter's present value picks which member of the record is read; the record itself is
    // not asked for its kind.
    if (std::holds_alternative<double>(form))
        return record.value.real;
    if (std::holds_alternative<std::u16string>(form))
        return InlineText(record.value.uStr);
    if (std::holds_alternative<Model::NumberArray>(form))
        return NumbersOf(record);
    return TextsOf(record);
}

std::string_view NameOf(const API_AddParType& record)
{
    // A name that fills its whole field has no zero, so the search is bounded by the field. The
    // view points into the record and lasts no longer than the handle.
    const char* nameEnd = std::find(std::begin(record.name), std::end(record.name), '\0');
    return std::string_view(record.name, static_cast<std::size_t>(nameEnd - record.name));
}

// The first record of each name in the handle.
std::unordered_map<std::string_view, const API_AddParType*> RecordsByName(API_AddParType* const* handle)
{
    const std::size_t count = RecordCount(handle);
    std::unordered_map<std::string_view, const API_AddParType*> records;
    records.reserve(count);
    // emplace leaves an existing key alone, which is what makes the first of several records with
    // one name win.
    for (std::size_t i = 0; i < count; ++i)
        records.emplace(NameOf((*handle)[i]), &(*handle)[i]);
    return records;
}

// The units of the text an inline text takes: 255 at most, never half a surrogate pair.
std::u16string_view InlineCut(std::u16string_view text)
{
    std::size_t length = std::min(text.size(), kInlineUnits);
    // A text of 300 units whose 255th is a high surrogate is cut to 254, as its other half would
    // be lost. A text that fits whole is left alone, whatever its last unit.
    if (length < text.size() && length > 0 && IsHighSurrogate(text[length - 1]))
        --length;
    return text.substr(0, length);
}

}  // namespace

std::u16string InlineText(const char16_t (&source)[API_UAddParStrLen])
{
    // The search stops before the array's last unit, so that unit is never part of the result.
    const auto end = std::find(source, source + kInlineUnits, u'\0');
    return std::u16string(source, end);
}

void SetInlineText(char16_t (&target)[API_UAddParStrLen], const std::u16string& text)
{
    const std::u16string_view cut = InlineCut(text);
    // Clearing the whole array first removes leftovers of a longer text and provides the
    // terminating zero, which the cut text never reaches.
    std::fill(std::begin(target), std::end(target), u'\0');
    std::copy(cut.begin(), cut.end(), target);
}

// Gives a view into the caller's text without copying, so the result is valid only as long as that
// text. "ab", a zero and "cd" give "ab".
std::u16string_view AsInlineText(std::u16string_view text)
{
    const std::u16string_view cut = InlineCut(text);
    return cut.substr(0, cut.find(u'\0'));
}

API_AddParType** NewParameterHandle(const Model::ParameterList& parameters)
{
    const auto bytes = static_cast<Int32>(parameters.size()) * kRecordSize;
    auto** handle = reinterpret_cast<API_AddParType**>(BMAllocateHandle(bytes, 0, 0));
    if (handle == nullptr)
        return nullptr;
    // The block comes zeroed, which is every record's empty state.
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        // Array handles made for earlier records would leak if only the block were given up, so
        // the whole handle is disposed of.
        if (!FillRecord((*handle)[i], parameters[i])) {
            DisposeParameterHandle(&handle);
            return nullptr;
        }
    }
    return handle;
}

void DisposeParameterHandle(API_AddParType*** handle)
{
    if (handle == nullptr || *handle == nullptr)
        return;
    // The arrays go first, because their handles can be reached only through the records. The
    // caller's pointer ends as null, so a second call returns at once.
    const std::size_t count = RecordCount(*handle);
    for (std::size_t i = 0; i < count; ++i)
        BMKillHandle(&(**handle)[i].value.array);
    GSHandle records = reinterpret_cast<GSHandle>(*handle);
    BMKillHandle(&records);
    *handle = nullptr;
}

bool ReadParameterHandle(API_AddParType* const* handle, Model::ParameterList& parameters)
{
    // A handle usually holds the list's records in the list's order. While every record so far had
    // its parameter's name, the next one is the first of its name (the list's names are distinct);
    // from the first that does not, records are looked up by name.
    const std::size_t count = RecordCount(handle);
    std::optional<std::unordered_map<std::string_view, const API_AddParType*>> byName;
    // Values wait here until all are checked, so a refusal changes nothing. The pointers hold
    // because the list itself is not resized.
    std::vector<std::pair<Model::Parameter*, Model::ParameterValue>> taken;
    taken.reserve(parameters.size());
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        Model::Parameter& parameter = parameters[i];
        // With parameters A, B, C and records A, C, the first is taken by position; at B the names
        // differ and the map is built. B is not found and stays as it was, and C is found through
        // the map.
        if (!byName && (i >= count || NameOf((*handle)[i]) != parameter.name))
            byName = RecordsByName(handle);
        const API_AddParType* record = &(*handle)[i];
        if (byName) {
            const auto found = byName->find(parameter.name);
            if (found == byName->end())
                continue;
            record = found->second;
        }
        if (auto value = ValueInFormOf(*record, parameter.value))
            taken.emplace_back(&parameter, std::move(*value));
    }
    if (!std::all_of(taken.begin(), taken.end(),
                     [](const auto& value) { return Model::HoldsFiniteNumbers(value.second); }))
        return false;
    for (auto& [parameter, value] : taken)
        parameter->value = std::move(value);
    return true;
}

}  // namespace Host
