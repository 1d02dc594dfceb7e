/*
 * Reads lengths, points and arc angles from JSON nodes and refuses those that the checks in
 * ModelRange turn down. The templates are defined here and instantiated at the end for the two
 * field types, so a further field type needs its own lines there.
 */
#include "ModelValueJson.hpp"

#include "Model/ModelRange.hpp"

namespace Model {

template <class Field>
double ModelValueOf(const Field& node)
{
    const double value = node.Number();
    if (!InModelRange(value))
        node.Refuse("beyond the model's range of " + std::to_string(static_cast<long>(kModelRange)) +
                    " m either way from zero");
    return value;
}

template <class Field>
double ModelValueOr(const Field& object, std::string_view key, double fallback)
{
    // Only a member that is present is checked against the range; the fallback is returned as the
    // caller gave it.
    const auto member = object.Find(key);
    return member ? ModelValueOf(*member) : fallback;
}

template <class Field>
API_Coord ModelPointOf(const Field& node)
{
    const auto xy = node.Elements(2);
    return {ModelValueOf(xy[0]), ModelValueOf(xy[1])};
}

template <class Field>
double ArcAngleOf(const Field& node)
{
    const double angle = node.Number();
    // The limit is strict and separate from the model's range: 6.28 passes, 6.29 is refused.
    if (!IsArcAngle(angle))
        node.Refuse("an arc bulges its edge by less than a full turn, |angle| < 2 pi");
    return angle;
}

template double ModelValueOf(const JsonField&);
template double ModelValueOf(const JsonTextField&);
template double ModelValueOr(const JsonField&, std::string_view, double);
template double ModelValueOr(const JsonTextField&, std::string_view, double);
template API_Coord ModelPointOf(const JsonField&);
template API_Coord ModelPointOf(const JsonTextField&);
template double ArcAngleOf(const JsonField&);
template double ArcAngleOf(const JsonTextField&);

}  // namespace Model
