// The stand-in scripts of the complex parts: the plan box of the preview, and a crowning's listing rows.

#include <algorithm>
#include <limits>

#include "HostApp/StandInScripts.hpp"
#include "ScriptValues.hpp"

namespace Host {
namespace {

using namespace ScriptValues;

struct PlanBox {
    double xMin = 0.0;
    double yMin = 0.0;
    double xMax = 0.0;
    double yMax = 0.0;
};

// The members' box in the object's frame, or its footprint while it has no members' box.
PlanBox LocalBox(const Model::PlacedObject& object)
{
    const Model::NumberArray* minMax = NumbersOf(object.parameters, "ironMinMax");
    const bool hasMembers = minMax != nullptr && std::any_of(minMax->values.begin(), minMax->values.end(),
                                                             [](double v) { return v != 0.0; });
    if (!hasMembers)
        return {0.0, 0.0, object.a, object.b};
    return {Cell(minMax, 0, 0), Cell(minMax, 0, 1), Cell(minMax, 0, 3), Cell(minMax, 0, 4)};
}

Model::NumberArray Bounding(const Model::PlacedObject& object)
{
    const PlanBox local = LocalBox(object);
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    PlanBox box{kInfinity, kInfinity, -kInfinity, -kInfinity};
    for (const PlanPoint corner : {PlanPoint{local.xMin, local.yMin}, PlanPoint{local.xMax, local.yMin},
                                   PlanPoint{local.xMax, local.yMax}, PlanPoint{local.xMin, local.yMax}}) {
        const PlanPoint point = ToModel(object, corner);
        box = {std::min(box.xMin, point.x), std::min(box.yMin, point.y), std::max(box.xMax, point.x),
               std::max(box.yMax, point.y)};
    }
    return {1, 4, {box.xMin, box.yMin, box.xMax, box.yMax}};
}

// One row per member: a piece of a bar with the member's type and data.
Model::NumberArray MemberListing(const Model::ParameterList& parameters)
{
    const Model::NumberArray* type = NumbersOf(parameters, "ironType");
    const Model::NumberArray* data = NumbersOf(parameters, "ironData");
    const Int32 members = type == nullptr ? 0 : type->rows;
    Model::NumberArray listing{members, 5, {}};
    for (Int32 row = 0; row < members; ++row) {
        const double length = SumOfRow(data, row, CountOf(Cell(type, row, 2)));
        const double weightPerMetre = SteelWeightPerMetre(Cell(type, row, 3));
        listing.values.insert(listing.values.end(), {1.0, length, weightPerMetre, length, length * weightPerMetre});
    }
    return listing;
}

}  // namespace

GSErrCode ComplexScript(Model::PlacedObject& object)
{
    SetDerived(object.parameters, "ironBounding", Bounding(object));
    return NoError;
}

GSErrCode CrowningScript(Model::PlacedObject& object)
{
    SetDerived(object.parameters, "ironListingData", MemberListing(object.parameters));
    return ComplexScript(object);
}

}  // namespace Host
