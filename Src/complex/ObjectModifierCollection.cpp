// The complex elements of a kind on the visible layers of the current story, gathered by ID for the
// picker.

#include <algorithm>
#include <optional>

#include "complex/ObjectModifier.hpp"
#include "complex/VisibleObjectIds.hpp"

bool ObjectModifier::CollectComplexElements(std::vector<CompDialInfo>& entries) const
{
    const std::optional<ComplexElementTraits> traits = TraitsOf(kind);
    if (!traits)
        return true;
    return ScanVisibleObjectIds(traits->part, [this, &entries](const API_Guid& object, std::string id) {
        const auto same =
            std::find_if(entries.begin(), entries.end(), [&id](const CompDialInfo& entry) { return entry.name == id; });
        if (same != entries.end()) {
            same->instances.push_back(object);
            return;
        }
        CompDialInfo& entry = entries.emplace_back();
        entry.name = std::move(id);
        entry.instances.push_back(object);
        MakeComplexElementImage(object, entry.imagePath);
    });
}
