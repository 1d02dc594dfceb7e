/*
 * Answers repeated questions about library parts and layers from two maps, filled on first use.
 */
#include "listing/RunLookups.hpp"

#include "frame/Layers.hpp"

std::optional<LibraryPart> RunLookups::PartOf(Int32 libInd)
{
    if (const auto known = parts_.find(libInd); known != parts_.end())
        return known->second;
    const std::optional<std::string> uniqueId = LibraryPartUniqueId(libInd);
    if (!uniqueId)
        return std::nullopt;
    // An empty result is stored too, so a part that is none of the nine is not looked up again.
    return parts_[libInd] = LibraryPartWithUniqueId(*uniqueId);
}

bool RunLookups::IsLocked(Int16 layer)
{
    if (const auto known = locks_.find(layer); known != locks_.end())
        return known->second;
    const std::optional<bool> locked = ReadLayerLock(layer);
    if (!locked)
        return false;
    return locks_[layer] = *locked;
}
