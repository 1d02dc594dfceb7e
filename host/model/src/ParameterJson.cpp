#include "ParameterJson.hpp"

#include "Host/CodePage.hpp"

namespace Model {
namespace {

using nlohmann::json;

template <class Array, class Read>
Array ArrayFromRows(const json& rows, Read read)
{
    Array array;
    array.rows = static_cast<Int32>(rows.size());
    for (const json& row : rows) {
        if (!row.is_array())
            throw ParameterJsonError("an array mixes rows and values: " + rows.dump());
        if (&row == &rows.front())
            array.columns = static_cast<Int32>(row.size());
        else if (row.size() != static_cast<std::size_t>(array.columns))
            throw ParameterJsonError("the rows of an array differ in length: " + rows.dump());
        for (const json& cell : row)
            array.values.push_back(read(cell));
    }
    return array;
}

double NumberOf(const json& cell)
{
    if (!cell.is_number())
        throw ParameterJsonError("not a number: " + cell.dump());
    return cell.get<double>();
}

std::u16string TextOf(const json& cell)
{
    if (!cell.is_string())
        throw ParameterJsonError("not a text: " + cell.dump());
    return Host::FromUtf8(cell.get<std::string>());
}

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

ParameterValue ParameterValueFromJson(const json& node, std::string_view form)
{
    if (node.is_number())
        return node.get<double>();
    if (node.is_string())
        return TextOf(node);
    if (!node.is_array())
        throw ParameterJsonError("not a parameter value: " + node.dump());
    if (node.empty())
        return form == "texts" ? ParameterValue{TextArray{}} : ParameterValue{NumberArray{}};
    const json rows = node.front().is_array() ? node : json::array({node});
    if (HoldsTexts(rows))
        return ArrayFromRows<TextArray>(rows, TextOf);
    return ArrayFromRows<NumberArray>(rows, NumberOf);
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
