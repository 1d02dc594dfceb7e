/*
 * Converts between raw host parameter records and C++ values. Array reads check the dimensions
 * against the handle and then copy the contents out, so results do not depend on the handle's
 * lifetime. Array writes check the count, resize the record's own handle and only then set
 * dimensions and contents. Text is UTF-16 in the record and 8-bit in the add-on, converted on the
 * way in and out. Spans and pointers from Records and Find refer to the list itself and must not
 * outlive it.
 */
#include "frame/Parameters.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "CH/CharConversion.hpp"
#include "GS/Memory.hpp"
#include "frame/HandleContents.hpp"

namespace Parameters {
namespace {

constexpr double kTrueAbove = 1e-5;
constexpr double kShowSectionAbove = 0.1;
constexpr double kPlacedManuallyTolerance = 0.1;
constexpr double kCodeTolerance = 0.1;
// One unit of the field stays reserved for the zero; inline reading and writing both keep to this
// bound.
constexpr std::size_t kInlineUnits = API_UAddParStrLen - 1;

// Tells the first half of a surrogate pair, which WriteText must not leave behind without its
// second half.
bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }

// Nothing when a character has no form in the code page.
std::optional<std::string> ToEightBit(const char16_t* text, std::size_t length)
{
    char buffer[kTextBufferSize];
    // The length is clamped before the cast, since a larger size would turn into a wrong or
    // negative Int32.
    if (CHUnicode2ANSI(text, static_cast<Int32>(std::min<std::size_t>(length, std::numeric_limits<Int32>::max())),
                       buffer, static_cast<Int32>(sizeof buffer), CC_Default) < 0)
        return std::nullopt;
    return std::string(buffer);
}

std::u16string ToUtf16(std::string_view text)
{
    char16_t buffer[kTextBufferSize];
    // The view need not end in a zero, so its length is passed, and the returned unit count sets
    // the length of the result.
    const Int32 units = CHANSI2Unicode(
        text.data(), static_cast<Int32>(std::min<std::size_t>(text.size(), std::numeric_limits<Int32>::max())), buffer,
        static_cast<Int32>(kTextBufferSize), CC_Default);
    return std::u16string(buffer, static_cast<std::size_t>(units));
}

// rows × columns, when neither is negative and the product fits an Int32.
std::optional<std::size_t> CellCount(Int32 rows, Int32 columns)
{
    if (rows < 0 || columns < 0)
        return std::nullopt;
    // Multiplied in 64 bits: 65536 × 65536 would wrap to 0 in 32 bits and pass the check below.
    const std::uint64_t cells = static_cast<std::uint64_t>(rows) * static_cast<std::uint64_t>(columns);
    if (cells > static_cast<std::uint64_t>(std::numeric_limits<Int32>::max()))
        return std::nullopt;
    return static_cast<std::size_t>(cells);
}

// The whole handle as UTF-16 units: the texts of a text array, each behind a terminating zero.
std::u16string UnitsOf(GSConstHandle handle)
{
    // The division drops an odd last byte: 7 bytes give 3 units.
    std::u16string units(HandleBytes(handle) / sizeof(char16_t), u'\0');
    if (!units.empty())
        std::memcpy(units.data(), *handle, units.size() * sizeof(char16_t));
    return units;
}

// Resizes (or first allocates) the record's array handle; the record keeps its old handle on failure.
GSErrCode ResizeArray(API_AddParType& record, std::size_t bytes)
{
    // The host's allocator takes an Int32 size, so anything larger is refused before the cast.
    if (bytes > static_cast<std::size_t>(std::numeric_limits<Int32>::max()))
        return APIERR_BADPARS;
    const auto size = static_cast<Int32>(bytes);
    GSHandle resized =
        record.value.array == nullptr ? BMAllocateHandle(size, 0, 0) : BMReallocHandle(record.value.array, size, 0, 0);
    // The result goes into the record only once it is known not to be null; storing it earlier
    // would lose the old handle.
    if (resized == nullptr)
        return APIERR_GENERAL;
    record.value.array = resized;
    return NoError;
}

// Puts the bytes into the record's array handle as a rows × columns array.
GSErrCode StoreArray(API_AddParType& record, Int32 rows, Int32 columns, const void* bytes, std::size_t size)
{
    // Resizing comes first: dimensions set before a failed resize would describe cells the handle
    // does not hold.
    if (const GSErrCode error = ResizeArray(record, size))
        return error;
    record.dim1 = rows;
    record.dim2 = columns;
    // An empty array may come with a null pointer, which memcpy does not accept even for zero
    // bytes.
    if (size > 0)
        std::memcpy(*record.value.array, bytes, size);
    return NoError;
}

// Row and column are checked separately, because in a three-column array column 3 of row 0 would
// otherwise give index 3, the first cell of row 1. The last test covers values holding fewer
// entries than the dimensions claim.
template <class Cell>
const Cell* CellAt(const std::vector<Cell>& values, Int32 rows, Int32 columns, Int32 row, Int32 column)
{
    if (row < 0 || column < 0 || row >= rows || column >= columns)
        return nullptr;
    const std::size_t index =
        static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(column);
    return index < values.size() ? &values[index] : nullptr;
}

}  // namespace

