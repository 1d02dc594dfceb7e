#include "paletta/CommandPrologue.hpp"

#include "frame/LibraryCheck.hpp"
#include "frame/LibraryLoading.hpp"
#include "frame/SuspendGroupsGuard.hpp"

void RunWithPrologue(const std::function<void()>& command)
{
    // A library that could not be added shows up in the check below, which names the first part it misses.
    EnsureLibraryLoaded();
    const SuspendGroupsGuard suspendGroups;
    if (CheckLibraryParts(false, false) != NoError)
        return;
    command();
}
