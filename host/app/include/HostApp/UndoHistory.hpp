#pragma once
// The host's undo steps: each keeps what its command changed in the elements, and the rest of the
// project (layers, stories, databases, selection, libraries), which is small, as it was on the other
// side of the step.

#include <string>
#include <vector>

#include "HostApp/ElementChanges.hpp"
#include "Model/Project.hpp"

namespace Host {

struct UndoStep {
    std::u16string name;
    ElementChanges elements;
    // The project without its elements: as it was before the step while the step is done, as it
    // was after while it is undone.
    Model::Project otherSide;

    // Turns the project back to before the step, and forwards again.
    void Undo(Model::Project& project);
    void Redo(Model::Project& project);
};

class UndoHistory {
public:
    void Push(UndoStep step);
    const std::vector<UndoStep>& Steps() const { return steps_; }
    // The number of steps that are done (not undone).
    std::size_t DoneCount() const { return done_; }

    // Undo and redo answer false when there is nothing to undo or redo.
    bool Undo(Model::Project& project);
    bool Redo(Model::Project& project);

    // The record of the last step that is done, or null. Changes made outside undoable commands
    // after it join it, so that undoing it gives the project back as it was before it.
    ElementChanges* LastDone() { return done_ == 0 ? nullptr : &steps_[done_ - 1].elements; }

private:
    std::vector<UndoStep> steps_;
    std::size_t done_ = 0;
};

}  // namespace Host