std::span<API_AddParType> Records(API_AddParType** list) { return HandleSpan(list); }

bool HasName(const API_AddParType& record, std::string_view name)
{
    // The record's name ends at its first zero or at the end of its field: it is this name when it
    // begins with it and ends right after it. Most records of a list differ from the name in length,
    // which the end shows before the characters are compared.
    constexpr std::size_t kField = sizeof record.name;
    // A name that fills the field has no zero behind it, and looking for one would read past the
    // field. Searching for "ironID" in a record called "ironPos" finds 's' at index 6 and stops
    // there.
    if (name.size() > kField || (name.size() < kField && record.name[name.size()] != '\0'))
        return false;
    return std::memcmp(record.name, name.data(), name.size()) == 0;
}

API_AddParType* Find(API_AddParType** list, std::string_view name)
{
    for (API_AddParType& record : Records(list)) {
        if (HasName(record, name))
            return &record;
    }
    return nullptr;
}

double ReadNumber(const API_AddParType& record) { return record.value.real; }
void WriteNumber(API_AddParType& record, double value) { record.value.real = value; }
void WriteBoolean(API_AddParType& record, bool value) { record.value.real = value ? 1.0 : 0.0; }

bool IsTrue(double value) { return value > kTrueAbove; }
bool IsShowSectionOn(double value) { return value > kShowSectionAbove; }
bool IsPlacedManually(double value) { return std::fabs(value - 1.0) <= kPlacedManuallyTolerance; }
bool IsCode(double value, Int32 code) { return std::fabs(value - code) <= kCodeTolerance; }

Int32 ToCount(double value)
{
    // The range is settled before the cast, because converting NaN or a double outside Int32 is
    // undefined. 3.9 gives 3 and -0.5 gives 0.
    if (std::isnan(value) || value < 0.0)
        return 0;
    if (value >= static_cast<double>(std::numeric_limits<Int32>::max()))
        return std::numeric_limits<Int32>::max();
    return static_cast<Int32>(value);
}

std::optional<Int32> ToVersion(double value)
{
    // ToCount would turn NaN into 0, which could not be told from a stored 0.
    if (std::isnan(value))
        return std::nullopt;
    return ToCount(value);
}

std::optional<std::string> ReadText(const API_AddParType& record)
{
    const char16_t* text = record.value.uStr;
    // Without a zero inside the bound, find returns the bound itself and the text takes all units
    // up to it.
    return ToEightBit(text, static_cast<std::size_t>(std::find(text, text + kInlineUnits, u'\0') - text));
}

std::optional<std::string> ReadText(const GS::UniString& text) { return ToEightBit(text.ToUStr(), text.GetLength()); }

void WriteText(API_AddParType& record, std::string_view text)
{
    const std::u16string converted = ToUtf16(text);
    std::size_t length = std::min(converted.size(), kInlineUnits);
    // Only a cut can part a pair. With a pair at indexes 254 and 255, the bound of 255 units keeps
    // just the first half, so 254 units are stored.
    if (length < converted.size() && length > 0 && IsHighSurrogate(converted[length - 1]))
        --length;
    // Clearing the whole field supplies the terminating zero and removes the rest of a longer
    // earlier text.
    std::fill(std::begin(record.value.uStr), std::end(record.value.uStr), u'\0');
    std::copy_n(converted.begin(), length, record.value.uStr);
}

double NumberArray::At(Int32 row, Int32 column) const
{
    const double* cell = CellAt(values, rows, columns, row, column);
    return cell == nullptr ? 0.0 : *cell;
}

