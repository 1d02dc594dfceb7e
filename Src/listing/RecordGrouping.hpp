#pragma once
// How the collection phase groups the records it reads: a record joins the first group, in the
// order the groups were made, whose record equals it and whose ID is its own; otherwise it starts a
// group at the end of the array. The groups are kept in buckets by ID and equality key, so a record
// is compared only with the groups it can join, and a record without an ID, which no group carries,
// is compared with none.

#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "listing/FreeIds.hpp"
#include "listing/ListingGroups.hpp"

template <class Groups>
class RecordGrouping {
public:
    using Group = typename Groups::value_type::element_type;
    using Record = std::remove_reference_t<decltype(*std::declval<Group>().members.front())>;

    // Groups into the array, which holds no groups yet.
    explicit RecordGrouping(Groups& groups);

    // A record that counts (listed, or any record of a silent run) adds its listing values to the
    // group it joins; one that does not brings none to the group it starts. A concrete block's new
    // group is named "0", the new group of a record without an ID gets the first free number.
    void Add(Record& record, const std::string& id, bool counts);

private:
    Groups& groups_;
    FreeIds freeIds_;
    std::unordered_map<std::string, std::vector<Group*>> buckets_;  // in the order the groups were made
};

extern template class RecordGrouping<IronGroups>;
extern template class RecordGrouping<ComplexGroups>;
