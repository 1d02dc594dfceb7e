#pragma once
// What an undoable command did to the project's elements, in order: the elements it changed, each
// with its state before the command, the elements it added and those it took out. Undoing plays the
// record backwards and keeps the states it replaces, so that redoing plays it forwards again. A step
// so holds what its command changed, not a copy of the project: a changed element's other state is
// kept whole only while the command may still be changing it (until it touches another element, or
// ends), then as the parameters that differ.

#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Model/Project.hpp"

namespace Host {

class ElementChanges {
public:
    // Before a change of the element, which the project holds.
    void Changing(const Model::Project& project, const Model::Element& element);
    // After the element was appended to the project.
    void Added(const Model::Element& element);
    // Before the element at this position of the project's elements is taken out.
    void Removing(const Model::Project& project, const Model::Element& element, std::size_t position);
    // The command has ended: keeps the last element it changed as differences too.
    void Close(const Model::Project& project);

    // Turns the project's elements back to their states before the command.
    void Undo(Model::Project& project);
    // Turns them forwards again to their states after it.
    void Redo(Model::Project& project);

private:
    // An element's state on the other side of the step. Where its parameter list has the names, in
    // order, of the list on this side, only the parameters that differ are kept, by position.
    struct OtherState {
        Model::Element element;  // without its parameters when they are kept as differences
        bool differencesOnly = false;
        std::vector<std::pair<std::size_t, Model::Parameter>> parameters;
    };

    enum class Kind { Changed, Added, Removed };
    struct Entry {
        API_Guid guid;
        Kind kind = Kind::Changed;
        std::size_t position = 0;  // of a removed element
        // A changed element's other state; an added element's while it is undone; a removed one's
        // while it is removed.
        std::optional<OtherState> other;
    };

    // Puts the other state into the element and keeps the element's state as the other.
    static void Exchange(Model::Element& element, OtherState& other);
    static void KeepDifferences(OtherState& other, const Model::Element& element);
    void CloseOpenEntry(const Model::Project& project);

    std::vector<Entry> entries_;
    std::unordered_map<API_Guid, std::size_t, Model::GuidHash> entryOf_;  // the first entry of an element
    std::optional<std::size_t> open_;  // the entry kept whole while its element may still change
};

}  // namespace Host
