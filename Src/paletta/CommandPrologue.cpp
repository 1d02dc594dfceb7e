#include "paletta/CommandPrologue.hpp"

#include "ExceptionBarrier.hpp"
#include "frame/LibraryCheck.hpp"
#include "frame/LibraryLoading.hpp"
#include "frame/SuspendGroupsGuard.hpp"

void RunWithPrologue(const std::function<void()>& command)
{
    // The dialog manager calls the palette's events directly: what a command lets out ends here.
    AddOnKit::Guarded("the palette's command", 0, [&command] {
        // A library that could not be added shows up in the check below, which names the first part it misses.
        EnsureLibraryLoaded();
        const SuspendGroupsGuard suspendGroups;
        if (CheckLibraryParts(false, false) == NoError)
            command();
        return 0;
    });
}
