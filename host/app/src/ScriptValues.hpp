#pragma once
// What the stand-in scripts share: reading values safely and writing derived ones.

#include <string>
#include <string_view>

#include "Model/Parameters.hpp"
#include "Model/Project.hpp"

namespace Host::ScriptValues {

inline constexpr double kSteelDensity = 7850.0;     // kg/m³
inline constexpr double kConcreteDensity = 2500.0;  // kg/m³

double NumberOr(const Model::ParameterList& parameters, std::string_view name, double fallback);
const Model::NumberArray* NumbersOf(const Model::ParameterList& parameters, std::string_view name);
const Model::TextArray* TextsOf(const Model::ParameterList& parameters, std::string_view name);

// A cell of an array, or 0.0 (an empty text) outside it or when there is no array.
double Cell(const Model::NumberArray* array, Int32 row, Int32 column);
std::u16string TextCell(const Model::TextArray* array, Int32 row, Int32 column);

// A number used as a count: NaN and negative values give 0, huge ones clamp, the rest is truncated.
Int32 CountOf(double value);
// The sum of a data row's first `count` values, as many as the row has.
double SumOfRow(const Model::NumberArray* data, Int32 row, Int32 count);

double SteelWeightPerMetre(double diameterMm);
// Whether the object stands upright: iPosition 2 (vertical) or 3 (on a wall).
bool IsStanding(const Model::ParameterList& parameters);

// Writes a derived value into the parameter of that name when the part declares it in that form.
void SetDerived(Model::ParameterList& parameters, std::string_view name, Model::ParameterValue value);

struct PlanPoint {
    double x = 0.0;
    double y = 0.0;
};

// A point of the object's own frame in model coordinates: mirrored, turned by its angle, moved to
// its position.
PlanPoint ToModel(const Model::PlacedObject& object, PlanPoint local);

}  // namespace Host::ScriptValues
