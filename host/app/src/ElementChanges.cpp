#include "HostApp/ElementChanges.hpp"

#include <algorithm>
#include <utility>

namespace Host {
namespace {

Model::Element TakeOut(Model::Project& project, const API_Guid& guid)
{
    auto& elements = project.elements;
    const auto found =
        std::find_if(elements.begin(), elements.end(), [&guid](const Model::Element& e) { return e.head.guid == guid; });
    Model::Element taken = std::move(*found);
    elements.erase(found);
    return taken;
}

}  // namespace

void ElementChanges::Changing(const Model::Element& element)
{
    if (kept_.insert(element.head.guid).second)
        entries_.push_back({element.head.guid, Kind::Changed, 0, element});
}

void ElementChanges::Added(const Model::Element& element)
{
    kept_.insert(element.head.guid);
    entries_.push_back({element.head.guid, Kind::Added, 0, std::nullopt});
}

void ElementChanges::Removing(const Model::Element& element, std::size_t position)
{
    entries_.push_back({element.head.guid, Kind::Removed, position, element});
}

void ElementChanges::Undo(Model::Project& project)
{
    for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
        switch (entry->kind) {
        case Kind::Added:
            // Played backwards, the elements a command added leave from the end, last one first.
            entry->other = project.RemoveLastElement();
            break;
        case Kind::Removed:
            project.elements.insert(project.elements.begin() + static_cast<std::ptrdiff_t>(entry->position),
                                    std::move(*entry->other));
            entry->other.reset();
            break;
        case Kind::Changed:
            if (Model::Element* element = project.FindElement(entry->guid))
                std::swap(*element, *entry->other);
            break;
        }
    }
}

void ElementChanges::Redo(Model::Project& project)
{
    for (Entry& entry : entries_) {
        switch (entry.kind) {
        case Kind::Added:
            project.AddElement(std::move(*entry.other));
            entry.other.reset();
            break;
        case Kind::Removed:
            entry.other = TakeOut(project, entry.guid);
            break;
        case Kind::Changed:
            if (Model::Element* element = project.FindElement(entry.guid))
                std::swap(*element, *entry.other);
            break;
        }
    }
}

}  // namespace Host
