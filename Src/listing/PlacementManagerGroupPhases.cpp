// The merge, sort and compress phases, alike for individual and complex groups.

#include "frame/MessageCatalogue.hpp"
#include "frame/PhaseProgress.hpp"
#include "listing/BubbleSort.hpp"
#include "listing/PlacementManager.hpp"

namespace {

std::string NextFreeID(const IronGroups& groups) { return PlacementManager::NextFreeIronID(groups); }
std::string NextFreeID(const ComplexGroups& groups) { return PlacementManager::NextFreeComplexID(groups); }

// Individual groups are equal when their records are; their IDs do not count.
bool AreEqual(const IronArrayByProperty& a, const IronArrayByProperty& b) { return a.properties.IsEqual(b.properties); }

// Complex groups are equal when their records are and they carry the same ID, as the collection
// groups them: an element keeps the ID its user gave it.
bool AreEqual(const ComplexIronArrayByProperty& a, const ComplexIronArrayByProperty& b)
{
    return a.id == b.id && a.properties->IsEqual(*b.properties);
}

template <class Groups>
bool MergeIDs(Groups& groups, const PhaseProgress& progress)
{
    const std::size_t count = groups.size();
    for (std::size_t a = 0; a + 1 < count; ++a) {
        if (!progress.Continue(static_cast<Int32>(a + 1)))
            return false;
        for (std::size_t i = a + 1; i < count; ++i) {
            if (groups[i]->id == groups[a]->id)
                groups[i]->id = NextFreeID(groups);
        }
    }
    return true;
}

template <class Groups>
bool SortByID(Groups& groups, const PhaseProgress& progress)
{
    const auto goesAfter = [](const auto& left, const auto& right) {
        return PlacementManager::CompareIDs(left.id, right.id) > 0;
    };
    return BubbleSort(groups, goesAfter, [&progress](Int32 pass) { return progress.Continue(pass); });
}

template <class Groups>
bool Compress(Groups& groups, const PhaseProgress& progress)
{
    const std::size_t count = groups.size();
    std::vector<Int32> deletions;  // 1-based positions of the groups merged into earlier ones
    std::vector<bool> deleted(count, false);
    for (std::size_t c = 0; c + 1 < count; ++c) {
        if (!progress.Continue(static_cast<Int32>(c + 1)))
            return false;
        if (deleted[c])
            continue;
        for (std::size_t i = c + 1; i < count; ++i) {
            if (deleted[i] || !AreEqual(*groups[c], *groups[i]))
                continue;
            groups[c]->TakeIn(*groups[i]);
            deletions.push_back(static_cast<Int32>(i + 1));
            deleted[i] = true;
        }
    }
    PlacementManager::SortIndicesDescending(deletions);
    for (const Int32 position : deletions)
        groups.erase(groups.begin() + (position - 1));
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
