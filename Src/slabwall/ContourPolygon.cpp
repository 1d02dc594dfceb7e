/*
 * Builds the rings of a slab polygon or a wall side, cuts openings out of them and writes them
 * into two parameter arrays. SetFromPolygon and MakeWallSideRect both discard the earlier content;
 * SubtractOpenings then cuts one opening at a time, each from the result of the one before.
 * Openings are placed by their distance along the wall, so they must be cut before the outline is
 * moved or turned out of that frame. The sign of SignedArea tells a ring's direction, and both the
 * reversing and the sorting of Clipper's result rely on it.
 */
#include "slabwall/ContourPolygon.hpp"

#include <algorithm>
#include <cmath>
#include <exception>
#include <numbers>
#include <span>

#include "ACAPI.hpp"
#include "frame/HandleContents.hpp"
#include "frame/ParameterNames.hpp"
#include "frame/Parameters.hpp"
#include "slabwall/PlaneGeometry.hpp"

namespace {

constexpr double kClipperScale = 100000.0;
constexpr double kClipperLimit = 21474.83647;  // the largest coordinate whose scaled form fits Int32
constexpr double kVertexRowCode = 0.025;
constexpr double kClosingRowCode = 0.051;

// A ring gives one row of three numbers per vertex and a closing row that repeats its first vertex
// under the other code: a rectangle gives 5 rows, 15 numbers. An empty ring adds nothing.
void AppendRows(const Ring& ring, std::vector<double>& rows)
{
    for (const API_Coord& vertex : ring)
        rows.insert(rows.end(), {kVertexRowCode, vertex.x, vertex.y});
    if (!ring.empty())
        rows.insert(rows.end(), {kClosingRowCode, ring.front().x, ring.front().y});
}

void MakeCounterClockwise(Ring& ring)
{
    if (ContourPolygon::SignedArea(ring) < 0)
        ContourPolygon::ReverseRing(ring);
}

}  // namespace

bool ContourPolygon::AppendContour(API_Coord* const* coords, Int32 first, Int32 end, API_PolyArc* const* arcs,
                                   Ring& target) const
{
    const std::span<const API_Coord> points = HandleSpan(coords);
    const std::span<const API_PolyArc> arcRecords = HandleSpan(arcs);
    const auto holds = [&points](Int32 index) { return index >= 0 && static_cast<std::size_t>(index) < points.size(); };
    for (Int32 i = first; i < end; ++i) {
        if (!holds(i))
            continue;
        target.push_back(points[static_cast<std::size_t>(i)]);
        const auto arc = std::find_if(arcRecords.begin(), arcRecords.end(),
                                      [i](const API_PolyArc& record) { return record.begIndex == i; });
        // The end index may equal `end`, the closing vertex outside the range, so it is checked
        // against all the points. An arc without a usable end or centre leaves a straight edge.
        if (arc == arcRecords.end() || !holds(arc->endIndex))
            continue;
        // An arc bends an edge by less than a full turn; its chords are then at most a circle's.
        const double turns = std::abs(arc->arcAngle) / (2 * std::numbers::pi);
        // The negated comparison also refuses a NaN angle, which `turns >= 1.0` would let through.
        if (!(turns < 1.0))
            return false;
        API_Coord center;
        if (!ArcCenter(points[static_cast<std::size_t>(arc->begIndex)], points[static_cast<std::size_t>(arc->endIndex)],
                       arc->arcAngle, center))
            continue;
        // A quarter turn at 64 segments gives 16 chords, so 15 points are added between its ends.
        // The arc's end vertex comes with the next index, or is the ring's first vertex. An angle
        // of 0 gives 0 chords, and the loop with its division does not run.
        const auto chords = static_cast<UInt16>(std::ceil(turns * arcSegmentsPerCircle));
        for (UInt16 k = 1; k < chords; ++k)
            target.push_back(RotateAround(points[static_cast<std::size_t>(i)], center, k * arc->arcAngle / chords));
    }
    return true;
}

