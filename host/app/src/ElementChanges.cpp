/*
 * Records what a command does to elements, so that the same entries can be played backwards by
 * Undo and forwards by Redo. Each entry keeps the state the project does not hold at the time, and
 * playing it swaps the two. One changed element at a time is open, with a full copy of its earlier
 * state; when another is changed or removed, or on Close, that copy shrinks to the parameters that
 * differ.
 */
#include "HostApp/ElementChanges.hpp"

#include <algorithm>

namespace Host {
namespace {

// Same names in the same order and number, without which a difference could not be stored by its
// position alone.
bool SameNames(const Model::ParameterList& a, const Model::ParameterList& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const Model::Parameter& x, const Model::Parameter& y) { return x.name == y.name; });
}

// The element must be in the project; Redo relies on this when it repeats a removal.
Model::Element TakeOut(Model::Project& project, const API_Guid& guid)
{
    auto& elements = project.elements;
    const auto found = std::find_if(elements.begin(), elements.end(),
                                    [&guid](const Model::Element& e) { return e.head.guid == guid; });
    Model::Element taken = std::move(*found);
    elements.erase(found);
    return taken;
}

}  // namespace

void ElementChanges::Changing(const Model::Project& project, const Model::Element& element)
{
    const auto known = entryOf_.find(element.head.guid);
    // The open entry already holds the state before the first change, so further changes need no
    // new copy.
    if (known != entryOf_.end() && open_ == known->second)
        return;
    CloseOpenEntry(project);
    if (known == entryOf_.end()) {
        entryOf_.emplace(element.head.guid, entries_.size());
        open_ = entries_.size();
        entries_.push_back({element.head.guid, Kind::Changed, 0, OtherState{element, false, {}}});
        return;
    }
    Entry& entry = entries_[known->second];
    // An element added in this record needs no earlier state: Undo takes it out as it then stands,
    // later changes included.
    if (entry.kind != Kind::Changed)
        return;
    // Changed again after its differences were taken: its state before is this one with them.
    Model::Element before = element;
    // If a parameter went from 1 to 2 and is about to become 3, the copy holding 2 gets the stored
    // 1 back, and the reopened entry again starts from 1.
    Exchange(before, *entry.other);
    entry.other = OtherState{std::move(before), false, {}};
    open_ = known->second;
}

void ElementChanges::Added(const Model::Element& element)
{
    entryOf_.emplace(element.head.guid, entries_.size());
    entries_.push_back({element.head.guid, Kind::Added, 0, std::nullopt});
}

void ElementChanges::Removing(const Model::Project& project, const Model::Element& element, std::size_t position)
{
    // Closed first because the comparison needs the element in the project, and the open one may
    // be the very element that is leaving.
    CloseOpenEntry(project);
    entries_.push_back({element.head.guid, Kind::Removed, position, OtherState{element, false, {}}});
}

void ElementChanges::Close(const Model::Project& project) { CloseOpenEntry(project); }

void ElementChanges::CloseOpenEntry(const Model::Project& project)
{
    if (!open_)
        return;
    Entry& entry = entries_[*open_];
    open_.reset();
    // If the element is no longer there, nothing can be compared and the full copy stays.
    if (const Model::Element* element = project.FindElement(entry.guid))
        KeepDifferences(*entry.other, *element);
}

// When only the third of five parameters differs, the single pair (2, earlier value) remains. With
// differing names the full copy is kept.
void ElementChanges::KeepDifferences(OtherState& other, const Model::Element& element)
{
    Model::ParameterList& mine = other.element.object.parameters;
    const Model::ParameterList& theirs = element.object.parameters;
    if (other.differencesOnly || !SameNames(mine, theirs))
        return;
    for (std::size_t position = 0; position < mine.size(); ++position) {
        if (!(mine[position] == theirs[position]))
            other.parameters.emplace_back(position, std::move(mine[position]));
    }
    mine = Model::ParameterList();  // gives its storage back, which assigning an empty list would not
    other.parameters.shrink_to_fit();
    other.differencesOnly = true;
}

void ElementChanges::Exchange(Model::Element& element, OtherState& other)
{
    if (!other.differencesOnly) {
        std::swap(element, other.element);
        return;
    }
    // The live list steps aside into the other state, and the swap of the whole elements brings it
    // back, so only the stored positions change. A second call restores everything.
    std::swap(element.object.parameters, other.element.object.parameters);
    std::swap(element, other.element);
    for (auto& [position, parameter] : other.parameters)
        std::swap(element.object.parameters[position], parameter);
}

// Runs from the last entry to the first, so each recorded position fits the list as it was at that
// removal.
void ElementChanges::Undo(Model::Project& project)
{
    for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
        switch (entry->kind) {
        case Kind::Added:
            // Played backwards, the elements a command added leave from the end, last one first.
            entry->other = OtherState{project.RemoveLastElement(), false, {}};
            break;
        case Kind::Removed:
            project.elements.insert(project.elements.begin() + static_cast<std::ptrdiff_t>(entry->position),
                                    std::move(entry->other->element));
            entry->other.reset();
            break;
        case Kind::Changed:
            if (Model::Element* element = project.FindElement(entry->guid))
                Exchange(*element, *entry->other);
            break;
        }
    }
}

// Relies on Undo having run before, which filled the states of the added elements that are moved
// back in here.
void ElementChanges::Redo(Model::Project& project)
{
    for (Entry& entry : entries_) {
        switch (entry.kind) {
        case Kind::Added:
            project.AddElement(std::move(entry.other->element));
            entry.other.reset();
            break;
        case Kind::Removed:
            entry.other = OtherState{TakeOut(project, entry.guid), false, {}};
            break;
        case Kind::Changed:
            if (Model::Element* element = project.FindElement(entry.guid))
                Exchange(*element, *entry.other);
            break;
        }
    }
}

}  // namespace Host
