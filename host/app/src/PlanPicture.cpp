/*
 * Draws a plan as a bitmap: pixels start as ground, then the upward faces of each element found
 * are filled by testing pixel centres against the face's contours. DrawPlan first settles the
 * frame, from the given box or from the index's extent, and asks the index for the elements
 * meeting the part that frame shows. Each body's faces become contours in model coordinates, and
 * PlanFrame converts between those and columns and rows. Faces share one colour and carry no
 * depth, so their drawing order does not affect the picture.
 */
#include "PlanPicture.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "ObjectBodies.hpp"
#include "Services.hpp"

namespace Host {
namespace {

using PlanContour = std::vector<API_VertType>;  // model coordinates, z not used

// A face's contours, each as the points its edges start from.
std::vector<PlanContour> ContoursOf(const Body& body, const API_PgonType& polygon)
{
    // One contour is open from the start so that back() is valid. A zero entry opens the next one:
    // entries 1, 2, 3, 0, 4, 5, 6 give two contours of three points.
    std::vector<PlanContour> contours(1);
    // The range includes lpedg, and the body's tables are numbered from 1, hence the subtractions
    // below.
    for (Int32 entry = polygon.fpedg; entry <= polygon.lpedg; ++entry) {
        const Int32 edgeIndex = body.polygonEdges.at(static_cast<std::size_t>(entry - 1));
        if (edgeIndex == 0) {
            contours.emplace_back();
            continue;
        }
        const API_EdgeType& edge = body.edges.at(static_cast<std::size_t>(std::abs(edgeIndex) - 1));
        // A negative index walks the edge backwards, so its start is vert2: an edge from 3 to 7
        // used as negative starts at 7.
        const Int32 start = edgeIndex > 0 ? edge.vert1 : edge.vert2;
        contours.back().push_back(Placed(body.transformation, body.vertices.at(static_cast<std::size_t>(start - 1))));
    }
    return contours;
}

// A negative ivect means the stored vector reversed. Vertical faces (z of 0) and faces without a
// vector do not count.
bool LooksUp(const Body& body, const API_PgonType& polygon)
{
    if (polygon.ivect == 0)
        return false;
    const double z = body.vectors.at(static_cast<std::size_t>(std::abs(polygon.ivect) - 1)).z;
    return (polygon.ivect > 0 ? z : -z) > 0.0;
}

// Whether the point lies inside the face: inside an odd number of its contours.
bool Inside(const std::vector<PlanContour>& contours, double x, double y)
{
    bool inside = false;
    for (const PlanContour& contour : contours) {
        // j trails i and begins at the last point, which closes the contour. For an empty contour
        // size() - 1 wraps around, but the loop ends before j is used.
        for (std::size_t i = 0, j = contour.size() - 1; i < contour.size(); j = i++) {
            const API_VertType& a = contour[i];
            const API_VertType& b = contour[j];
            // Counts the edges crossed to the right of the point. Comparing both ends with the
            // same strict test counts a shared vertex once and rules out a.y == b.y, so the
            // division is never by zero.
            if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x)
                inside = !inside;
        }
    }
    return inside;
}

// Maps model coordinates to pixels: the box fitted into the picture, centred.
class PlanFrame {
public:
    PlanFrame(const API_Box& box, Int32 width, Int32 height)
    {
        // A box without width or height would otherwise divide by zero.
        constexpr double kSmallest = 1e-9;
        const double boxWidth = std::max(box.xMax - box.xMin, kSmallest);
        const double boxHeight = std::max(box.yMax - box.yMin, kSmallest);
        // The smaller scale lets both sides fit. A box 10 by 5 in 200 by 200 pixels gives min(20,
        // 40) = 20, so the picture shows 10 by 10 units, with 2.5 spare above and below.
        scale_ = std::min(width / boxWidth, height / boxHeight);
        left_ = (box.xMin + box.xMax) / 2.0 - width / scale_ / 2.0;
        top_ = (box.yMin + box.yMax) / 2.0 + height / scale_ / 2.0;
    }

    // The part of the plan the picture shows.
    API_Box Shown(Int32 width, Int32 height) const { return {left_, top_ - height / scale_, left_ + width / scale_, top_}; }

