#pragma once
// The one place where the add-on finds, reads and writes GDL parameters in a host parameter list: the
// host's records back to back in one handle. Nothing in a list is trusted: the number of records
// comes from the handle's size, names are compared within their field, inline texts are read within
// their field, and an array is read only when its dimensions fit its handle.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "GS/UniString.hpp"
#include "api/Parameters.hpp"
#include "api/Types.hpp"

namespace Parameters {

// 8-bit texts inside the add-on (IDs, qualities, names) take at most this many bytes with their zero.
inline constexpr std::size_t kTextBufferSize = 1024;

// The whole records of a list; none for a null handle.
std::span<API_AddParType> Records(API_AddParType** list);
// Whether the record's name equals the name byte for byte.
bool HasName(const API_AddParType& record, std::string_view name);
// The first record called exactly `name`, or null.
API_AddParType* Find(API_AddParType** list, std::string_view name);

// Numbers, Booleans and codes are the value's double.
double ReadNumber(const API_AddParType& record);
void WriteNumber(API_AddParType& record, double value);
void WriteBoolean(API_AddParType& record, bool value);  // 1.0 or 0.0

// A Boolean is true above 1e-5; bShowSection is on above 0.1; bIronPlacedManual is set within 0.1
// of 1.0.
bool IsTrue(double value);
bool IsShowSectionOn(double value);
bool IsPlacedManually(double value);
// Whether a code equals a whole number, within 0.1.
bool IsCode(double value, Int32 code);

// A number used as a count: NaN and negative values give 0, values beyond Int32 clamp, the rest is
// truncated toward zero.
Int32 ToCount(double value);
// A version number is read as a count, but NaN counts as missing.
std::optional<Int32> ToVersion(double value);

// The inline text in the default 8-bit code page, at most kTextBufferSize - 1 bytes, cut at a
// character boundary; nothing when a character of it has no form in the code page.
std::optional<std::string> ReadText(const API_AddParType& record);
// The same for a text the host handed out as a string.
std::optional<std::string> ReadText(const GS::UniString& text);
// Stores an 8-bit text as the inline value: at most 255 UTF-16 units and the zero, never cut inside
// a surrogate pair.
void WriteText(API_AddParType& record, std::string_view text);

struct NumberArray {
    Int32 rows = 0;
    Int32 columns = 0;
    std::vector<double> values;  // row by row: [row][column] at row × columns + column

    // The value of a cell, or 0.0 outside the array.
    double At(Int32 row, Int32 column) const;
};

struct TextArray {
    Int32 rows = 0;
    Int32 columns = 0;
    std::vector<std::string> values;  // row by row, 8-bit

    // The text of a cell, or an empty one outside the array.
    std::string At(Int32 row, Int32 column) const;
};

// The array value, or nothing when its dimensions are negative, overflow, or need more than its
// handle holds. A text array is read up to its handle's end: strings the handle ends before are empty;
// it is nothing too when a character of a string has no form in the code page.
std::optional<NumberArray> ReadNumbers(const API_AddParType& record);
std::optional<TextArray> ReadTexts(const API_AddParType& record);
// The UTF-16 strings of a text array as its handle holds them, row by row: at most rows × columns of
// them, and reading stops at the handle's end, whatever the dimensions say (a last string without its
// zero ends there). Nothing when the dimensions are negative or overflow, or there is no handle.
std::optional<std::vector<std::u16string>> ReadUnicodeTexts(const API_AddParType& record);

// Whether rows × columns numbers fit a parameter array, whose handle holds at most 2^31 - 1 bytes.
bool FitsNumberArray(Int32 rows, Int32 columns);

// Writes an array value: the handle is resized to hold exactly the values (row by row; texts each with
// its zero), then the dimensions and the values are set. When values does not hold rows × columns
// entries, or the handle cannot be resized, the record is left as it was and the error is answered.
GSErrCode WriteNumbers(API_AddParType& record, Int32 rows, Int32 columns, std::span<const double> values);
GSErrCode WriteTexts(API_AddParType& record, Int32 rows, Int32 columns, std::span<const std::string> values);

}  // namespace Parameters
