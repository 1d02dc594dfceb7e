/*
 * Keeps finished undo steps in one list with a cursor: steps before done_ can be undone, those
 * from it on redone.
 */
#include "HostApp/UndoHistory.hpp"

namespace Host {

void UndoStep::Undo(Model::Project& project)
{
    elements.Close(project);
    elements.Undo(project);
    project.ExchangeAllButElements(otherSide);
}

void UndoStep::Redo(Model::Project& project)
{
    elements.Close(project);
    // Mirrors Undo, which takes the elements back before this exchange: what was undone last is
    // redone first.
    project.ExchangeAllButElements(otherSide);
    elements.Redo(project);
}

void UndoHistory::Push(UndoStep step)
{
    // Drops the undone steps: a new one leaves nothing to redo.
    steps_.resize(done_);
    steps_.push_back(std::move(step));
    done_ = steps_.size();
}

bool UndoHistory::Undo(Model::Project& project)
{
    if (done_ == 0)
        return false;
    steps_[--done_].Undo(project);
    return true;
}

bool UndoHistory::Redo(Model::Project& project)
{
    if (done_ == steps_.size())
        return false;
    steps_[done_++].Redo(project);
    return true;
}

}  // namespace Host