bool ContourPolygon::SetFromPolygon(const API_ElementMemo& polygon)
{
    contour.clear();
    holes.clear();
    const std::span<const Int32> ends = HandleSpan(polygon.pends);
    const std::span<const API_Coord> points = HandleSpan(polygon.coords);
    if (ends.size() < 2 || points.size() < 2)
        return true;
    // Each end is the index of a contour's last coordinate, which repeats its first; leaving it
    // out keeps the ring open. Ends 0, 5, 10 give an outline from coordinates 1 to 4 and a hole
    // from 6 to 9.
    bool divided = AppendContour(polygon.coords, ends[0] + 1, ends[1], polygon.parcs, contour);
    for (std::size_t j = 2; j < ends.size() && divided; ++j)
        divided = AppendContour(polygon.coords, ends[j - 1] + 1, ends[j], polygon.parcs, holes.emplace_back());
    if (!divided) {
        contour.clear();
        holes.clear();
        return false;
    }
    // ReverseRing leaves vertex 0 in place, so the outline still starts at the origin if it is
    // reversed below.
    Translate(-points[1].x, -points[1].y);
    MakeCounterClockwise(contour);
    for (Ring& hole : holes)
        MakeCounterClockwise(hole);
    return true;
}

void ContourPolygon::MakeWallSideRect(double x0, double length, double height)
{
    contour = {{x0, 0.0}, {x0 + length, 0.0}, {x0 + length, height}, {x0, height}};
    holes.clear();
    // The corners run clockwise when just one of length and height is negative.
    MakeCounterClockwise(contour);
}

void ContourPolygon::MakeOpeningRect(double center, double sill, double width, double height, Ring& target)
{
    target = {{center - width / 2, sill},
              {center + width / 2, sill},
              {center + width / 2, sill + height},
              {center - width / 2, sill + height}};
}

void ContourPolygon::SubtractOpenings(API_Guid* const* openings, bool fromWallStart, double wallLength)
{
    for (const API_Guid& guid : HandleSpan(openings)) {
        API_Element opening{};
        opening.header.guid = guid;
        if (ACAPI_Element_Get(&opening) != NoError || opening.opening.width == 0.0 || opening.opening.height == 0.0)
            continue;
        // From the end of a wall 5 long, an opening at 1.2 is centred at 3.8.
        const double center = fromWallStart ? opening.opening.objLoc : wallLength - opening.opening.objLoc;
        Ring rect;
        MakeOpeningRect(center, opening.opening.lower, opening.opening.width, opening.opening.height, rect);
        MakeCounterClockwise(rect);
        SubtractRect(rect);
    }
}

void ContourPolygon::SubtractRect(const Ring& opening)
{
    // This must come before the conversion, since casting a double outside Int32's range is
    // undefined.
    if (!FitsClipper(opening) || !FitsClipper(contour) ||
        !std::all_of(holes.begin(), holes.end(), [](const Ring& hole) { return FitsClipper(hole); }))
        return;
    ClipperLib::Paths subject(1 + holes.size());
    ToClipperPath(contour, subject[0]);
    for (std::size_t h = 0; h < holes.size(); ++h) {
        // A copy is reversed, so the stored hole keeps its direction if the cut is given up below.
        Ring clockwise = holes[h];
        if (SignedArea(clockwise) > 0)
            ReverseRing(clockwise);
        ToClipperPath(clockwise, subject[h + 1]);
    }
    ClipperLib::Path clip;
    ToClipperPath(opening, clip);
    ClipperLib::Paths solution;
    try {
        ClipperLib::Clipper clipper;
        clipper.AddPaths(subject, ClipperLib::ptSubject, true);
        clipper.AddPath(clip, ClipperLib::ptClip, true);
        // With even-odd filling the inside of a hole counts as empty, so an opening that overlaps
        // a hole merges with it.
        if (!clipper.Execute(ClipperLib::ctDifference, solution, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd))
            return;
    } catch (const std::exception&) {
        return;
    }
    Ring outline;
    double outlineArea = 0.0;
    GS::Array<Ring> newHoles;
    // A window inside the outline comes back as a negative path; a door touching its edge only
    // notches the outline. A full-height opening that leaves pieces of area 3 and 9 keeps the 9.
    for (const ClipperLib::Path& path : solution) {
        Ring ring;
        FromClipperPath(path, ring);
        const double area = SignedArea(ring);
        if (area < 0) {
            ReverseRing(ring);
            newHoles.push_back(std::move(ring));
        } else if (area > outlineArea) {
            outline = std::move(ring);
            outlineArea = area;
        }
    }
    // An opening that covers the whole outline leaves the contour empty.
    contour = std::move(outline);
    holes = std::move(newHoles);
}