    // The half addresses a pixel's centre. Rows count downwards while y grows upwards, so Y
    // subtracts from top_.
    double X(Int32 column) const { return left_ + (column + 0.5) / scale_; }
    double Y(Int32 row) const { return top_ - (row + 0.5) / scale_; }
    double Column(double x) const { return (x - left_) * scale_; }
    double Row(double y) const { return (top_ - y) * scale_; }

private:
    double scale_ = 1.0;
    double left_ = 0.0;
    double top_ = 0.0;
};

void Fill(RgbPicture& picture, Int32 column, Int32 row, RgbPicture::Pixel colour)
{
    // Pixels lie row by row, three bytes each: column 2 of row 1 at width 100 starts at byte 306.
    // The position is not checked here, so callers must stay inside the picture.
    const std::size_t offset = (static_cast<std::size_t>(row) * picture.width + column) * 3;
    picture.pixels[offset] = colour.red;
    picture.pixels[offset + 1] = colour.green;
    picture.pixels[offset + 2] = colour.blue;
}

void DrawFace(RgbPicture& picture, const PlanFrame& frame, const std::vector<PlanContour>& contours)
{
    double xMin = std::numeric_limits<double>::infinity();
    double yMin = xMin;
    double xMax = -xMin;
    double yMax = -xMin;
    for (const PlanContour& contour : contours) {
        for (const API_VertType& point : contour) {
            xMin = std::min(xMin, point.x);
            yMin = std::min(yMin, point.y);
            xMax = std::max(xMax, point.x);
            yMax = std::max(yMax, point.y);
        }
    }
    // A face without points leaves the bounds infinite and ends here.
    if (!std::isfinite(xMin) || !std::isfinite(yMin) || !std::isfinite(xMax) || !std::isfinite(yMax))
        return;
    // Clamping comes before the cast, because casting a double outside Int32's range is undefined.
    // The upper limit is the width itself, as the loops exclude their end.
    const auto clampColumn = [&](double value) {
        return static_cast<Int32>(std::clamp(value, 0.0, double(picture.width)));
    };
    const auto clampRow = [&](double value) {
        return static_cast<Int32>(std::clamp(value, 0.0, double(picture.height)));
    };
    const Int32 firstColumn = clampColumn(std::floor(frame.Column(xMin)));
    const Int32 lastColumn = clampColumn(std::ceil(frame.Column(xMax)));
    // The greatest y gives the first row, since rows count from the top.
    const Int32 firstRow = clampRow(std::floor(frame.Row(yMax)));
    const Int32 lastRow = clampRow(std::ceil(frame.Row(yMin)));
    for (Int32 row = firstRow; row < lastRow; ++row) {
        for (Int32 column = firstColumn; column < lastColumn; ++column) {
            if (Inside(contours, frame.X(column), frame.Y(row)))
                Fill(picture, column, row, kPlanFootprint);
        }
    }
}

}  // namespace

RgbPicture DrawPlan(const Model::Project& project, PlanIndex& index, const std::optional<API_Box>& box, Int32 width,
                    Int32 height)
{
    constexpr API_ElemFilterFlags kDrawn = APIFilt_OnVisLayer | APIFilt_OnActFloor;
    RgbPicture picture{width, height, {}};
    picture.pixels.resize(static_cast<std::size_t>(width) * height * 3);
    for (Int32 row = 0; row < height; ++row) {
        for (Int32 column = 0; column < width; ++column)
            Fill(picture, column, row, kPlanGround);
    }
    // Frames the empty picture when no box is given and the index has no extent.
    constexpr API_Box kNothingDrawn{0.0, 0.0, 1.0, 1.0};
    const PlanFrame frame(box ? *box : index.Extent(project, kDrawn).value_or(kNothingDrawn), width, height);
    // The part shown can be larger than the box when the proportions differ, so elements in the
    // margins are drawn too.
    for (const Model::Element* element : index.ElementsMeeting(project, frame.Shown(width, height), kDrawn)) {
        const std::optional<Body> body = BodyOf(project, *element);
        for (const API_PgonType& polygon : body ? body->polygons : std::vector<API_PgonType>{}) {
            if (LooksUp(*body, polygon))
                DrawFace(picture, frame, ContoursOf(*body, polygon));
        }
    }
    return picture;
}

}  // namespace Host
