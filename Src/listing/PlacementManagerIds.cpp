// The ID operations of the listing phases: the ID order, fresh IDs and the order of positions.

#include <algorithm>
#include <charconv>
#include <functional>
#include <string_view>

#include "CH/CharConversion.hpp"
#include "listing/PlacementManager.hpp"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Where the trailing run of digits of an ID starts (the ID's size when it does not end in a digit).
std::size_t TrailingDigitsStart(std::string_view id)
{
    std::size_t start = id.size();
    while (start > 0 && IsDigit(id[start - 1]))
        --start;
    return start;
}

// Compares two runs of digits by their values, however long they are.
Int32 CompareDigitValues(std::string_view a, std::string_view b)
{
    a.remove_prefix(std::min(a.find_first_not_of('0'), a.size()));
    b.remove_prefix(std::min(b.find_first_not_of('0'), b.size()));
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    const int order = a.compare(b);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

// The value of an ID that is the decimal text of a number from 1 to limit (no sign, no leading
// zeros), or 0.
std::size_t NumberNamed(std::string_view id, std::size_t limit)
{
    if (id.empty() || id.front() == '0')
        return 0;
    std::size_t value = 0;
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), value);
    if (error != std::errc() || end != id.data() + id.size() || value > limit)
        return 0;
    return value;
}

template <class Groups>
std::string NextFreeID(const Groups& groups)
{
    // Of n groups at most n numbers are taken, so the answer is one of 1 to n + 1.
    const std::size_t limit = groups.size() + 1;
    std::vector<bool> taken(limit + 1, false);
    for (const auto& group : groups)
        taken[NumberNamed(group->id, limit)] = true;
    std::size_t number = 1;
    while (taken[number])
        ++number;
    return std::to_string(number);
}

}  // namespace

Int32 PlacementManager::CompareIDs(const std::string& a, const std::string& b)
{
    const std::size_t digitsOfA = TrailingDigitsStart(a);
    const std::size_t digitsOfB = TrailingDigitsStart(b);
    if (digitsOfA < a.size() && digitsOfB < b.size()) {
        const std::string prefixOfA = a.substr(0, digitsOfA);
        const std::string prefixOfB = b.substr(0, digitsOfB);
        if (CHEqualCStrings(prefixOfA.c_str(), prefixOfB.c_str(), CS_CaseInsensitive, CC_Default))
            return CompareDigitValues(std::string_view(a).substr(digitsOfA), std::string_view(b).substr(digitsOfB));
    }
    return CHCompareASCII(a.c_str(), b.c_str(), CS_DictionaryOrder);
}

std::string PlacementManager::NextFreeIronID(const IronGroups& groups) { return NextFreeID(groups); }

std::string PlacementManager::NextFreeComplexID(const ComplexGroups& groups) { return NextFreeID(groups); }

void PlacementManager::SortIndicesDescending(std::vector<Int32>& positions)
{
    std::sort(positions.begin(), positions.end(), std::greater<>());
}
