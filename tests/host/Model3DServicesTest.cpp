/*
 * Compares the 3D bounds and body components the host reports with geometry worked out here from
 * the same objects. ProjectBuilder places an object, BodyOf finds its body number, and FacesOf
 * follows polygons to edges to vertices through Component, putting points and normals into model
 * coordinates with Placed. The bounds are held against the script's own reference points, the
 * body's vertices and hand-computed boxes. Body numbers are good only for the window that is
 * current, so the window must not change between getting one and using it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <vector>

#include "ACAPI.hpp"
#include "HostApp/Application.hpp"
#include "LinkedAddOn.hpp"
#include "ModelBounds.hpp"
#include "ProjectBuilder.hpp"

namespace {

struct Point {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

Point operator-(const Point& a, const Point& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Point Cross(const Point& a, const Point& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double Dot(const Point& a, const Point& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double Distance(const Point& a, const Point& b) { return std::sqrt(Dot(a - b, a - b)); }

// One polygon of a body in model coordinates, read component by component.
struct Face {
    Point normal;
    // The first contour is the outer one and the rest are holes. Each pair runs in the polygon's
    // own direction of travel, so one segment's second point is the next one's first.
    std::vector<std::vector<std::pair<Point, Point>>> contours;  // the segments of each contour
};

// EXPECT is used because ASSERT cannot leave a function that returns a value. After a failed read
// the caller therefore goes on with the record as it stands.
API_Component3D Component(API_3DTypeID type, Int32 index, Int32 body)
{
    API_Component3D component{};
    component.header = {type, index, body};
    EXPECT_EQ(ACAPI_3D_GetComponent(&component), NoError) << type << " " << index;
    return component;
}

// Multiplies by a matrix of three rows of four, whose last column (elements 3, 7 and 11) is the
// translation. Directions such as normals pass move as false, since a translation would change
// them.
Point Placed(const API_Tranmat& m, double x, double y, double z, bool move = true)
{
    const double* t = m.tmx;
    return {t[0] * x + t[1] * y + t[2] * z + (move ? t[3] : 0.0), t[4] * x + t[5] * y + t[6] * z + (move ? t[7] : 0.0),
            t[8] * x + t[9] * y + t[10] * z + (move ? t[11] : 0.0)};
}

std::vector<Face> FacesOf(Int32 body)
{
    const API_Component3D bodyRecord = Component(API_BodyID, body, body);
    const API_Tranmat& m = bodyRecord.body.tranmat;
    std::vector<Face> faces;
    for (Int32 p = 1; p <= bodyRecord.body.nPgon; ++p) {
        const API_PgonType polygon = Component(API_PgonID, p, body).pgon;
        // The sign of ivect tells the direction: -3 means vector 3 reversed. Indices start at 1,
        // so zero is not needed for a real vector.
        const API_VectType vector = Component(API_VectID, std::abs(polygon.ivect), body).vect;
        const double sign = polygon.ivect < 0 ? -1.0 : 1.0;
        // Starts with one empty contour, because the loop appends to the last contour before it
        // has met any separator.
        Face face{Placed(m, sign * vector.x, sign * vector.y, sign * vector.z, false), {{}}};
        for (Int32 e = polygon.fpedg; e <= polygon.lpedg; ++e) {
            const Int32 entry = Component(API_PedgID, e, body).pedg.pedg;
            // A zero entry separates contours: 1, 2, 3, 4, 0, -5, -6, -7, -8 gives an outer
            // contour of four segments and a hole of four.
            if (entry == 0) {
                face.contours.emplace_back();
                continue;
            }
            const API_EdgeType edge = Component(API_EdgeID, std::abs(entry), body).edge;
            const API_VertType first = Component(API_VertID, edge.vert1, body).vert;
            const API_VertType second = Component(API_VertID, edge.vert2, body).vert;
            // A negative entry walks its edge from vert2 to vert1. The ends are swapped below, or
            // the segments would not join head to tail.
            Point from = Placed(m, first.x, first.y, first.z);
            Point to = Placed(m, second.x, second.y, second.z);
            if (entry < 0)
                std::swap(from, to);
            face.contours.back().push_back({from, to});
        }
        faces.push_back(face);
    }
    return faces;
}

Int32 BodyOf(const API_Guid& element)
{
    API_Elem_Head head;
    head.guid = element;
    API_ElemInfo3D info;
    EXPECT_EQ(ACAPI_Element_Get3DInfo(head, &info), NoError);
    // Callers treat the element as one body, so a range of several must show up as a failure.
    EXPECT_EQ(info.fbody, info.lbody);
    return info.fbody;
}

class Model3DServices : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(host_.Load(std::make_unique<Tests::LinkedAddOn>())); }

    // Must stay declared before project_, which is built from it; members are constructed in the
    // order of declaration.
    Host::Application host_;
    Tests::ProjectBuilder project_{host_};
};

struct PlacedCase {
    Tests::Part part;
    double angle;
    bool mirrored;
    Model::ParameterList parameters;
};

const PlacedCase kPlacedCases[] = {
    {Tests::Part::Rebar, 0.0, false, {}},
    {Tests::Part::Rebar, 0.7, true, {}},
    {Tests::Part::Rebar, 2.0, false, {{"iPosition", 2.0}}},
    {Tests::Part::Stirrup, -0.4, true, {}},
    {Tests::Part::Concrete, std::numbers::pi / 2, false, {}},
    {Tests::Part::Mesh, 0.3, false, {}},
};

TEST_F(Model3DServices, TheBoundsAreTheBoxOfTheReferencePointsTheScriptComputed)
{
    for (const PlacedCase& c : kPlacedCases) {
        const API_Guid object = project_.Place(
            c.part,
            {.at = {2.0, -3.0}, .level = 0.5, .angle = c.angle, .mirrored = c.mirrored, .parameters = c.parameters});
        const auto points = std::get<Model::NumberArray>(project_.ValueOf(object, "symbPos"));
        ASSERT_EQ(points.columns, 3);
        // Starting from inverted infinities lets the first point set both bounds without a special
        // case.
        constexpr double kInfinity = std::numeric_limits<double>::infinity();
        double low[3] = {kInfinity, kInfinity, kInfinity};
        double high[3] = {-kInfinity, -kInfinity, -kInfinity};
        // The points lie flat, three numbers to a row, so the remainder picks the axis: index 4 is
        // the y of the second point.
        for (std::size_t i = 0; i < points.values.size(); ++i) {
            low[i % 3] = std::min(low[i % 3], points.values[i]);
            high[i % 3] = std::max(high[i % 3], points.values[i]);
        }
        const API_Box3D box = Tests::BoundsOf(object);
        const std::string name(Tests::NameOf(c.part));
        EXPECT_NEAR(box.xMin, low[0], 1e-12) << name;
        EXPECT_NEAR(box.yMin, low[1], 1e-12) << name;
        EXPECT_NEAR(box.zMin, low[2], 1e-12) << name;
        EXPECT_NEAR(box.xMax, high[0], 1e-12) << name;
        EXPECT_NEAR(box.yMax, high[1], 1e-12) << name;
        EXPECT_NEAR(box.zMax, high[2], 1e-12) << name;
    }
}

// The host finds the bounds without building the body: they are the box of its vertices exactly.
TEST_F(Model3DServices, TheBoundsAreExactlyTheBoxOfTheBodysVertices)
{
    for (const PlacedCase& c : kPlacedCases) {
        const API_Guid object = project_.Place(
            c.part,
            {.at = {2.0, -3.0}, .level = 0.5, .angle = c.angle, .mirrored = c.mirrored, .parameters = c.parameters});
        const Int32 body = BodyOf(object);
        const API_Component3D record = Component(API_BodyID, body, body);
        constexpr double kInfinity = std::numeric_limits<double>::infinity();
        API_Box3D expected{kInfinity, kInfinity, kInfinity, -kInfinity, -kInfinity, -kInfinity};
        for (Int32 v = 1; v <= record.body.nVert; ++v) {
            const API_VertType vertex = Component(API_VertID, v, body).vert;
            const Point point = Placed(record.body.tranmat, vertex.x, vertex.y, vertex.z);
            // The new box is complete before it replaces the old one, so each comparison still
            // sees the previous bound.
            expected = {std::min(expected.xMin, point.x), std::min(expected.yMin, point.y),
                        std::min(expected.zMin, point.z), std::max(expected.xMax, point.x),
                        std::max(expected.yMax, point.y), std::max(expected.zMax, point.z)};
        }
        const API_Box3D box = Tests::BoundsOf(object);
        const std::string name(Tests::NameOf(c.part));
        // Compared without a tolerance, unlike the test above: a bound that differs from the
        // vertices in its last bit fails.
        EXPECT_EQ(box.xMin, expected.xMin) << name;
        EXPECT_EQ(box.yMin, expected.yMin) << name;
        EXPECT_EQ(box.zMin, expected.zMin) << name;
        EXPECT_EQ(box.xMax, expected.xMax) << name;
        EXPECT_EQ(box.yMax, expected.yMax) << name;
        EXPECT_EQ(box.zMax, expected.zMax) << name;
    }
}

// Every face is a set of closed contours whose outer one turns counter-clockwise about the face's
// unit normal, which points out of the body; the vertices lie within the element's 3D bounds.
TEST_F(Model3DServices, BodiesAreClosedPrismsWithOutwardNormals)
{
    for (const PlacedCase& c : kPlacedCases) {
        const API_Guid object =
            project_.Place(c.part, {.at = {2.0, -3.0}, .level = 0.5, .angle = c.angle, .mirrored = c.mirrored});
        const std::string name(Tests::NameOf(c.part));
        const API_Box3D box = Tests::BoundsOf(object);
        const Point centre{(box.xMin + box.xMax) / 2, (box.yMin + box.yMax) / 2, (box.zMin + box.zMax) / 2};
        const std::vector<Face> faces = FacesOf(BodyOf(object));
        // The stirrup's opening adds four inner sides to the two ends and four outer sides, so it
        // has 10 faces where the other parts have 6.
        const std::size_t holes = c.part == Tests::Part::Stirrup ? 1 : 0;
        ASSERT_EQ(faces.size(), 6 + 4 * holes) << name;
        for (std::size_t f = 0; f < faces.size(); ++f) {
            const Face& face = faces[f];
            EXPECT_NEAR(Dot(face.normal, face.normal), 1.0, 1e-12) << name << " face " << f;
            // Faces 0 and 1 are the ends, which alone are pierced by the opening and carry its
            // contour.
            EXPECT_EQ(face.contours.size(), f < 2 ? 1 + holes : 1) << name << " face " << f;
            for (const auto& contour : face.contours) {
                ASSERT_FALSE(contour.empty());
                // The remainder pairs the last segment with the first, so the check covers the
                // closing corner too.
                for (std::size_t s = 0; s < contour.size(); ++s)
                    EXPECT_LT(Distance(contour[s].second, contour[(s + 1) % contour.size()].first), 1e-12) << name;
            }
            Point turn;  // the outer contour's area vector (Newell)
            // The sum is twice the contour's area, pointing to the side from which it runs
            // counter-clockwise. The square (0,0), (1,0), (1,1), (0,1) adds 0, 1, 1 and 0 in z,
            // giving +2; walked backwards it gives -2.
            for (const auto& [from, to] : face.contours.front()) {
                const Point cross = Cross(from, to);
                turn = {turn.x + cross.x, turn.y + cross.y, turn.z + cross.z};
            }
            EXPECT_GT(Dot(turn, face.normal), 0.0) << name << " face " << f;
            const Point onFace = face.contours.front().front().first;
            const bool holeSide = f >= 6;
            // A normal that leaves the solid points away from the centre on an outer face, but
            // into the opening, hence towards the centre, on faces 6 to 9.
            EXPECT_EQ(Dot(onFace - centre, face.normal) > 0.0, !holeSide) << name << " face " << f;
        }
    }
}

TEST_F(Model3DServices, OnlyObjectsOfTheCurrentWindowHaveBodies)
{
    const API_Guid first = project_.Place(Tests::Part::Rebar);
    // Placed between the two objects to show that a wall takes no body number: the list after it
    // gets 2, not 3.
    const API_Guid wall = project_.PlaceElement(API_WallID);
    const API_Guid second = project_.Place(Tests::Part::List);
    EXPECT_EQ(BodyOf(first), 1);
    EXPECT_EQ(BodyOf(second), 2);

    API_Elem_Head head;
    head.guid = wall;
    API_ElemInfo3D info;
    EXPECT_EQ(ACAPI_Element_Get3DInfo(head, &info), APIERR_BADID);
    API_Box3D box;
    EXPECT_EQ(ACAPI_Database(DatabaseCode::CABO, &head, &box), APIERR_BADID);
    project_.OpenWindow(project_.AddDetailDrawing(u"Detail", u"D1"));
    head.guid = first;
    EXPECT_EQ(ACAPI_Element_Get3DInfo(head, &info), APIERR_BADID);
    EXPECT_EQ(ACAPI_Database(DatabaseCode::CABO, &head, &box), APIERR_BADID);

    API_Component3D component{};
    component.header = {API_BodyID, 1, 1};
    EXPECT_EQ(ACAPI_3D_GetComponent(&component), APIERR_BADID) << "the detail drawing holds no objects";
    project_.OpenWindow(project_.FloorPlan());
    // With body 1 there again, the fault lies in the component asked for, which gives
    // APIERR_BADPARS instead of APIERR_BADID. Index 0 is below the first, 7 is past the rebar's
    // six polygons, and the last has a type that cannot be read.
    for (const API_3D_Head outside : {API_3D_Head{API_PgonID, 0, 1}, API_3D_Head{API_PgonID, 7, 1},
                                      API_3D_Head{API_VertID, 9, 1}, API_3D_Head{API_Zombie3DID, 1, 1}}) {
        component.header = outside;
        EXPECT_EQ(ACAPI_3D_GetComponent(&component), APIERR_BADPARS) << outside.typeID << " " << outside.index;
    }
}

TEST_F(Model3DServices, AFlatObjectLiesOnItsFootprintAndAComplexOneOnItsMembersBox)
{
    const API_Guid list = project_.Place(Tests::Part::List, {.at = {1.0, 1.0}, .level = 2.0, .a = 4.0, .b = 2.0});
    // The footprint runs from the position by a and b: x from 1 to 1 + 4, y up to 1 + 2, and both
    // z bounds equal the level.
    const API_Box3D flat = Tests::BoundsOf(list);
    EXPECT_EQ(flat.xMin, 1.0);
    EXPECT_EQ(flat.xMax, 5.0);
    EXPECT_EQ(flat.yMax, 3.0);
    EXPECT_EQ(flat.zMin, 2.0);
    EXPECT_EQ(flat.zMax, 2.0);

    const API_Guid beam = project_.Place(
        Tests::Part::Beam, {.at = {10.0, 0.0},
                            .level = 1.0,
                            .parameters = {{"ironMinMax", Model::NumberArray{1, 6, {0, -0.1, 0, 4, 0.2, 0.3}}}}});
    // ironMinMax holds the low corner and then the high one, relative to the object. Moved by (10,
    // 0, 1), x runs from 10 to 14 and the top is 1 + 0.3.
    const API_Box3D members = Tests::BoundsOf(beam);
    EXPECT_EQ(members.xMin, 10.0);
    EXPECT_EQ(members.xMax, 14.0);
    EXPECT_EQ(members.yMin, -0.1);
    EXPECT_EQ(members.zMax, 1.3);
}

}  // namespace
