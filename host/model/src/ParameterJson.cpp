#include "ParameterJson.hpp"

#include "Host/CodePage.hpp"

namespace Model {
namespace {

using nlohmann::json;

template <class Array, class Read>
Array ArrayFromRows(const std::vector<JsonField>& rows, Read read)
{
    Array array;
    array.rows = static_cast<Int32>(rows.size());
    for (const JsonField& row : rows) {
        if (!row.Json().is_array())
            row.Refuse("an array mixes rows and values");
        if (&row == &rows.front())
            array.columns = static_cast<Int32>(row.Json().size());
        const auto cells = row.Elements(static_cast<std::size_t>(array.columns));
        for (const JsonField& cell : cells)
            array.values.push_back(read(cell));
    }
    return array;
}

std::u16string TextOf(const JsonField& cell) { return Host::FromUtf8(cell.Text()); }

bool HoldsTexts(const json& rows)
{
    const json& first = rows.front().is_array() ? rows.front() : rows;
    return !first.empty() && first.front().is_string();
}

template <class Array>
json RowsOf(const Array& array)
{
    json rows = json::array();
    for (Int32 row = 0; row < array.rows; ++row) {
        json cells = json::array();
        for (Int32 column = 0; column < array.columns; ++column) {
            const auto& value = array.values.at(static_cast<std::size_t>(row * array.columns + column));
            if constexpr (std::is_same_v<Array, TextArray>)
                cells.push_back(Host::ToUtf8(value));
            else
                cells.push_back(value);
        }
        rows.push_back(std::move(cells));
    }
    return rows;
}

}  // namespace

ParameterValue ParameterValueFromJson(const JsonField& node, std::string_view form)
{
    const json& value = node.Json();
    if (value.is_number())
        return node.Number();
    if (value.is_string())
        return TextOf(node);
    if (!value.is_array())
        node.Refuse("not a parameter value");
    if (value.empty())
        return form == "texts" ? ParameterValue{TextArray{}} : ParameterValue{NumberArray{}};
    // A flat array is one row.
    const std::vector<JsonField> rows = value.front().is_array() ? node.Elements() : std::vector<JsonField>{node};
    if (HoldsTexts(value))
        return ArrayFromRows<TextArray>(rows, TextOf);
    return ArrayFromRows<NumberArray>(rows, [](const JsonField& cell) { return cell.Number(); });
}

json ParameterValueToJson(const ParameterValue& value)
{
    if (const auto* number = std::get_if<double>(&value))
        return *number;
    if (const auto* text = std::get_if<std::u16string>(&value))
        return Host::ToUtf8(*text);
    if (const auto* numbers = std::get_if<NumberArray>(&value))
        return RowsOf(*numbers);
    return RowsOf(std::get<TextArray>(value));
}

}  // namespace Model
