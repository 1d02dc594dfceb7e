/*
 * Collects a polygon's edges in running direction, one edge-list entry at a time, and measures the
 * angle between two vectors.
 */
#include "listing/PolygonRecord.hpp"

#include <cmath>
#include <limits>

namespace {

double Dot(const API_Coord3D& a, const API_Coord3D& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

}  // namespace

bool PolygonRecord::AddEdgeEntry(Int32 entry, const EdgeSource& edgeOf)
{
    if (entry == 0) {
        ++separatorCount;
        return true;
    }
    // The smallest Int32 has no positive counterpart, so negating it below would overflow.
    if (entry == std::numeric_limits<Int32>::min())
        return false;
    const std::optional<EdgeSegment> edge = edgeOf(entry > 0 ? entry : -entry);
    if (!edge)
        return false;
    edges.push_back(entry > 0 ? *edge : EdgeSegment{edge->end, edge->start});
    return true;
}

double AngleBetween3D(const API_Coord3D& a, const API_Coord3D& b)
{
    constexpr double kShortest = 1e-5;
    constexpr double kDecimals = 1000000.0;
    const double lengthOfA = std::sqrt(Dot(a, a));
    const double lengthOfB = std::sqrt(Dot(b, b));
    if (lengthOfA < kShortest || lengthOfB < kShortest)
        return 0.0;
    const double scaled = Dot(a, b) / (lengthOfA * lengthOfB) * kDecimals;
    // A cosine far outside -1 to 1 (from vectors that are no numbers) answers 0 before truncation,
    // as one just outside does after it.
    if (!(std::fabs(scaled) <= kDecimals * 2))
        return 0.0;
    // Truncation drops rounding noise, so a cosine a hair above 1 becomes exactly 1 and acos stays
    // defined. For (1,0,0) and (1,1,0), 707106.78 becomes 707106, giving 0.707106.
    const double cosine = static_cast<double>(static_cast<Int32>(scaled)) / kDecimals;
    if (cosine < -1.0 || cosine > 1.0)
        return 0.0;
    return std::acos(cosine);
}
