#pragma once
// Gathers the elements a listing run works on: the selected ones, every one of the wanted types, or
// the selection with a fall-back to everything, filtered by element type, visible layer and story.

#include <memory>
#include <vector>

#include "api/Elements.hpp"
#include "api/Types.hpp"
#include "listing/CollectionScope.hpp"
#include "listing/ElementData.hpp"

// The story filter that accepts every story.
inline constexpr Int32 kEveryStory = -9999;

class ElementCollector {
public:
    // No types wanted: every selected element counts, and there is no fall-back to everything.
    ElementCollector(std::vector<API_ElemTypeID> wantedTypes, CollectionScope scope, UInt32 elementLoadFlags);

    // Collects, in the order the host delivers the selection or its element lists. Reports nothing:
    // an empty result is an answer. With the selection-or-every scope a selection counts alone, even
    // when none of it passes the filters; a selection query that fails otherwise collects nothing.
    void Collect();

    Int32 GetCount() const { return static_cast<Int32>(guids_.size()); }
    // A snapshot of the collected element at the 0-based index, loaded with the collector's flags;
    // null for an index outside the collection.
    std::unique_ptr<ElementData> GetElementData(Int32 index) const;

    Int32 storyFilter = kEveryStory;  // the story index an element must lie on
    bool visibleLayersOnly = true;

private:
    // Answers whether the host said nothing is selected.
    bool CollectSelection();
    void CollectEveryWanted();
    bool IsWanted(API_ElemTypeID type) const;
    void AddWhenItPasses(const API_Guid& guid);

    std::vector<API_Guid> guids_;
    std::vector<API_ElemTypeID> types_;
    CollectionScope scope_;
    UInt32 loadFlags_;
};
