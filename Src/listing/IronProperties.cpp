/*
 * Decides whether two records count as the same item, testing the type values first because
 * type[2] sets how many data values are then compared, and adds up the listing values of merged
 * ones.
 */
#include "listing/IronProperties.hpp"

#include "CH/CharConversion.hpp"
#include "frame/Parameters.hpp"
#include "listing/ListingConventions.hpp"

namespace {

// Whether both records hold a data value at every index below the count.
bool HoldsDataBelow(double count, const std::vector<double>& a, const std::vector<double>& b)
{
    return count <= static_cast<double>(a.size()) && count <= static_cast<double>(b.size());
}

}  // namespace

Int32 IronProperties::DataCount() const { return Parameters::ToCount(type[2]); }

bool IronProperties::IsEqual(const IronProperties& other) const
{
    for (std::size_t k = 0; k < type.size(); ++k) {
        if (!(type[k] == other.type[k]))
            return false;
    }
    const double count = type[2];
    if (count > 0.0) {
        // type[2] is already known to be equal in both, so one count serves; this check keeps the
        // loop inside both arrays.
        if (!HoldsDataBelow(count, data, other.data))
            return false;
        for (std::size_t j = 0; static_cast<double>(j) < count; ++j) {
            if (!(data[j] == other.data[j]))
                return false;
        }
    }
    if (!CHEqualCStrings(quality.c_str(), other.quality.c_str(), CS_CaseInsensitive, CC_Default))
        return false;
    // One item filtering by length is enough, so the answer does not depend on which record is
    // asked.
    if ((filterLength || other.filterLength) && !(extra[0] == other.extra[0]))
        return false;
    return true;
}

void IronProperties::AddListing(const IronProperties& other)
{
    for (const std::size_t k : kSummedListingValues)
        listing[k] += other.listing[k];
}