void ContourPolygon::Translate(double dx, double dy)
{
    const auto move = [dx, dy](Ring& ring) {
        for (API_Coord& vertex : ring)
            vertex = {vertex.x + dx, vertex.y + dy};
    };
    move(contour);
    for (Ring& hole : holes)
        move(hole);
}

void ContourPolygon::Rotate(double angle)
{
    const auto turn = [angle](Ring& ring) {
        for (API_Coord& vertex : ring)
            vertex = RotateVector(vertex, angle);
    };
    turn(contour);
    for (Ring& hole : holes)
        turn(hole);
}

void ContourPolygon::ReverseRing(Ring& ring)
{
    const std::size_t n = ring.size();
    // Swapping k with n - k turns 0 1 2 3 into 0 3 2 1.
    for (std::size_t k = 1; k < (n + 1) / 2; ++k)
        std::swap(ring[k], ring[n - k]);
}

// Sums trapezoids between each edge and the y axis, positive for counter-clockwise rings: the unit
// square gives 1. An empty ring gives 0.
double ContourPolygon::SignedArea(const Ring& ring)
{
    double sum = 0.0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const API_Coord& previous = ring[(i + ring.size() - 1) % ring.size()];
        sum += (ring[i].y - previous.y) * (ring[i].x + previous.x);
    }
    return 0.5 * sum;
}

BoundingBox ContourPolygon::GetBoundingBox() const
{
    // An empty outline gives a box of zeros, the same as a single point at the origin.
    if (contour.empty())
        return {};
    BoundingBox box{contour.front().x, contour.front().y, contour.front().x, contour.front().y};
    for (const API_Coord& vertex : contour) {
        box.minX = std::min(box.minX, vertex.x);
        box.minY = std::min(box.minY, vertex.y);
        box.maxX = std::max(box.maxX, vertex.x);
        box.maxY = std::max(box.maxY, vertex.y);
    }
    return box;
}

bool ContourPolygon::IsFinite() const
{
    const auto finite = [](const Ring& ring) {
        return std::all_of(ring.begin(), ring.end(),
                           [](const API_Coord& vertex) { return std::isfinite(vertex.x) && std::isfinite(vertex.y); });
    };
    return finite(contour) && std::all_of(holes.begin(), holes.end(), finite);
}

bool ContourPolygon::FitsClipper(const Ring& ring)
{
    // NaN fails these comparisons, so such a ring is refused too.
    return std::all_of(ring.begin(), ring.end(), [](const API_Coord& vertex) {
        return std::abs(vertex.x) <= kClipperLimit && std::abs(vertex.y) <= kClipperLimit;
    });
}

void ContourPolygon::ToClipperPath(const Ring& ring, ClipperLib::Path& path)
{
    path.clear();
    // The cast drops digits beyond the fifth decimal, towards zero: 1.234567 becomes 123456.
    for (const API_Coord& vertex : ring)
        path.emplace_back(static_cast<Int32>(vertex.x * kClipperScale), static_cast<Int32>(vertex.y * kClipperScale));
}

void ContourPolygon::FromClipperPath(const ClipperLib::Path& path, Ring& ring)
{
    ring.clear();
    for (const ClipperLib::IntPoint& point : path)
        ring.push_back({static_cast<double>(point.X) / kClipperScale, static_cast<double>(point.Y) / kClipperScale});
}

GSErrCode ContourPolygon::WriteOutlineParameters(API_AddParType** parameters) const
{
    std::vector<double> coords;
    AppendRows(contour, coords);
    for (const Ring& hole : holes)
        AppendRows(hole, coords);
    const BoundingBox box = GetBoundingBox();
    // The corners run clockwise from the lower left: a 5 by 3 box at the origin gives 0, 0, 0, 3,
    // 5, 3, 5, 0.
    const double wholePoly[] = {box.minX, box.minY, box.minX, box.maxY, box.maxX, box.maxY, box.maxX, box.minY};
    GSErrCode result = NoError;
    for (API_AddParType& record : Parameters::Records(parameters)) {
        GSErrCode error = NoError;
        if (Parameters::HasName(record, ParameterName::kEtCoords))
            error = Parameters::WriteNumbers(record, static_cast<Int32>(coords.size() / 3), 3, coords);
        else if (Parameters::HasName(record, ParameterName::kEtWholePoly))
            error = Parameters::WriteNumbers(record, 1, 8, wholePoly);
        // The first error is kept while the remaining records are still written.
        if (result == NoError)
            result = error;
    }
    return result;
}
