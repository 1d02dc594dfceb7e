/*
 * Gathers element GUIDs from the host's selection, from its lists by type, or from the lists when
 * nothing is selected, and loads a snapshot for an index on request. Both sources pass through the
 * same layer and story filter, whose public settings must be made before collecting. Only GUIDs
 * are kept, so each snapshot request reads the host again.
 */
#include "listing/ElementCollector.hpp"

#include <algorithm>

#include "ACAPI.hpp"
#include "frame/SelectionReader.hpp"

namespace {

constexpr std::size_t kInitialCapacity = 50;

}  // namespace

ElementCollector::ElementCollector(std::vector<API_ElemTypeID> wantedTypes, CollectionScope scope,
                                   UInt32 elementLoadFlags)
    : types_(std::move(wantedTypes)), scope_(scope), loadFlags_(elementLoadFlags)
{
    guids_.reserve(kInitialCapacity);
}

void ElementCollector::Collect()
{
    bool nothingSelected = false;
    if (scope_ == CollectionScope::Selection || scope_ == CollectionScope::SelectionOrEvery)
        nothingSelected = CollectSelection();
    if (scope_ == CollectionScope::Every || (scope_ == CollectionScope::SelectionOrEvery && nothingSelected))
        CollectEveryWanted();
}

std::unique_ptr<ElementData> ElementCollector::GetElementData(Int32 index) const
{
    if (index < 0 || index >= GetCount())
        return nullptr;
    return std::make_unique<ElementData>(guids_[static_cast<std::size_t>(index)], loadFlags_);
}

bool ElementCollector::CollectSelection()
{
    const SelectionRead selection = ReadSelection();
    // Only the host's answer that nothing is selected opens the fall-back; another error answers
    // false.
    if (selection.error != NoError)
        return selection.error == APIERR_NOSEL;
    for (API_Neig entry : selection.entries) {
        API_Elem_Head head;
        if (ACAPI_Goodies(GoodiesCode::NTOE, &entry, &head) != NoError || !IsWanted(head.typeID))
            continue;
        AddWhenItPasses(head.guid);
    }
    return false;
}

void ElementCollector::CollectEveryWanted()
{
    for (const API_ElemTypeID type : types_) {
        GS::Array<API_Guid> listed;
        // A list that cannot be read ends the whole pass; what earlier types gave stays collected.
        if (ACAPI_Element_GetElemList(type, &listed) != NoError)
            return;
        for (const API_Guid& guid : listed)
            AddWhenItPasses(guid);
    }
}

bool ElementCollector::IsWanted(API_ElemTypeID type) const
{
    return types_.empty() || std::find(types_.begin(), types_.end(), type) != types_.end();
}

void ElementCollector::AddWhenItPasses(const API_Guid& guid)
{
    if (visibleLayersOnly && !ACAPI_Element_Filter(guid, APIFilt_OnVisLayer))
        return;
    API_Element element{};
    element.header.guid = guid;
    // The story is known only from the element record, so an element that cannot be read is passed
    // over, even when every story is accepted.
    if (ACAPI_Element_Get(&element) != NoError)
        return;
    if (storyFilter != kEveryStory && element.header.floorInd != storyFilter)
        return;
    guids_.push_back(guid);
}
