/*
 * Turns placed objects into prisms and gives these bodies their numbers. An object's parameters
 * yield a shape in its own frame: an outline, perhaps a hole, and a z range, mirrored if the
 * object is. From there BodyOf builds vertices, edges, faces and normals, while the bounds of an
 * element need only the corner points; both use the same placement. Nothing is cached, and the two
 * lookups between elements and body numbers agree because they walk the elements in the same order
 * with the same test.
 */
#include "ObjectBodies.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "ScriptValues.hpp"

namespace Host {
namespace {

using namespace ScriptValues;

// Compared exactly with a table cell, which works because a double holds a small whole number
// without rounding.
constexpr double kStirrupShape = 11.0;

using Contour = std::vector<PlanPoint>;  // counter-clockwise

// Both contours are counter-clockwise, the hole's too; it is Prism that walks the hole the other
// way where a face needs it.
struct Shape {
    Contour outline;
    std::optional<Contour> hole;
    double bottom = 0.0;
    double top = 0.0;
};

// The corners run counter-clockwise from the lower left one, provided each minimum is below its
// maximum.
Contour Rectangle(double xMin, double yMin, double xMax, double yMax)
{
    return {{xMin, yMin}, {xMax, yMin}, {xMax, yMax}, {xMin, yMax}};
}

// The z extent of the reference points' rows.
double HeightOf(const Model::NumberArray& points)
{
    // The z value is in the third column, so a narrower or empty table has no height to give.
    if (points.columns < 3 || points.rows <= 0)
        return 0.0;
    double lowest = std::numeric_limits<double>::infinity();
    double highest = -lowest;
    for (Int32 row = 0; row < points.rows; ++row) {
        lowest = std::min(lowest, Cell(&points, row, 2));
        highest = std::max(highest, Cell(&points, row, 2));
    }
    // Rows with z from 0.1 to 0.9 give a height of 0.8. If no row holds a usable number the two
    // infinities remain, and their difference is not finite, so the height becomes 0.
    return std::isfinite(highest - lowest) ? highest - lowest : 0.0;
}

std::optional<Contour> StirrupHole(const Model::ParameterList& parameters, double a, double b)
{
    const Model::NumberArray* type = NumbersOf(parameters, "ironType");
    if (Cell(type, 0, 0) != kStirrupShape)
        return std::nullopt;
    // The cell is in thousandths of the unit of a and b: 8 becomes 0.008, and with a of 0.3 the
    // hole reaches from 0.008 to 0.292 in x.
    const double bar = Cell(type, 0, 3) / 1000.0;
    // The bar must leave an opening in both directions. The comparisons are written negated so
    // that NaN, for which every comparison is false, also ends here.
    if (!(bar > 0.0) || !(2.0 * bar < a) || !(2.0 * bar < b))
        return std::nullopt;
    return Rectangle(bar, bar, a - bar, b - bar);
}

Shape ShapeOf(const Model::PlacedObject& object, const Model::ParameterList& parameters)
{
    // The order of the cases matters: reference points come first, then the extents of the
    // members, and last a flat rectangle of zero height. The hole is looked for in the first case
    // only.
    if (const Model::NumberArray* points = NumbersOf(parameters, "symbPos"))
        return {Rectangle(0.0, 0.0, object.a, object.b), StirrupHole(parameters, object.a, object.b), 0.0,
                HeightOf(*points)};
    const Model::NumberArray* members = NumbersOf(parameters, "ironMinMax");
    // A table of nothing but zeros counts as not filled in. Otherwise its first row holds the
    // three minimums and then the three maximums, which is why x pairs cell 0 with cell 3 and z
    // pairs cell 2 with cell 5.
    if (members != nullptr &&
        std::any_of(members->values.begin(), members->values.end(), [](double value) { return value != 0.0; }))
        return {Rectangle(Cell(members, 0, 0), Cell(members, 0, 1), Cell(members, 0, 3), Cell(members, 0, 4)),
                std::nullopt, Cell(members, 0, 2), Cell(members, 0, 5)};
    return {Rectangle(0.0, 0.0, object.a, object.b), std::nullopt, 0.0, 0.0};
}

// A mirrored object's shape is mirrored in its own frame, so that its transformation only turns and
// moves it and every face keeps the orientation of its contours about its normal.
Shape MirroredIf(bool mirrored, Shape shape)
{
    if (!mirrored)
        return shape;
    const auto mirror = [](Contour& contour) {
        for (PlanPoint& point : contour)
            point.x = -point.x;
        // Negating x alone would leave the contour clockwise, so the order is turned round as
        // well. The corners (0,0), (2,0), (2,1), (0,1) become (0,1), (-2,1), (-2,0), (0,0), again
        // counter-clockwise.
        std::reverse(contour.begin(), contour.end());
    };
    mirror(shape.outline);
    if (shape.hole)
        mirror(*shape.hole);
    return shape;
}

API_Tranmat PlacementOf(const Model::PlacedObject& object)
{
    // The matrix has three rows of four, each ending in the shift, and the angle is in radians. A
    // quarter turn at position (10, 5) takes the point (1, 0) to (10, 6). Mirroring has no place
    // here, as the shape already carries it.
    const double cosine = std::cos(object.angle);
    const double sine = std::sin(object.angle);
    return {{cosine, -sine, 0.0, object.position.x,  //
             sine, cosine, 0.0, object.position.y,   //
             0.0, 0.0, 1.0, object.level}};
}

// Builds a prism face by face; every index it answers counts from 1.
class PrismBuilder {
public:
    explicit PrismBuilder(const API_Tranmat& transformation) { body_.transformation = transformation; }

