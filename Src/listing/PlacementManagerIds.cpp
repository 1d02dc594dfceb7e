// The ID operations of the listing phases: the ID order and fresh IDs.

#include "listing/FreeIds.hpp"
#include "listing/IdSortKey.hpp"
#include "listing/PlacementManager.hpp"

Int32 PlacementManager::CompareIDs(const std::string& a, const std::string& b)
{
    return IdSortKey(a).Compare(IdSortKey(b));
}

std::string PlacementManager::NextFreeIronID(const IronGroups& groups) { return FreeIds(groups).Take(); }

std::string PlacementManager::NextFreeComplexID(const ComplexGroups& groups) { return FreeIds(groups).Take(); }
