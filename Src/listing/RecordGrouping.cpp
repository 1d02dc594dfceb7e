/*
 * Gathers equal records under one group, so that a listing line can stand for several objects. Add
 * uses a text key of ID and record to reach a short list of candidates, and IsEqual then decides.
 * The first match takes the record as a member; failing that, NewGroup makes a group, which is
 * filed in a bucket and appended to the array. Members are kept as pointers to the caller's
 * records, so these must outlive the groups.
 */
#include "listing/RecordGrouping.hpp"

#include <algorithm>
#include <optional>

#include "listing/EqualityKeys.hpp"
#include "listing/ListingConventions.hpp"

namespace {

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

// The bucket of a group with this ID and record, or none for a record that equals nothing.
std::optional<std::string> BucketOf(const std::string& id, const IronProperties& record)
{
    // The length before the ID shows where it ends: "A1" puts "2:A1" before the record's key,
    // while "A" puts "1:A", so the two cannot run into the same text.
    std::optional<std::string> key = EqualityKeyOf(record);
    if (key)
        key->insert(0, std::to_string(id.size()) + ":" + id);
    return key;
}

std::optional<std::string> BucketOf(const std::string& id, const ComplexIronProperties& record)
{
    return EqualityKeyOf(record, id);
}

std::unique_ptr<IronArrayByProperty> NewGroup(FreeIds& freeIds, IronProperties& record, const std::string& id)
{
    auto group = std::make_unique<IronArrayByProperty>(record, record.isConcrete ? "0" : id);
    // A concrete block already has "0" here, so an empty ID uses up no number for it.
    if (id.empty() && !record.isConcrete)
        group->id = freeIds.Take();
    else
        freeIds.Use(group->id);
    return group;
}

std::unique_ptr<ComplexIronArrayByProperty> NewGroup(FreeIds& freeIds, ComplexIronProperties& record,
                                                     const std::string& id)
{
    auto group = std::make_unique<ComplexIronArrayByProperty>(&record, id);
    if (id.empty())
        group->id = freeIds.Take();
    else
        freeIds.Use(group->id);
    return group;
}

}  // namespace

template <class Groups>
RecordGrouping<Groups>::RecordGrouping(Groups& groups) : groups_(groups), freeIds_(groups)
{
}

template <class Groups>
void RecordGrouping<Groups>::Add(Record& record, const std::string& id, bool counts)
{
    if (!id.empty()) {
        if (const std::optional<std::string> bucket = BucketOf(id, record)) {
            const auto found = buckets_.find(*bucket);
            if (found != buckets_.end()) {
                const auto& candidates = found->second;
                const auto group = std::find_if(candidates.begin(), candidates.end(), [&record](Group* candidate) {
                    return PropertiesOf(*candidate).IsEqual(record);
                });
                if (group != candidates.end()) {
                    (*group)->members.push_back(&record);
                    // A record that does not count still becomes a member, but leaves the group's
                    // sums and its isListing as they were.
                    if (counts) {
                        PropertiesOf(**group).isListing = true;
                        PropertiesOf(**group).AddListing(record);
                    }
                    return;
                }
            }
        }
    }
    // The values are cleared in the caller's own record, and before the group is built from it, so
    // the group starts from zero sums.
    if (!counts)
        ClearSummedListing(record);
    auto group = NewGroup(freeIds_, record, id);
    group->members.push_back(&record);
    // The bucket follows the group's final ID, not the one passed in: a group that was given "3"
    // is found by a later equal record whose ID is "3".
    if (std::optional<std::string> bucket = BucketOf(group->id, PropertiesOf(*group)))
        buckets_[std::move(*bucket)].push_back(group.get());
    // Moving the owning pointer leaves the group where it is in memory, so the plain pointer in
    // the bucket stays valid.
    groups_.push_back(std::move(group));
}

template class RecordGrouping<IronGroups>;
template class RecordGrouping<ComplexGroups>;