    // The vertices and edges of one contour: a ring at the bottom, one at the top, and the upright
    // edges between them.
    struct Ring {
        std::vector<Int32> bottomEdges;  // edge i runs from point i to point i + 1
        std::vector<Int32> topEdges;
        std::vector<Int32> uprightEdges;  // edge i runs up from point i
        std::vector<Int32> sideVectors;   // the outward normal of the side over edge i
    };

    Ring AddRing(const Contour& contour, double bottom, double top)
    {
        Ring ring;
        const std::size_t count = contour.size();
        std::vector<Int32> lower;
        std::vector<Int32> upper;
        for (const PlanPoint& point : contour) {
            // Bottom and top points are added in turn, so the first ring of a rectangle has
            // vertices 1, 3, 5 and 7 below and 2, 4, 6 and 8 above.
            lower.push_back(AddVertex({point.x, point.y, bottom}));
            upper.push_back(AddVertex({point.x, point.y, top}));
        }
        for (std::size_t i = 0; i < count; ++i) {
            // The remainder joins the last point back to the first, which closes the ring.
            const std::size_t next = (i + 1) % count;
            // The three edges of a side are added together: in the first ring, side 0 gets edges
            // 1, 2 and 3 for bottom, top and upright, and side 1 gets 4, 5 and 6.
            ring.bottomEdges.push_back(AddEdge(lower[i], lower[next]));
            ring.topEdges.push_back(AddEdge(upper[i], upper[next]));
            ring.uprightEdges.push_back(AddEdge(lower[i], upper[i]));
            ring.sideVectors.push_back(AddVector(OutwardOf(contour[i], contour[next])));
        }
        return ring;
    }

    Int32 AddVector(const API_VectType& vector)
    {
        body_.vectors.push_back(vector);
        return static_cast<Int32>(body_.vectors.size());
    }

    // The entries are edge numbers, negative when the edge is run backwards, with 0 as separator.
    // A negative vector likewise stands for the opposite direction. The polygon stores its first
    // and last entry, both inclusive: two faces of four edges take 1 to 4 and 5 to 8.
    void AddPolygon(Int32 vector, const std::vector<Int32>& entries)
    {
        const auto first = static_cast<Int32>(body_.polygonEdges.size() + 1);
        body_.polygonEdges.insert(body_.polygonEdges.end(), entries.begin(), entries.end());
        body_.polygons.push_back({vector, first, static_cast<Int32>(body_.polygonEdges.size())});
    }

