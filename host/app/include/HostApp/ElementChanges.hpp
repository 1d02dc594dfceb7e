#pragma once
// What an undoable command did to the project's elements, in order: the elements it changed, each
// with its state before its first change, and the elements it added. Undoing plays the record
// backwards and keeps the states it replaces, so that redoing plays it forwards again. A step so
// holds what its command changed, not a copy of the project.

#include <optional>
#include <unordered_set>
#include <vector>

#include "Model/Project.hpp"

namespace Host {

class ElementChanges {
public:
    // Before a change of the element: keeps its state unless the command changed it already.
    void Changing(const Model::Element& element);
    // After the element was appended to the project.
    void Added(const Model::Element& element);
    // Before the element at this position of the project's elements is taken out.
    void Removing(const Model::Element& element, std::size_t position);

    // Turns the project's elements back to their states before the command.
    void Undo(Model::Project& project);
    // Turns them forwards again to their states after it.
    void Redo(Model::Project& project);

private:
    enum class Kind { Changed, Added, Removed };
    struct Entry {
        API_Guid guid;
        Kind kind = Kind::Changed;
        std::size_t position = 0;  // of a removed element
        // A changed element's other state: before the command while the project holds it after, and
        // the other way round. An added element's state while it is undone; a removed one's while it
        // is removed.
        std::optional<Model::Element> other;
    };

    std::vector<Entry> entries_;
    std::unordered_set<API_Guid, Model::GuidHash> kept_;  // the elements whose first state is kept
};

}  // namespace Host
