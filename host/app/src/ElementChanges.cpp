#include "HostApp/ElementChanges.hpp"

#include <utility>

namespace Host {

void ElementChanges::Changing(const Model::Element& element)
{
    if (kept_.insert(element.head.guid).second)
        entries_.push_back({element.head.guid, Kind::Changed, element});
}

void ElementChanges::Added(const Model::Element& element)
{
    kept_.insert(element.head.guid);
    entries_.push_back({element.head.guid, Kind::Added, std::nullopt});
}

void ElementChanges::Removed(Model::Element element, std::size_t position)
{
    const API_Guid guid = element.head.guid;
    kept_.insert(guid);
    entries_.push_back({guid, Kind::Removed, std::move(element), position});
}

void ElementChanges::Undo(Model::Project& project)
{
    for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
        if (entry->kind == Kind::Added) {
            // Played backwards, the elements a command added leave from the end, last one first.
            entry->other = project.RemoveLastElement();
        } else if (entry->kind == Kind::Removed) {
            // and the removed ones come back where they stood.
            project.InsertElementAt(entry->position, std::move(*entry->other));
            entry->other.reset();
        } else if (Model::Element* element = project.FindElement(entry->guid)) {
            std::swap(*element, *entry->other);
        }
    }
}

void ElementChanges::Redo(Model::Project& project)
{
    for (Entry& entry : entries_) {
        if (entry.kind == Kind::Added) {
            project.AddElement(std::move(*entry.other));
            entry.other.reset();
        } else if (entry.kind == Kind::Removed) {
            entry.other = project.RemoveElementAt(entry.position);
        } else if (Model::Element* element = project.FindElement(entry.guid)) {
            std::swap(*element, *entry.other);
        }
    }
}

}  // namespace Host