    // The body is moved out, so this has to be the last call on a builder.
    Body Take() { return std::move(body_); }

private:
    static API_VectType OutwardOf(const PlanPoint& from, const PlanPoint& to)
    {
        // On a counter-clockwise contour the outside lies to the right of the direction of travel,
        // so the normal is that direction turned clockwise. The edge from (0, 0) to (2, 0) gets
        // (0, -1). Two equal points have no direction and get the zero vector instead of a
        // division by zero.
        const double dx = to.x - from.x;
        const double dy = to.y - from.y;
        const double length = std::hypot(dx, dy);
        return length > 0.0 ? API_VectType{dy / length, -dx / length, 0.0} : API_VectType{};
    }

    Int32 AddVertex(const API_VertType& vertex)
    {
        body_.vertices.push_back(vertex);
        return static_cast<Int32>(body_.vertices.size());
    }

    Int32 AddEdge(Int32 from, Int32 to)
    {
        body_.edges.push_back({from, to});
        return static_cast<Int32>(body_.edges.size());
    }

    Body body_;
};

std::vector<Int32> Forward(const std::vector<Int32>& edges) { return edges; }

// The edges walked the other way round: from the last to the first, each run backwards.
std::vector<Int32> Backward(const std::vector<Int32>& edges)
{
    // Order and signs must change together so that each edge still ends where the next begins: 4,
    // 7, 10 becomes -10, -7, -4.
    std::vector<Int32> entries;
    for (auto edge = edges.rbegin(); edge != edges.rend(); ++edge)
        entries.push_back(-*edge);
    return entries;
}

// A face's outer contour, then its hole's after a separator.
std::vector<Int32> WithHole(std::vector<Int32> outer, const std::vector<Int32>& hole)
{
    // Zero cannot be mistaken for an edge, because edge numbers start at 1.
    outer.push_back(0);
    outer.insert(outer.end(), hole.begin(), hole.end());
    return outer;
}

// A plain rectangle gives 8 vertices, 12 edges and 6 faces; one with a rectangular hole gives 16,
// 24 and 10.
Body Prism(const Shape& shape, const API_Tranmat& transformation)
{
    PrismBuilder builder(transformation);
    // One vector serves both end faces, since the bottom refers to it with a minus sign.
    const Int32 up = builder.AddVector({0.0, 0.0, 1.0});
    const PrismBuilder::Ring outer = builder.AddRing(shape.outline, shape.bottom, shape.top);
    const std::optional<PrismBuilder::Ring> hole =
        shape.hole ? std::optional(builder.AddRing(*shape.hole, shape.bottom, shape.top)) : std::nullopt;

    // Seen from outside, a face's outer contour runs counter-clockwise and its hole clockwise. The
    // bottom is seen from below, so there both directions are swapped.
    const std::vector<Int32> top = Forward(outer.topEdges);
    const std::vector<Int32> bottom = Backward(outer.bottomEdges);
    builder.AddPolygon(up, hole ? WithHole(top, Backward(hole->topEdges)) : top);
    builder.AddPolygon(-up, hole ? WithHole(bottom, Forward(hole->bottomEdges)) : bottom);

    const std::size_t count = shape.outline.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t next = (i + 1) % count;
        // The face goes along the bottom, up at the next point, back along the top and down again.
        // Side 0 of a rectangle is therefore 1, 6, -2, -3.
        builder.AddPolygon(outer.sideVectors[i], {outer.bottomEdges[i], outer.uprightEdges[next], -outer.topEdges[i],
                                                  -outer.uprightEdges[i]});
    }
    // The sides of the hole face into it: against the hole's own outward normals.
    for (std::size_t i = 0; hole && i < hole->bottomEdges.size(); ++i) {
        const std::size_t next = (i + 1) % hole->bottomEdges.size();
        // With the normal turned round, the walk turns round too: up at point i, along the top,
        // down at the next point and back along the bottom.
        builder.AddPolygon(-hole->sideVectors[i], {hole->uprightEdges[i], hole->topEdges[i], -hole->uprightEdges[next],
                                                   -hole->bottomEdges[i]});
    }
    return builder.Take();
}

// An object's shape in its own frame, mirrored when it is; nothing for an element with no body.
std::optional<Shape> PlacedShapeOf(const Model::Project& project, const Model::Element& element)
{
    if (element.head.typeID != API_ObjectID)
        return std::nullopt;
    const Model::PlacedObject& object = element.object;
    Model::ParameterList scratch;
    const Model::ParameterList& parameters = project.ReadParameters(element, scratch);
    return MirroredIf(object.mirrored, ShapeOf(object, parameters));
}

// The smallest and largest model coordinates of points of a body's frame.
API_Box3D PlacedBounds(const API_Tranmat& transformation, const std::vector<API_VertType>& vertices)
{
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    // The box starts inside out, so the first point sets all six limits. Without any points it
    // would stay that way.
    API_Box3D box{kInfinity, kInfinity, kInfinity, -kInfinity, -kInfinity, -kInfinity};
    for (const API_VertType& vertex : vertices) {
        // Points are placed before they are compared because a turn changes which corner is
        // outermost: a unit square turned by 45 degrees is about 1.414 wide.
        const API_VertType point = Placed(transformation, vertex);
        box = {std::min(box.xMin, point.x), std::min(box.yMin, point.y), std::min(box.zMin, point.z),
               std::max(box.xMax, point.x), std::max(box.yMax, point.y), std::max(box.zMax, point.z)};
    }
    return box;
}

// This test decides which elements take a body number, so both lookups below have to use it.
// Objects of other databases are not counted, although BodyOf itself would build them.
bool HasBody(const Model::Project& project, const Model::Element& element)
{
    return element.database == project.currentDatabase && element.head.typeID == API_ObjectID;
}

}  // namespace

