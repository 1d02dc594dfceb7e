/*
 * Decides whether two records describe the same complex element, and adds one record's listing
 * values to another's. Arrays are compared position by position, so the same members in a
 * different row order count as different.
 */
#include "listing/ComplexIronProperties.hpp"

#include <algorithm>
#include <cmath>
#include <functional>

#include "listing/ListingConventions.hpp"

namespace {

constexpr double kTolerance = 1e-5;

bool Near(double a, double b) { return std::fabs(a - b) <= kTolerance; }

// Both arrays absent, or both present with the same size and every pair of values the same.
template <class T, class Same>
bool ArraysMatch(const std::optional<std::vector<T>>& mine, const std::optional<std::vector<T>>& theirs, Same same)
{
    if (!mine)
        return !theirs;
    // The sizes are compared before std::equal, which would read past the end of a shorter second
    // array.
    return theirs && mine->size() == theirs->size() && std::equal(mine->begin(), mine->end(), theirs->begin(), same);
}

}  // namespace

bool ComplexIronProperties::IsEqual(const ComplexIronProperties& other) const
{
    return rows == other.rows && ArraysMatch(mirrored, other.mirrored, std::equal_to<>()) &&
           ArraysMatch(pos, other.pos, Near) && ArraysMatch(rotate, other.rotate, Near) &&
           ArraysMatch(type, other.type, Near) && ArraysMatch(data, other.data, Near) &&
           ArraysMatch(extra, other.extra, Near) && ArraysMatch(qualities, other.qualities, std::equal_to<>());
}

void ComplexIronProperties::AddListing(const ComplexIronProperties& other)
{
    if (!listing || !other.listing)
        return;
    for (const std::size_t k : kSummedListingValues) {
        std::vector<double>& mine = (*listing)[k];
        const std::vector<double>& theirs = (*other.listing)[k];
        // With 3 rows here and 2 in the other record, rows 0 and 1 are summed and row 2 keeps its
        // value.
        const std::size_t common = std::min(mine.size(), theirs.size());
        for (std::size_t row = 0; row < common; ++row)
            mine[row] += theirs[row];
    }
}