std::string TextArray::At(Int32 row, Int32 column) const
{
    const std::string* cell = CellAt(values, rows, columns, row, column);
    return cell == nullptr ? std::string() : *cell;
}

std::optional<NumberArray> ReadNumbers(const API_AddParType& record)
{
    const auto cells = CellCount(record.dim1, record.dim2);
    // A 2 × 3 array needs six doubles, so a handle of 40 bytes, which holds five, is refused. A
    // larger handle is accepted and its surplus ignored.
    if (!cells || record.value.array == nullptr || *cells > HandleBytes(record.value.array) / sizeof(double))
        return std::nullopt;
    NumberArray array{record.dim1, record.dim2, std::vector<double>(*cells)};
    if (*cells > 0)
        std::memcpy(array.values.data(), *record.value.array, *cells * sizeof(double));
    return array;
}

std::optional<TextArray> ReadTexts(const API_AddParType& record)
{
    const auto cells = CellCount(record.dim1, record.dim2);
    if (!cells || record.value.array == nullptr)
        return std::nullopt;
    const std::u16string all = UnitsOf(record.value.array);
    const std::size_t units = all.size();
    if (*cells > units)
        return std::nullopt;  // every string needs at least its terminating zero
    TextArray array{record.dim1, record.dim2, {}};
    // The check above bounds this reservation by the handle's size, whatever the dimensions claim.
    array.values.reserve(*cells);
    std::size_t position = 0;
    while (array.values.size() < *cells) {
        // A missing zero gives npos, which min turns into the handle's end. For three cells, the
        // units a, 0, 0, b, 0 give "a", an empty text and "b".
        const std::size_t end = std::min(all.find(u'\0', position), units);
        std::optional<std::string> text = position < end ? ToEightBit(all.data() + position, end - position)
                                                         : std::optional<std::string>(std::string());
        if (!text)
            return std::nullopt;
        array.values.push_back(std::move(*text));
        // Held at the handle's end, the position makes each remaining cell come out empty.
        position = std::min(end + 1, units);
    }
    return array;
}

std::optional<std::vector<std::u16string>> ReadUnicodeTexts(const API_AddParType& record)
{
    const auto cells = CellCount(record.dim1, record.dim2);
    if (!cells || record.value.array == nullptr)
        return std::nullopt;
    const std::u16string all = UnitsOf(record.value.array);
    const std::size_t units = all.size();
    std::vector<std::u16string> texts;
    std::size_t position = 0;
    // Unlike ReadTexts, this does not pad: a 1 × 4 array whose handle holds two strings gives two
    // entries, so callers must check the size before indexing.
    while (texts.size() < *cells && position < units) {
        const std::size_t end = std::min(all.find(u'\0', position), units);
        texts.emplace_back(all.substr(position, end - position));
        position = end + 1;
    }
    return texts;
}

bool FitsNumberArray(Int32 rows, Int32 columns)
{
    const auto cells = CellCount(rows, columns);
    // Dividing the byte limit by the size of a double gives at most 268435455 cells.
    return cells && *cells <= static_cast<std::size_t>(std::numeric_limits<Int32>::max()) / sizeof(double);
}

GSErrCode WriteNumbers(API_AddParType& record, Int32 rows, Int32 columns, std::span<const double> values)
{
    const auto cells = CellCount(rows, columns);
    // A mismatch is refused before the record is touched; 0 × 3 with no values passes as an empty
    // array.
    if (!cells || *cells != values.size())
        return APIERR_BADPARS;
    return StoreArray(record, rows, columns, values.data(), values.size() * sizeof(double));
}

GSErrCode WriteTexts(API_AddParType& record, Int32 rows, Int32 columns, std::span<const std::string> values)
{
    const auto cells = CellCount(rows, columns);
    if (!cells || *cells != values.size())
        return APIERR_BADPARS;
    // All texts are converted before the record changes, as the handle's size depends on their
    // UTF-16 lengths. "a" and an empty text become a, 0, 0: three units, six bytes.
    std::u16string joined;
    for (const std::string& text : values) {
        joined += ToUtf16(text);
        joined += u'\0';
    }
    return StoreArray(record, rows, columns, joined.data(), joined.size() * sizeof(char16_t));
}

}  // namespace Parameters
