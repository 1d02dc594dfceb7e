/*
 * Places rebars, stirrups and a wall in a host project and checks the polygons read from their 3D
 * model. The checks go by geometry: contours must close, normals must have length one, and the
 * corners must reach the element's bounding box. Further tests cover the filter by the object's
 * axis and host calls that fail part-way, where the edges read before the failure are kept.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "ACAPI.hpp"
#include "HostApp/Application.hpp"
#include "HostRecords.hpp"
#include "LinkedAddOn.hpp"
#include "ModelBounds.hpp"
#include "ProjectBuilder.hpp"
#include "listing/ElementData.hpp"
#include "listing/ElementPolygons.hpp"

namespace {

using Tests::CallsOf;

class ElementPolygons : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(host_.Load(std::make_unique<Tests::LinkedAddOn>())); }

    // Declared first because project_ is built on it.
    Host::Application host_;
    Tests::ProjectBuilder project_{host_};
};

// Compares each coordinate by itself with a tolerance of 1e-12, which leaves room for the rounding
// of turned coordinates.
bool Near(const API_Coord3D& a, const API_Coord3D& b)
{
    return std::fabs(a.x - b.x) < 1e-12 && std::fabs(a.y - b.y) < 1e-12 && std::fabs(a.z - b.z) < 1e-12;
}

// Whether the segments follow one another, each starting where the one before ended, and the last
// ends where the first started.
bool Closed(const std::vector<EdgeSegment>& segments)
{
    for (std::size_t i = 0; i < segments.size(); ++i) {
        // The modulo leads from the last segment back to the first: with four segments, index 3 is
        // compared with index 0.
        if (!Near(segments[i].end, segments[(i + 1) % segments.size()].start))
            return false;
    }
    // An empty list would pass the loop untested, so it is reported as not closed.
    return !segments.empty();
}

TEST_F(ElementPolygons, ABoxsPolygonsAreItsFacesInModelCoordinates)
{
    // A position, a level and a quarter turn together make sure that model coordinates, and not
    // the object's own, are returned.
    const API_Guid rebar =
        project_.Place(Tests::Part::Rebar, {.at = {2.0, 3.0}, .level = 0.5, .angle = std::numbers::pi / 2});
    const std::vector<PolygonRecord> polygons = GetElementPolygons(rebar, false);
    ASSERT_EQ(polygons.size(), 6u);
    EXPECT_TRUE(Near(polygons[0].normal, {0, 0, 1}));
    EXPECT_TRUE(Near(polygons[1].normal, {0, 0, -1}));

    const API_Box3D box = Tests::BoundsOf(rebar);
    // Starts inside out, so the first point replaces all six limits. The starts of the edges are
    // enough, since in a closed contour every end is also a start.
    API_Box3D reached{1e9, 1e9, 1e9, -1e9, -1e9, -1e9};
    for (const PolygonRecord& polygon : polygons) {
        EXPECT_EQ(polygon.separatorCount, 0);
        EXPECT_EQ(polygon.edges.size(), 4u);
        EXPECT_TRUE(Closed(polygon.edges));
        EXPECT_NEAR(std::hypot(polygon.normal.x, polygon.normal.y, polygon.normal.z), 1.0, 1e-12);
        for (const EdgeSegment& edge : polygon.edges) {
            reached = {std::min(reached.xMin, edge.start.x), std::min(reached.yMin, edge.start.y),
                       std::min(reached.zMin, edge.start.z), std::max(reached.xMax, edge.start.x),
                       std::max(reached.yMax, edge.start.y), std::max(reached.zMax, edge.start.z)};
        }
    }
    EXPECT_NEAR(reached.xMin, box.xMin, 1e-12);
    EXPECT_NEAR(reached.yMin, box.yMin, 1e-12);
    EXPECT_NEAR(reached.zMin, box.zMin, 1e-12);
    EXPECT_NEAR(reached.xMax, box.xMax, 1e-12);
    EXPECT_NEAR(reached.yMax, box.yMax, 1e-12);
    EXPECT_NEAR(reached.zMax, box.zMax, 1e-12);
    // A quarter turn takes the object's x direction to y and its y direction to -x. Its reach of
    // 0.012 in y therefore ends at x = 1.988, and its length of 3.0 ends at y = 6.0.
    EXPECT_NEAR(box.xMin, 2.0 - 0.012, 1e-12) << "turned by a right angle";
    EXPECT_NEAR(box.yMax, 3.0 + 3.0, 1e-12);
}

TEST_F(ElementPolygons, AHoleIsASecondContourAfterASeparator)
{
    const API_Guid stirrup = project_.Place(Tests::Part::Stirrup, {.at = {1.0, 1.0}, .angle = 0.4, .mirrored = true});
    const std::vector<PolygonRecord> polygons = GetElementPolygons(stirrup, false);
    ASSERT_EQ(polygons.size(), 10u);
    for (std::size_t p = 0; p < polygons.size(); ++p) {
        const PolygonRecord& polygon = polygons[p];
        // The first two polygons are the faces with the hole: four outer edges, one separator and
        // four inner edges. The other eight are the four outer and four inner sides, which makes
        // ten.
        const bool face = p < 2;
        EXPECT_EQ(polygon.separatorCount, face ? 1 : 0) << p;
        ASSERT_EQ(polygon.edges.size(), face ? 8u : 4u) << p;
        // Splits a face into its two contours, as each has to close by itself. For a side this is
        // the beginning, so the check below covers all of its edges.
        const auto middle = polygon.edges.begin() + (face ? 4 : 0);
        EXPECT_TRUE(Closed({middle, polygon.edges.end()})) << p;
        if (face) {
            EXPECT_TRUE(Closed({polygon.edges.begin(), middle})) << p;
        }
    }
}

TEST_F(ElementPolygons, TheAxisFilterKeepsThePolygonsAtRightAnglesToTheObjectsAxis)
{
    const API_Guid rebar = project_.Place(Tests::Part::Rebar, {.angle = 0.3});
    const std::vector<PolygonRecord> polygons = GetElementPolygons(rebar, true);
    // Of the six faces the two at the ends drop out, because their normals run along the axis.
    ASSERT_EQ(polygons.size(), 4u) << "the top, the bottom and the two long sides";
    // The object's own x direction after the turn by 0.3.
    const API_Coord3D axis{std::cos(0.3), std::sin(0.3), 0.0};
    // Cutting the cosine to six decimals moves an angle near a right one by about 1e-6 at most,
    // well within this tolerance.
    for (const PolygonRecord& polygon : polygons)
        EXPECT_NEAR(AngleBetween3D(polygon.normal, axis), std::numbers::pi / 2, 1e-4);
}

TEST_F(ElementPolygons, WhatTheHostCannotDeliverIsPassedOverOrEndsItsPolygon)
{
    const API_Guid rebar = project_.Place(Tests::Part::Rebar);
    auto& faults = Host::Runtime::Get().faults;
    // The body, the first polygon, its vector, its first entry, that edge and its two vertices come
    // first; the second entry fails.
    faults.FailNthCallOf("ACAPI_3D_GetComponent", CallsOf("ACAPI_3D_GetComponent") + 8, APIERR_GENERAL);
    const std::vector<PolygonRecord> cut = GetElementPolygons(rebar, false);
    // The polygon that was cut short stays in the list, and the reading goes on with the next one.
    ASSERT_EQ(cut.size(), 6u);
    EXPECT_EQ(cut[0].edges.size(), 1u) << "what was read before stays";
    EXPECT_EQ(cut[1].edges.size(), 4u);

    // The next component call is the one for the body, so this time no polygon is reached at all.
    faults.FailNthCallOf("ACAPI_3D_GetComponent", CallsOf("ACAPI_3D_GetComponent") + 1, APIERR_GENERAL);
    EXPECT_EQ(GetElementPolygons(rebar, false).size(), 0u) << "the body is passed over";
    EXPECT_EQ(GetElementPolygons(project_.PlaceElement(API_WallID), false).size(), 0u);
    // This changes the current window for the whole host, so it has to come after the checks that
    // need the model.
    project_.OpenWindow(project_.AddDetailDrawing(u"Detail", u"D1"));
    EXPECT_EQ(GetElementPolygons(rebar, false).size(), 0u) << "not in the current window";
}

}  // namespace
