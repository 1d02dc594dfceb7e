#pragma once
// Builds the groups of a listing run for the phase and writer tests: one member per group, as the
// collection leaves a group of one object.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "listing/ListingRun.hpp"

namespace Tests {

struct Item {
    std::string id;
    std::vector<double> data = {100.0};
    std::array<double, 5> listing = {1.0, 0.0, 0.0, 1.0, 1.0};
    bool listed = true;
    bool concrete = false;
    double extra0 = 0.0;
};

// Starts a group of the run with the record as its one member, as the collection starts one.
inline IronArrayByProperty& StartGroup(ListingRun& run, IronProperties& record, const std::string& id)
{
    auto& group = *run.ironGroups.emplace_back(std::make_unique<IronArrayByProperty>(record, id));
    group.members.push_back(&record);
    return group;
}

inline ComplexIronArrayByProperty& StartGroup(ListingRun& run, ComplexIronProperties& record, const std::string& id)
{
    auto& group = *run.complexGroups.emplace_back(std::make_unique<ComplexIronArrayByProperty>(&record, id));
    group.members.push_back(&record);
    return group;
}

inline IronArrayByProperty& AddGroup(ListingRun& run, const Item& item)
{
    IronProperties& record = run.NewIronRecord();
    record.type[2] = static_cast<double>(item.data.size());
    record.data = item.data;
    record.listing = item.listing;
    record.isListing = item.listed;
    record.isConcrete = item.concrete;
    record.extra[0] = item.extra0;
    return StartGroup(run, record, item.id);
}

inline void AddGroups(ListingRun& run, const std::vector<std::string>& ids)
{
    for (const std::string& id : ids)
        AddGroup(run, {.id = id, .data = {static_cast<double>(run.ironGroups.size())}});
}

template <class Groups>
std::vector<std::string> IdsOf(const Groups& groups)
{
    std::vector<std::string> ids;
    for (const auto& group : groups)
        ids.push_back(group->id);
    return ids;
}

}  // namespace Tests
