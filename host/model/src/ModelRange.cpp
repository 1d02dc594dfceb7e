/*
 * Tells whether a number, a point, an arc angle or a whole element keeps within the model's
 * bounds. The element check chooses the fields to test by type ID, and its lengths and coordinates
 * all come down to one comparison with kModelRange; arc angles have a limit of their own. Elements
 * of other types pass untested.
 */
#include "Model/ModelRange.hpp"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>

namespace Model {
namespace {

bool AllInModelRange(std::initializer_list<double> values)
{
    return std::all_of(values.begin(), values.end(), [](double value) { return InModelRange(value); });
}

bool AllInModelRange(const std::vector<API_Coord>& points)
{
    // An empty list passes, so a wall without an outline is judged by its other values alone.
    return std::all_of(points.begin(), points.end(), [](const API_Coord& point) { return InModelRange(point); });
}

bool InModelRange(const Polygon& polygon)
{
    return AllInModelRange(polygon.coords) &&
           std::all_of(polygon.arcs.begin(), polygon.arcs.end(),
                       [](const API_PolyArc& arc) { return IsArcAngle(arc.arcAngle); });
}

}  // namespace

// The bound itself is still in range. NaN fails the comparison and so counts as out of range.
bool InModelRange(double value) { return std::fabs(value) <= kModelRange; }

bool InModelRange(const API_Coord& point) { return InModelRange(point.x) && InModelRange(point.y); }

bool IsArcAngle(double angle) { return std::fabs(angle) < 2 * std::numbers::pi; }

bool InModelRange(const Element& element)
{
    switch (element.head.typeID) {
    case API_ObjectID: {
        const PlacedObject& object = element.object;
        return InModelRange(object.position) && AllInModelRange({object.level, object.a, object.b});
    }
    case API_WallID: {
        // The type ID decides which member is dereferenced, so a wall element must hold its wall;
        // the same goes for slabs and openings below.
        const Wall& wall = *element.wall;
        return InModelRange(wall.begin) && InModelRange(wall.end) &&
               AllInModelRange({wall.height, wall.thickness, wall.bottomOffset}) && AllInModelRange(wall.outline);
    }
    case API_SlabID: {
        const Slab& slab = *element.slab;
        return AllInModelRange({slab.thickness, slab.level, slab.offsetFromTop}) && InModelRange(slab.polygon);
    }
    case API_WindowID:
    case API_DoorID: {
        const Opening& opening = *element.opening;
        return AllInModelRange({opening.position, opening.sill, opening.width, opening.height});
    }
    default:
        return true;
    }
}

}  // namespace Model
