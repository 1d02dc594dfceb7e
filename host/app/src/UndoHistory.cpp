#include "HostApp/UndoHistory.hpp"

namespace Host {

void UndoHistory::Push(UndoStep step)
{
    steps_.resize(done_);
    steps_.push_back(std::move(step));
    done_ = steps_.size();
}

bool UndoHistory::Undo(Model::Project& project)
{
    if (done_ == 0)
        return false;
    project = steps_[--done_].before;
    return true;
}

bool UndoHistory::Redo(Model::Project& project)
{
    if (done_ == steps_.size())
        return false;
    project = steps_[done_++].after;
    return true;
}

}  // namespace Host
