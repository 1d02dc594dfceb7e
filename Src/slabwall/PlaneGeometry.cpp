/*
 * Does the plane arithmetic that fits reinforcement to walls and slabs. The functions share no
 * state and build on one another: Distance and RotateAround start from VectorBetween, and
 * ClipSegmentToProjection joins ProjectPointToLine with Distance. Tolerances divert tiny arc
 * angles, nearly vertical lines and very short vectors to fixed answers before the general
 * formulas divide.
 */
#include "slabwall/PlaneGeometry.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kShortestVector = 1e-5;
constexpr double kSmallestArcAngle = 1e-5;
constexpr double kHalfCircleTolerance = 0.0001;
constexpr double kAxisTolerance = 0.0001;
constexpr double kCosineScale = 1000000.0;

double Length(const API_Coord& v) { return std::hypot(v.x, v.y); }

// The vector shrunk by its largest component: the same direction, with a length from 1 to √2, so
// that products of any two finite vectors stay finite.
API_Coord Shrunk(const API_Coord& v)
{
    // A zero vector would divide by zero here, so AngleBetween2D turns short vectors away first.
    const double scale = std::max(std::abs(v.x), std::abs(v.y));
    return {v.x / scale, v.y / scale};
}

}  // namespace

bool ArcCenter(const API_Coord& p1, const API_Coord& p2, double angle, API_Coord& center)
{
    if (std::abs(angle) < kSmallestArcAngle) {
        center = {};
        return false;
    }
    const API_Coord m{(p1.x + p2.x) / 2, (p1.y + p2.y) / 2};
    if (std::abs(std::abs(angle) - std::numbers::pi) < kHalfCircleTolerance) {
        center = m;
        return true;
    }
    // The centre lies on the chord's perpendicular bisector, cot(angle / 2) half chords from the
    // midpoint; the sign of the angle picks the side. From (0, 0) to (2, 0) with π/2, k is 1 and
    // the centre (1, 1).
    const double k = 1 / std::tan(angle / 2);
    center = {m.x - (m.y - p1.y) * k, m.y + (m.x - p1.x) * k};
    return true;
}

double Orientation(const API_Coord& a, const API_Coord& b, const API_Coord& c)
{
    return (c.y - a.y) * (b.x - a.x) - (b.y - a.y) * (c.x - a.x);
}

double DistancePointToLine(double x1, double y1, double x2, double y2, double px, double py)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    // The numerator is twice the area of the triangle the three points form; divided by its base
    // it leaves the height.
    return std::abs(dy * px - dx * py + x2 * y1 - y2 * x1) / std::sqrt(dx * dx + dy * dy);
}

double Distance(const API_Coord& p, const API_Coord& q) { return Length(VectorBetween(p, q)); }

API_Coord ProjectPointToLine(const API_Coord& p, const API_Sector& line)
{
    const double dx = line.c2.x - line.c1.x;
    if (std::abs(dx) < kAxisTolerance)
        return {line.c1.x, p.y};
    const double dy = line.c2.y - line.c1.y;
    if (std::abs(dy) < kAxisTolerance)
        return {p.x, line.c2.y};
    // With the line as y = s·x + t, the point (2, 0) and a line from (0, 0) to (1, 1) give s = 1,
    // t = 0, d = 2 and the foot (1, 1).
    const double s = dy / dx;
    const double t = line.c1.y - s * line.c1.x;
    const double d = s * s + 1;
    return {(p.x + s * p.y - s * t) / d, (s * p.x + s * s * p.y + t) / d};
}

API_Coord RotateAround(const API_Coord& p, const API_Coord& center, double angle)
{
    const API_Coord turned = RotateVector(VectorBetween(center, p), angle);
    return {center.x + turned.x, center.y + turned.y};
}

API_Coord RotateVector(const API_Coord& v, double angle)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

API_Coord VectorBetween(const API_Coord& p, const API_Coord& q) { return {q.x - p.x, q.y - p.y}; }

API_Sector ReverseSegment(const API_Sector& s) { return {s.c2, s.c1}; }

double AngleBetween2D(const API_Coord& u, const API_Coord& v)
{
    if (Length(u) < kShortestVector || Length(v) < kShortestVector)
        return 0.0;
    // Components near 1e200 would overflow when multiplied; shrinking leaves the angle as it was.
    const API_Coord a = Shrunk(u);
    const API_Coord b = Shrunk(v);
    const double exact = (a.x * b.x + a.y * b.y) / (Length(a) * Length(b));
    if (!std::isfinite(exact))
        return 0.0;  // a vector without a direction (an infinite or undefined component)
    // The cast cuts toward zero, so a cosine that rounding pushed just past 1 comes back to 1,
    // while 0.9999999 becomes 0.999999 and gives about 0.0014 instead of 0.
    const double c = static_cast<double>(static_cast<Int32>(exact * kCosineScale)) / kCosineScale;
    if (c < -1.0 || c > 1.0)
        return 0.0;
    return std::acos(c);
}

API_Sector ClipSegmentToProjection(const API_Sector& a, const API_Sector& b)
{
    const double length = Distance(a.c1, a.c2);
    const API_Coord q1 = ProjectPointToLine(b.c1, a);
    const API_Coord q2 = ProjectPointToLine(b.c2, a);
    // An end of a is replaced only when the projected point is nearer to a's other end than a is
    // long. With a from (0, 0) to (10, 0) and b from (3, 2) to (12, 2), the start moves to (3, 0)
    // and the end stays at (10, 0).
    return {length > Distance(q1, a.c2) ? q1 : a.c1, length > Distance(q2, a.c1) ? q2 : a.c2};
}