std::optional<Body> BodyOf(const Model::Project& project, const Model::Element& element)
{
    const std::optional<Shape> shape = PlacedShapeOf(project, element);
    return shape ? std::optional(Prism(*shape, PlacementOf(element.object))) : std::nullopt;
}

std::optional<API_Box3D> BoundsOf(const Model::Project& project, const Model::Element& element)
{
    const std::optional<Shape> shape = PlacedShapeOf(project, element);
    if (!shape)
        return std::nullopt;
    // The prism's vertices, without its edges and faces.
    std::vector<API_VertType> vertices;
    // These are the points AddRing would make, so the box equals that of the finished body. The
    // hole's points lie within the outline and do not widen it; a missing hole is a null pointer
    // and is passed over.
    for (const Contour* contour : {&shape->outline, shape->hole ? &*shape->hole : nullptr}) {
        for (std::size_t i = 0; contour != nullptr && i < contour->size(); ++i) {
            vertices.push_back({(*contour)[i].x, (*contour)[i].y, shape->bottom});
            vertices.push_back({(*contour)[i].x, (*contour)[i].y, shape->top});
        }
    }
    return PlacedBounds(PlacementOf(element.object), vertices);
}

API_VertType Placed(const API_Tranmat& transformation, const API_VertType& point)
{
    // Three rows of four numbers: the first three of a row turn the point and the fourth shifts
    // it.
    const double* m = transformation.tmx;
    return {m[0] * point.x + m[1] * point.y + m[2] * point.z + m[3],
            m[4] * point.x + m[5] * point.y + m[6] * point.z + m[7],
            m[8] * point.x + m[9] * point.y + m[10] * point.z + m[11]};
}

API_Box3D BoundsOf(const Body& body) { return PlacedBounds(body.transformation, body.vertices); }

// Body numbers start at 1, which leaves 0 to say that the element has no body in the current
// database.
Int32 BodyIndexOf(const Model::Project& project, const API_Guid& element)
{
    Int32 index = 0;
    for (const Model::Element& candidate : project.elements) {
        if (!HasBody(project, candidate))
            continue;
        ++index;
        if (candidate.head.guid == element)
            return index;
    }
    return 0;
}

// The inverse of BodyIndexOf: with a wall followed by two objects of the current database, body 2
// is the third element.
const Model::Element* ElementOfBody(const Model::Project& project, Int32 bodyIndex)
{
    Int32 index = 0;
    for (const Model::Element& candidate : project.elements) {
        // The count goes up only when the first test holds, so elements without a body take no
        // number. As it is at least 1 when compared, an index of 0 or less finds nothing.
        if (HasBody(project, candidate) && ++index == bodyIndex)
            return &candidate;
    }
    return nullptr;
}

}  // namespace Host
