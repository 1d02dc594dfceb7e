/*
 * Reads an element's 3D model from the host and turns its polygons into records with a normal and
 * an outline. The path runs from the element to its bodies, from each body to its polygons, and
 * from each polygon through its edge entries to edges and vertices. Coordinates and normals pass
 * through the body's transformation on the way. Components that cannot be read yield nothing, and
 * the callers then skip the body or polygon, or end the outline.
 */
#include "listing/ElementPolygons.hpp"

#include <cmath>
#include <limits>
#include <numbers>

namespace {

// In radians, about 0.006 degrees.
constexpr double kRightAngleTolerance = 0.0001;

std::optional<API_Component3D> ComponentOf(API_3DTypeID type, Int32 index, Int32 bodyIndex)
{
    API_Component3D component{};
    component.header = {type, index, bodyIndex};
    if (ACAPI_3D_GetComponent(&component) != NoError)
        return std::nullopt;
    return component;
}

// A body's transformation, applied to points or, without its move, to directions.
class Placement {
public:
    explicit Placement(const API_Tranmat& transformation) : m_(transformation) {}

    API_Coord3D Point(double x, double y, double z) const
    {
        const API_Coord3D turned = Direction(x, y, z);
        // The matrix is stored as three rows of four with the move last in each row, hence 3, 7
        // and 11. Directions leave these out, because moving a body does not change where its
        // faces point.
        return {turned.x + m_.tmx[3], turned.y + m_.tmx[7], turned.z + m_.tmx[11]};
    }

    API_Coord3D Direction(double x, double y, double z) const
    {
        const double* m = m_.tmx;
        return {m[0] * x + m[1] * y + m[2] * z, m[4] * x + m[5] * y + m[6] * z, m[8] * x + m[9] * y + m[10] * z};
    }

private:
    API_Tranmat m_;
};

// The absolute value of a signed index; nothing for the one that has none.
std::optional<Int32> Magnitude(Int32 index)
{
    // The smallest Int32 has no positive counterpart, and negating it would overflow.
    if (index == std::numeric_limits<Int32>::min())
        return std::nullopt;
    return index < 0 ? -index : index;
}

std::optional<API_Coord3D> NormalOf(const API_PgonType& polygon, Int32 bodyIndex, const Placement& placement)
{
    // The sign of the index carries the orientation: -7 means vector 7 with all three parts
    // reversed, so the fetch needs the bare index and the sign is applied at the end.
    const std::optional<Int32> vectorIndex = Magnitude(polygon.ivect);
    const std::optional<API_Component3D> vector =
        vectorIndex ? ComponentOf(API_VectID, *vectorIndex, bodyIndex) : std::nullopt;
    if (!vector)
        return std::nullopt;
    const API_Coord3D normal = placement.Direction(vector->vect.x, vector->vect.y, vector->vect.z);
    return polygon.ivect < 0 ? API_Coord3D{-normal.x, -normal.y, -normal.z} : normal;
}

std::optional<EdgeSegment> EdgeOf(Int32 edgeIndex, Int32 bodyIndex, const Placement& placement)
{
    const std::optional<API_Component3D> edge = ComponentOf(API_EdgeID, edgeIndex, bodyIndex);
    if (!edge)
        return std::nullopt;
    const std::optional<API_Component3D> first = ComponentOf(API_VertID, edge->edge.vert1, bodyIndex);
    // Fetched only when the first vertex arrived, as an edge with one end is of no use.
    const std::optional<API_Component3D> second =
        first ? ComponentOf(API_VertID, edge->edge.vert2, bodyIndex) : std::nullopt;
    if (!second)
        return std::nullopt;
    return EdgeSegment{placement.Point(first->vert.x, first->vert.y, first->vert.z),
                       placement.Point(second->vert.x, second->vert.y, second->vert.z)};
}

void ReadBody(Int32 bodyIndex, const std::optional<API_Coord3D>& axis, std::vector<PolygonRecord>& polygons)
{
    const std::optional<API_Component3D> body = ComponentOf(API_BodyID, bodyIndex, bodyIndex);
    if (!body)
        return;
    const Placement placement(body->body.tranmat);
    // Holds the local placement by reference, so it must not be used after this call returns.
    const PolygonRecord::EdgeSource edgeOf = [bodyIndex, &placement](Int32 edgeIndex) {
        return EdgeOf(edgeIndex, bodyIndex, placement);
    };
    // Components are numbered from 1, so the upper bound is included.
    for (Int32 polygonIndex = 1; polygonIndex <= body->body.nPgon; ++polygonIndex) {
        const std::optional<API_Component3D> polygon = ComponentOf(API_PgonID, polygonIndex, bodyIndex);
        const std::optional<API_Coord3D> normal =
            polygon ? NormalOf(polygon->pgon, bodyIndex, placement) : std::nullopt;
        if (!normal)
            continue;
        // Keeps polygons that face sideways from the axis: a face across the axis has an angle of
        // 0 or pi and is dropped. The comparison is negated so that an angle that is not a number
        // is dropped too.
        if (axis && !(std::fabs(AngleBetween3D(*normal, *axis) - std::numbers::pi / 2) < kRightAngleTolerance))
            continue;
        PolygonRecord record;
        record.normal = *normal;
        // The 64-bit counter lets the loop end even if the last index is the largest Int32, where
        // a 32-bit one would overflow.
        for (Int64 entryIndex = polygon->pgon.fpedg; entryIndex <= polygon->pgon.lpedg; ++entryIndex) {
            const std::optional<API_Component3D> entry =
                ComponentOf(API_PedgID, static_cast<Int32>(entryIndex), bodyIndex);
            // Ends this outline only; the polygon is still added below with the entries taken so
            // far.
            if (!entry || !record.AddEdgeEntry(entry->pedg.pedg, edgeOf))
                break;
        }
        polygons.push_back(std::move(record));
    }
}

// The object's own x axis in the plan.
API_Coord3D AxisOf(const API_Element& element)
{
    // A unit vector from the object's rotation angle, level in the plan: an angle of 0 gives {1,
    // 0, 0}. It reads the object part of the record, so the axis filter is meant for object
    // elements.
    return {std::cos(element.object.angle), std::sin(element.object.angle), 0.0};
}

}  // namespace

std::vector<PolygonRecord> GetElementPolygons(const API_Guid& elementGuid, bool axisFilter)
{
    std::vector<PolygonRecord> polygons;
    API_Element element{};
    element.header.guid = elementGuid;
    if (ACAPI_Element_Get(&element) != NoError)
        return polygons;
    const std::optional<API_Coord3D> axis = axisFilter ? std::optional(AxisOf(element)) : std::nullopt;
    API_ElemInfo3D info3D;
    // An element without 3D information gives an empty result, the same as one that cannot be
    // read.
    if (ACAPI_Element_Get3DInfo(element.header, &info3D) != NoError)
        return polygons;
    for (Int64 bodyIndex = info3D.fbody; bodyIndex <= info3D.lbody; ++bodyIndex)
        ReadBody(static_cast<Int32>(bodyIndex), axis, polygons);
    return polygons;
}
