/*
 * Tests each number array of a record or table with std::isfinite, so that a single NaN or
 * infinity makes the answer false, while an empty array passes.
 */
#include "listing/FiniteValues.hpp"

#include <algorithm>
#include <cmath>

namespace {

template <class Values>
bool AllFinite(const Values& values)
{
    return std::all_of(values.begin(), values.end(), [](double value) { return std::isfinite(value); });
}

}  // namespace

bool HasFiniteListValues(const IronProperties& record)
{
    return AllFinite(record.type) && AllFinite(record.data) && AllFinite(record.extra) && AllFinite(record.listing);
}

bool HasFiniteValues(const CuttingListTable& table)
{
    return AllFinite(table.type) && AllFinite(table.data) && AllFinite(table.extra) && AllFinite(table.listing);
}
