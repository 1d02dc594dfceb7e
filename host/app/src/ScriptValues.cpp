/*
 * Reads script parameters so that a missing one, one of another kind or a cell outside its array
 * gives a fallback instead of an error. The lookups return null for what they don't find and the
 * cell readers accept null, so scripts can chain them without checks. On these rest the count,
 * sum, weight and position helpers. SetDerived writes results back, and ToModel places points of
 * an object in the model.
 */
#include "ScriptValues.hpp"

#include <cmath>
#include <limits>
#include <numbers>

namespace Host::ScriptValues {

double NumberOr(const Model::ParameterList& parameters, std::string_view name, double fallback)
{
    const Model::Parameter* parameter = Model::FindParameter(parameters, name);
    const double* number = parameter == nullptr ? nullptr : std::get_if<double>(&parameter->value);
    return number == nullptr ? fallback : *number;
}

// The pointer leads into the list itself, so it is valid only as long as the parameter stays in
// place and keeps its array.
const Model::NumberArray* NumbersOf(const Model::ParameterList& parameters, std::string_view name)
{
    const Model::Parameter* parameter = Model::FindParameter(parameters, name);
    return parameter == nullptr ? nullptr : std::get_if<Model::NumberArray>(&parameter->value);
}

const Model::TextArray* TextsOf(const Model::ParameterList& parameters, std::string_view name)
{
    const Model::Parameter* parameter = Model::FindParameter(parameters, name);
    return parameter == nullptr ? nullptr : std::get_if<Model::TextArray>(&parameter->value);
}

namespace {

template <class Array>
const auto* CellOf(const Array* array, Int32 row, Int32 column)
{
    using Value = typename decltype(array->values)::value_type;
    if (array == nullptr || row < 0 || column < 0 || row >= array->rows || column >= array->columns)
        return static_cast<const Value*>(nullptr);
    // Cells lie row by row: row 2, column 1 of three columns is index 7. The index is also checked
    // against the values held, which may be fewer than rows times columns.
    const auto index =
        static_cast<std::size_t>(row) * static_cast<std::size_t>(array->columns) + static_cast<std::size_t>(column);
    return index < array->values.size() ? &array->values[index] : nullptr;
}

}  // namespace

double Cell(const Model::NumberArray* array, Int32 row, Int32 column)
{
    const double* cell = CellOf(array, row, column);
    return cell == nullptr ? 0.0 : *cell;
}

std::u16string TextCell(const Model::TextArray* array, Int32 row, Int32 column)
{
    const std::u16string* cell = CellOf(array, row, column);
    return cell == nullptr ? std::u16string() : *cell;
}

Int32 CountOf(double value)
{
    // NaN and out-of-range values must be caught before the cast, which is undefined for them.
    if (std::isnan(value) || value < 0.0)
        return 0;
    if (value >= static_cast<double>(std::numeric_limits<Int32>::max()))
        return std::numeric_limits<Int32>::max();
    return static_cast<Int32>(value);
}

double SumOfRow(const Model::NumberArray* data, Int32 row, Int32 count)
{
    double sum = 0.0;
    // Stopping at the array's columns also bounds a count that was clamped to the largest Int32.
    for (Int32 column = 0; data != nullptr && column < count && column < data->columns; ++column)
        sum += Cell(data, row, column);
    return sum;
}

double SteelWeightPerMetre(double diameterMm)
{
    // Halves the diameter and turns millimetres into metres: 12 mm gives a radius of 0.006 m and
    // about 0.89 kg/m.
    const double radius = diameterMm / 2000.0;
    return kSteelDensity * std::numbers::pi * radius * radius;
}

bool IsStanding(const Model::ParameterList& parameters)
{
    // Without the parameter the position is 1, which counts as lying.
    const Int32 position = CountOf(NumberOr(parameters, "iPosition", 1.0));
    return position == 2 || position == 3;
}

void SetDerived(Model::ParameterList& parameters, std::string_view name, Model::ParameterValue value)
{
    Model::Parameter* parameter = Model::FindParameter(parameters, name);
    // The index tells which kind of value the variant holds, so a write never changes a
    // parameter's kind.
    if (parameter != nullptr && parameter->value.index() == value.index())
        parameter->value = std::move(value);
}

PlanPoint ToModel(const Model::PlacedObject& object, PlanPoint local)
{
    // Mirroring comes before turning; the other order would give another point. Mirrored and
    // turned by 90 degrees, local (1, 0) lands at (0, -1) from the position.
    const double x = object.mirrored ? -local.x : local.x;
    const double cosine = std::cos(object.angle);
    const double sine = std::sin(object.angle);
    return {object.position.x + x * cosine - local.y * sine, object.position.y + x * sine + local.y * cosine};
}

}  // namespace Host::ScriptValues
