#include "ModelValueJson.hpp"

#include "Model/ModelRange.hpp"

namespace Model {

double ModelValueOf(const JsonField& node)
{
    const double value = node.Number();
    if (!InModelRange(value))
        node.Refuse("beyond the model's range of " + std::to_string(static_cast<long>(kModelRange)) +
                    " m either way from zero");
    return value;
}

double ModelValueOr(const JsonField& object, std::string_view key, double fallback)
{
    const auto member = object.Find(key);
    return member ? ModelValueOf(*member) : fallback;
}

API_Coord ModelPointOf(const JsonField& node)
{
    const auto xy = node.Elements(2);
    return {ModelValueOf(xy[0]), ModelValueOf(xy[1])};
}

double ArcAngleOf(const JsonField& node)
{
    const double angle = node.Number();
    if (!IsArcAngle(angle))
        node.Refuse("an arc bulges its edge by less than a full turn, |angle| < 2 pi");
    return angle;
}

}  // namespace Model
