/*
 * Turns a JSON node into a parameter value and writes such a value back. Reading tries number,
 * text and array in turn; in an array the first cell decides between numbers and texts, and every
 * cell is then read that way. Arrays are held flat, row after row, beside their row and column
 * counts, which the writer follows. Arrays are written as rows, so a flat [1, 2] comes back as
 * [[1,2]].
 */
#include "ParameterJson.hpp"

#include "Host/CodePage.hpp"

namespace Model {
namespace {

// Counts the row and adds its cells at the end; setting the column count is left to the caller.
template <class Array, class Field, class Read>
void AppendRow(const std::vector<Field>& cells, Array& array, Read read)
{
    ++array.rows;
    for (const Field& cell : cells)
        array.values.push_back(read(cell));
}

// Rows of equal length; the first row's length is the array's.
template <class Array, class Field, class Read>
Array ArrayFromRows(const std::vector<Field>& rows, Read read)
{
    Array array;
    for (const Field& row : rows) {
        if (!row.IsArray())
            row.Refuse("an array mixes rows and values");
        // Told by address, which works because the loop walks the vector by reference. The first
        // row may have any length; each later one is read with the first row's length as the
        // expected count.
        const bool first = &row == &rows.front();
        const auto cells =
            row.Elements(first ? std::nullopt : std::optional<std::size_t>(static_cast<std::size_t>(array.columns)));
        if (first)
            array.columns = static_cast<Int32>(cells.size());
        AppendRow(cells, array, read);
    }
    return array;
}

template <class Array, class Field, class Read>
Array ArrayFromValues(const std::vector<Field>& values, Read read)
{
    // Needs at least one value; ParameterValueFromJson has dealt with the empty array before it
    // calls this.
    if (values.front().IsArray())
        return ArrayFromRows<Array>(values, read);
    Array array;
    array.columns = static_cast<Int32>(values.size());
    AppendRow(values, array, read);
    return array;
}

template <class Field>
std::u16string TextOf(const Field& cell)
{
    // Has to live until the conversion is done, as the view may point into it.
    std::string scratch;
    return Host::FromUtf8(cell.TextView(scratch));
}

template <class Field>
double NumberOf(const Field& cell)
{
    return cell.Number();
}

template <class Array>
void WriteRows(const Array& array, JsonWriter& writer)
{
    // An array without rows comes out as [] whether it holds numbers or texts, so reading it back
    // as texts takes the form "texts".
    writer.BeginArray();
    for (Int32 row = 0; row < array.rows; ++row) {
        writer.BeginArray();
        for (Int32 column = 0; column < array.columns; ++column) {
            // With 3 columns, row 1, column 2 is value 1 * 3 + 2 = 5. Counts that promise more
            // values than there are make at() throw.
            const auto& value = array.values.at(static_cast<std::size_t>(row * array.columns + column));
            if constexpr (std::is_same_v<Array, TextArray>)
                writer.Text(value);
            else
                writer.Number(value);
        }
        writer.EndArray();
    }
    writer.EndArray();
}

}  // namespace

template <class Field>
ParameterValue ParameterValueFromJson(const Field& node, std::string_view form)
{
    if (node.IsNumber())
        return node.Number();
    if (node.IsText())
        return TextOf(node);
    if (!node.IsArray())
        node.Refuse("not a parameter value");
    // A direct way for arrays of numbers, tried first. When it returns false its local array is
    // dropped and the general way below reads the node from the start.
    if constexpr (std::is_same_v<Field, JsonTextField>) {
        NumberArray numbers;
        std::size_t rows = 0;
        std::size_t columns = 0;
        if (node.NumberRows(numbers.values, rows, columns)) {
            numbers.rows = static_cast<Int32>(rows);
            numbers.columns = static_cast<Int32>(columns);
            return numbers;
        }
    }
    const std::vector<Field> values = node.Elements();
    // The form matters only here, where no cell can show it; any form other than "texts" gives
    // numbers.
    if (values.empty())
        return form == "texts" ? ParameterValue{TextArray{}} : ParameterValue{NumberArray{}};
    // A flat array is one row; the first value of the first row says whether it holds texts.
    const bool rows = values.front().IsArray();
    const std::vector<Field> firstRow = rows ? values.front().Elements() : std::vector<Field>{};
    const std::vector<Field>& firstCells = rows ? firstRow : values;
    // A first row without cells, as in [[]], is read as numbers.
    if (!firstCells.empty() && firstCells.front().IsText())
        return ArrayFromValues<TextArray>(values, TextOf<Field>);
    return ArrayFromValues<NumberArray>(values, NumberOf<Field>);
}

template ParameterValue ParameterValueFromJson(const JsonField&, std::string_view);
template ParameterValue ParameterValueFromJson(const JsonTextField&, std::string_view);

void WriteParameterValue(const ParameterValue& value, JsonWriter& writer)
{
    if (const auto* number = std::get_if<double>(&value))
        writer.Number(*number);
    else if (const auto* text = std::get_if<std::u16string>(&value))
        writer.Text(*text);
    else if (const auto* numbers = std::get_if<NumberArray>(&value))
        WriteRows(*numbers, writer);
    else
        WriteRows(std::get<TextArray>(value), writer);
}

}  // namespace Model
