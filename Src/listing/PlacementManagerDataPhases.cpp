// The phases of the complex-element commands: the sort of the rebar groups by their data, and their
// numbering.

#include <algorithm>
#include <cmath>

#include "listing/BubbleSort.hpp"
#include "listing/PlacementManager.hpp"

namespace {

constexpr double kTolerance = 1e-5;

// Whether group a goes after group b: the first data value that differs by the tolerance or more
// decides, over the values both groups count and hold; when none does, extra value 0 decides.
bool GoesAfterByData(const IronArrayByProperty& a, const IronArrayByProperty& b)
{
    const IronProperties& left = a.properties;
    const IronProperties& right = b.properties;
    const std::size_t compared = std::min({static_cast<std::size_t>(left.DataCount()), left.data.size(),
                                           static_cast<std::size_t>(right.DataCount()), right.data.size()});
    for (std::size_t k = 0; k < compared; ++k) {
        if (std::fabs(left.data[k] - right.data[k]) >= kTolerance)
            return left.data[k] > right.data[k];
    }
    return left.extra[0] - right.extra[0] > kTolerance;
}

}  // namespace

bool PlacementManager::SortIronGroupsByData(IronGroups& groups) const
{
    const auto goesAfter = [](const auto& left, const auto& right) { return GoesAfterByData(*left, *right); };
    return BubbleSort(groups, goesAfter, [](Int32) { return true; });
}

bool PlacementManager::NumberIronGroups(IronGroups& groups) const
{
    std::size_t number = 0;
    for (const auto& group : groups)
        group->id = group->properties.isConcrete ? "0" : std::to_string(++number);
    return true;
}
