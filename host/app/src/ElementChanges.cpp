#include "HostApp/ElementChanges.hpp"

#include <utility>

namespace Host {

void ElementChanges::Changing(const Model::Element& element)
{
    if (kept_.insert(element.head.guid).second)
        entries_.push_back({element.head.guid, false, element});
}

void ElementChanges::Added(const Model::Element& element)
{
    kept_.insert(element.head.guid);
    entries_.push_back({element.head.guid, true, std::nullopt});
}

void ElementChanges::Undo(Model::Project& project)
{
    for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
        if (entry->added) {
            // Played backwards, the elements a command added leave from the end, last one first.
            entry->other = project.RemoveLastElement();
        } else if (Model::Element* element = project.FindElement(entry->guid)) {
            std::swap(*element, *entry->other);
        }
    }
}

void ElementChanges::Redo(Model::Project& project)
{
    for (Entry& entry : entries_) {
        if (entry.added) {
            project.AddElement(std::move(*entry.other));
            entry.other.reset();
        } else if (Model::Element* element = project.FindElement(entry.guid)) {
            std::swap(*element, *entry.other);
        }
    }
}

}  // namespace Host
