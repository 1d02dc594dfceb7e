/*
 * Collects records into groups by ID and equal properties, gives clashing groups fresh IDs, sorts
 * groups by ID and joins groups that compare equal. Each phase is one template, written once for
 * plain and complex groups; small overloads such as PropertiesOf, NewGroup and GroupsEqual supply
 * what differs between the two. The phases share no state but the group array passed in and
 * changed in place. Groups point to the caller's records through their members, so the records
 * must outlive them.
 */
#include "LiteralPhases.hpp"

#include <algorithm>
#include <string_view>

#include "CH/CharConversion.hpp"
#include "listing/ListingConventions.hpp"

namespace Oracle {
namespace {

// Plain ASCII test: unlike std::isdigit it ignores the locale and is defined for negative char
// values.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Compares digit runs by value without converting them, so no length can overflow: "007" and "12"
// become "7" and "12", and the shorter is the smaller.
Int32 CompareDigitValues(std::string_view a, std::string_view b)
{
    // For a run of zeros or an empty one the search gives npos; the cap by size strips the whole
    // run, so "000" equals "0".
    a.remove_prefix(std::min(a.find_first_not_of('0'), a.size()));
    b.remove_prefix(std::min(b.find_first_not_of('0'), b.size()));
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    // With equal lengths and no leading zeros, text order is numeric order.
    const int order = a.compare(b);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

IronProperties& PropertiesOf(IronArrayByProperty& group) { return group.properties; }
ComplexIronProperties& PropertiesOf(ComplexIronArrayByProperty& group) { return *group.properties; }

void ClearSummedListing(IronProperties& record)
{
    for (const std::size_t k : kSummedListingValues)
        record.listing[k] = 0.0;
}

void ClearSummedListing(ComplexIronProperties& record)
{
    if (!record.listing)
        return;
    for (const std::size_t k : kSummedListingValues)
        std::fill((*record.listing)[k].begin(), (*record.listing)[k].end(), 0.0);
}

std::unique_ptr<IronArrayByProperty> NewGroup(const IronGroups& groups, IronProperties& record, const std::string& id)
{
    // A concrete record's group is always "0", whatever ID was read.
    auto group = std::make_unique<IronArrayByProperty>(record, record.isConcrete ? "0" : id);
    if (id.empty())
        group->id = record.isConcrete ? "0" : NextFreeID(groups);
    return group;
}

std::unique_ptr<ComplexIronArrayByProperty> NewGroup(const ComplexGroups& groups, ComplexIronProperties& record,
                                                     const std::string& id)
{
    auto group = std::make_unique<ComplexIronArrayByProperty>(&record, id);
    // The group is not in the array yet, so the search sees only the IDs of the groups before it.
    if (id.empty())
        group->id = NextFreeID(groups);
    return group;
}

template <class Groups, class Record>
void AddToGroupsLiterally(Groups& groups, Record& record, const std::string& id, bool counts)
{
    for (auto& group : groups) {
        // Groups made by NewGroup never keep an empty ID, so a record read with one matches none
        // of them and starts its own.
        if (PropertiesOf(*group).IsEqual(record) && group->id == id) {
            group->members.push_back(&record);
            if (counts) {
                PropertiesOf(*group).isListing = true;
                PropertiesOf(*group).AddListing(record);
            }
            return;
        }
    }
    // Must come before the group is built from the record, so that the group starts its sums at
    // zero. This changes the caller's record itself.
    if (!counts)
        ClearSummedListing(record);
    auto group = NewGroup(groups, record, id);
    group->members.push_back(&record);
    groups.push_back(std::move(group));
}

template <class Groups>
std::string NextFreeIDLiterally(const Groups& groups)
{
    // Ends at the latest at one more than the number of groups. IDs are compared as text: "1",
    // "2", "4" give "3", and "01" does not occupy "1".
    for (std::size_t number = 1;; ++number) {
        const std::string candidate = std::to_string(number);
        const bool taken = std::any_of(groups.begin(), groups.end(),
                                       [&candidate](const auto& group) { return group->id == candidate; });
        if (!taken)
            return candidate;
    }
}

template <class Groups>
bool MergeIDsLiterally(Groups& groups, const Step& step)
{
    const std::size_t n = groups.size();
    if (n <= 1)
        return true;
    // The earliest holder keeps its ID: "5", "5", "5" become "5", "1", "2". A cancel leaves the
    // renames made so far.
    for (std::size_t a = 1; a <= n - 1; ++a) {
        if (!step(static_cast<Int32>(a)))
            return false;
        for (std::size_t i = a + 1; i <= n; ++i) {
            if (groups[i - 1]->id == groups[a - 1]->id)
                groups[i - 1]->id = NextFreeID(groups);
        }
    }
    return true;
}

template <class Groups>
bool SortByIDLiterally(Groups& groups, const Step& step)
{
    const std::size_t n = groups.size();
    if (n <= 1)
        return true;
    // Pass p brings its largest remaining ID to the end, so the next compares one pair fewer. The
    // last pass compares nothing but still calls step.
    for (std::size_t p = 1; p <= n; ++p) {
        if (!step(static_cast<Int32>(p)))
            return false;
        for (std::size_t i = 2; i <= n - p + 1; ++i) {
            // Swapping only on a strictly greater ID keeps groups with equal-ranking IDs in their
            // order.
            if (CompareIDs(groups[i - 2]->id, groups[i - 1]->id) > 0)
                std::swap(groups[i - 2], groups[i - 1]);
        }
    }
    return true;
}

// The IDs are left out here, so plain groups with different IDs can still be joined.
bool GroupsEqual(const IronArrayByProperty& c, const IronArrayByProperty& i)
{
    return c.properties.IsEqual(i.properties);
}

// Here the ID counts too, so once a completed MergeIDs has made the IDs distinct, Compress finds
// no complex groups to join.
bool GroupsEqual(const ComplexIronArrayByProperty& c, const ComplexIronArrayByProperty& i)
{
    return c.id == i.id && c.properties->IsEqual(*i.properties);
}

void SortIndicesDescending(std::vector<Int32>& positions)
{
    const std::size_t count = positions.size();
    for (std::size_t p = 1; p <= count; ++p) {
        for (std::size_t k = 2; k <= count - p + 1; ++k) {
            if (positions[k - 2] < positions[k - 1])
                std::swap(positions[k - 2], positions[k - 1]);
        }
    }
}

template <class Groups>
bool CompressLiterally(Groups& groups, const Step& step)
{
    const std::size_t n = groups.size();
    if (n <= 1)
        return true;
    // 1-based positions of groups already taken in. Erasing waits until the pairs are done, so
    // positions stay valid meanwhile; a cancel therefore leaves these groups in the array.
    std::vector<Int32> deletions;
    const auto deleted = [&deletions](std::size_t position) {
        return std::find(deletions.begin(), deletions.end(), static_cast<Int32>(position)) != deletions.end();
    };
    for (std::size_t c = 1; c <= n - 1; ++c) {
        if (!step(static_cast<Int32>(c)))
            return false;
        for (std::size_t i = c + 1; i <= n; ++i) {
            // Keeps a group from being taken in twice, or from taking in others after it was
            // itself taken in.
            if (deleted(c) || deleted(i))
                continue;
            if (GroupsEqual(*groups[c - 1], *groups[i - 1])) {
                groups[c - 1]->TakeIn(*groups[i - 1]);
                deletions.push_back(static_cast<Int32>(i));
            }
        }
    }
    // Erasing from the back leaves the smaller positions valid: with 2 and 4, erasing 2 first
    // would make position 4 mean the former fifth group.
    SortIndicesDescending(deletions);
    for (const Int32 position : deletions)
        groups.erase(groups.begin() + (position - 1));
    return true;
}

}  // namespace

// IDs that end in digits and share a prefix, ignoring case, go by number: "A2" comes before "a10".
// "A7" and "A007" compare as 0, though MergeIDs treats them as different. Other pairs go by
// dictionary order.
Int32 CompareIDs(const std::string& a, const std::string& b)
{
    // The empty check comes first because back() on an empty string is undefined.
    const auto endsInDigit = [](const std::string& id) { return !id.empty() && IsDigit(id.back()); };
    if (endsInDigit(a) && endsInDigit(b)) {
        std::size_t startOfA = a.size();
        while (startOfA > 0 && IsDigit(a[startOfA - 1]))
            --startOfA;
        std::size_t startOfB = b.size();
        while (startOfB > 0 && IsDigit(b[startOfB - 1]))
            --startOfB;
        const std::string prefixOfA = a.substr(0, startOfA);
        const std::string prefixOfB = b.substr(0, startOfB);
        if (CHEqualCStrings(prefixOfA.c_str(), prefixOfB.c_str(), CS_CaseInsensitive, CC_Default))
            return CompareDigitValues(std::string_view(a).substr(startOfA), std::string_view(b).substr(startOfB));
    }
    return CHCompareASCII(a.c_str(), b.c_str(), CS_DictionaryOrder);
}

std::string NextFreeID(const IronGroups& groups) { return NextFreeIDLiterally(groups); }
std::string NextFreeID(const ComplexGroups& groups) { return NextFreeIDLiterally(groups); }

void AddToGroups(IronGroups& groups, IronProperties& record, const std::string& id, bool counts)
{
    AddToGroupsLiterally(groups, record, id, counts);
}

void AddToGroups(ComplexGroups& groups, ComplexIronProperties& record, const std::string& id, bool counts)
{
    AddToGroupsLiterally(groups, record, id, counts);
}

bool MergeIDs(IronGroups& groups, const Step& step) { return MergeIDsLiterally(groups, step); }
bool MergeIDs(ComplexGroups& groups, const Step& step) { return MergeIDsLiterally(groups, step); }
bool SortByID(IronGroups& groups, const Step& step) { return SortByIDLiterally(groups, step); }
bool SortByID(ComplexGroups& groups, const Step& step) { return SortByIDLiterally(groups, step); }
bool Compress(IronGroups& groups, const Step& step) { return CompressLiterally(groups, step); }
bool Compress(ComplexGroups& groups, const Step& step) { return CompressLiterally(groups, step); }

}  // namespace Oracle
