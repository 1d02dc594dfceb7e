#pragma once
// The host's undo steps: each keeps the project as it was before and after its command.

#include <string>
#include <vector>

#include "Model/Project.hpp"

namespace Host {

struct UndoStep {
    std::u16string name;
    Model::Project before;
    Model::Project after;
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

private:
    std::vector<UndoStep> steps_;
    std::size_t done_ = 0;
};

}  // namespace Host
