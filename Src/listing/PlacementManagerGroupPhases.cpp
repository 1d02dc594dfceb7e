// The merge, sort and compress phases, alike for individual and complex groups.

#include <numeric>
#include <optional>
#include <unordered_map>

#include "frame/MessageCatalogue.hpp"
#include "frame/PhaseProgress.hpp"
#include "listing/BubbleSort.hpp"
#include "listing/EqualityKeys.hpp"
#include "listing/FreeIds.hpp"
#include "listing/IdSortKey.hpp"
#include "listing/PlacementManager.hpp"

namespace {

// Individual groups are equal when their records are; their IDs do not count.
bool AreEqual(const IronArrayByProperty& a, const IronArrayByProperty& b) { return a.properties.IsEqual(b.properties); }

// Complex groups are equal when their records are and they carry the same ID, as the collection
// groups them: an element keeps the ID its user gave it.
bool AreEqual(const ComplexIronArrayByProperty& a, const ComplexIronArrayByProperty& b)
{
    return a.id == b.id && a.properties->IsEqual(*b.properties);
}

// The key under which a compress phase looks for the groups equal to one; none for a group that
// equals no other.
std::optional<std::string> CompressKeyOf(const IronArrayByProperty& group) { return EqualityKeyOf(group.properties); }
std::optional<std::string> CompressKeyOf(const ComplexIronArrayByProperty& group)
{
    return EqualityKeyOf(*group.properties, group.id);
}

// Step a gives every later group that carries group a's ID a fresh number, in their order. A group
// that reaches its step with the ID it came with is the first that came with it (an earlier one
// would have renamed it), and a fresh number is carried by no other group: so the groups renamed at
// step a are the later ones that came with group a's ID, and a renamed group renames none.
template <class Groups>
bool MergeIDs(Groups& groups, const PhaseProgress& progress)
{
    std::unordered_map<std::string, std::vector<std::size_t>> positionsById;
    for (std::size_t position = 0; position < groups.size(); ++position)
        positionsById[groups[position]->id].push_back(position);
    FreeIds freeIds(groups);
    for (std::size_t a = 0; a + 1 < groups.size(); ++a) {
        if (!progress.Continue(static_cast<Int32>(a + 1)))
            return false;
        const auto sameId = positionsById.find(groups[a]->id);
        if (sameId == positionsById.end())
            continue;
        for (auto later = sameId->second.begin() + 1; later != sameId->second.end(); ++later)
            groups[*later]->id = freeIds.Take();
        positionsById.erase(sameId);
    }
    return true;
}

template <class Groups>
bool SortByID(Groups& groups, const PhaseProgress& progress)
{
    std::vector<IdSortKey> keys;
    keys.reserve(groups.size());
    for (const auto& group : groups)
        keys.emplace_back(group->id);
    // The sort moves positions into the arrays, with their keys read once.
    std::vector<std::size_t> order(groups.size());
    std::iota(order.begin(), order.end(), 0);
    const auto goesAfter = [&keys](std::size_t left, std::size_t right) { return keys[left].Compare(keys[right]) > 0; };
    const auto onPass = [&progress](Int32 pass) { return progress.Continue(pass); };
    const bool sorted = OrdersConsistently(keys) ? StableSortAsBubbleSort(order, goesAfter, onPass)
                                                 : BubbleSort(order, goesAfter, onPass);
    Groups arranged;
    arranged.reserve(groups.size());
    for (const std::size_t position : order)
        arranged.push_back(std::move(groups[position]));
    groups = std::move(arranged);
    return sorted;
}

// Step c merges into group c every later group equal to it that no earlier step merged. Only groups
// under the same key can be equal; they are asked in their order, as the pairs come.
template <class Groups>
bool Compress(Groups& groups, const PhaseProgress& progress)
{
    const std::size_t count = groups.size();
    std::unordered_map<std::string, std::vector<std::size_t>> positionsByKey;
    std::vector<std::vector<std::size_t>*> bucketOf(count, nullptr);
    for (std::size_t position = 0; position < count; ++position) {
        if (std::optional<std::string> key = CompressKeyOf(*groups[position])) {
            std::vector<std::size_t>& bucket = positionsByKey[std::move(*key)];
            bucket.push_back(position);
            bucketOf[position] = &bucket;
        }
    }
    std::vector<bool> merged(count, false);
    for (std::size_t c = 0; c + 1 < count; ++c) {
        if (!progress.Continue(static_cast<Int32>(c + 1)))
            return false;
        if (merged[c] || bucketOf[c] == nullptr)
            continue;
        // The bucket keeps the groups after c that are still apart.
        std::vector<std::size_t>& bucket = *bucketOf[c];
        std::size_t kept = 0;
        for (const std::size_t i : bucket) {
            if (i <= c || merged[i])
                continue;
            if (AreEqual(*groups[c], *groups[i])) {
                groups[c]->TakeIn(*groups[i]);
                merged[i] = true;
            } else {
                bucket[kept++] = i;
            }
        }
        bucket.resize(kept);
    }
    Groups apart;
    apart.reserve(count);
    for (std::size_t position = 0; position < count; ++position) {
        if (!merged[position])
            apart.push_back(std::move(groups[position]));
    }
    groups = std::move(apart);
    return true;
}

// Runs a titled phase: at once when there is nothing to do, else under its progress.
template <class Groups, class Phase>
bool RunPhase(Groups& groups, bool silent, Int16 title, Phase phase)
{
    if (groups.size() <= 1)
        return true;
    const PhaseProgress progress(silent, title, static_cast<Int32>(groups.size()));
    return phase(groups, progress);
}

}  // namespace

bool PlacementManager::MergeIronIDs(IronGroups& groups) const
{
    return RunPhase(groups, silent, OtherTextEntry::kMergingIndividual, MergeIDs<IronGroups>);
}

bool PlacementManager::MergeComplexIDs(ComplexGroups& groups) const
{
    return RunPhase(groups, silent, OtherTextEntry::kMergingComplex, MergeIDs<ComplexGroups>);
}

bool PlacementManager::SortIronGroups(IronGroups& groups) const
{
    return RunPhase(groups, silent, OtherTextEntry::kSortingIndividual, SortByID<IronGroups>);
}

bool PlacementManager::SortComplexGroups(ComplexGroups& groups) const
{
    return RunPhase(groups, silent, OtherTextEntry::kSortingComplex, SortByID<ComplexGroups>);
}

bool PlacementManager::CompressIronGroups(IronGroups& groups) const
{
    return RunPhase(groups, silent, OtherTextEntry::kCompressingIndividual, Compress<IronGroups>);
}

bool PlacementManager::CompressComplexGroups(ComplexGroups& groups) const
{
    return RunPhase(groups, silent, OtherTextEntry::kCompressingComplex, Compress<ComplexGroups>);
}
