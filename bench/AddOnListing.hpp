#pragma once
// A cutting-list run of the add-on as a user makes it, from the start of the host to its exit: the
// host started and the add-on loaded, the project opened, the library loaded from the menu,
// "Cutting List" clicked on the palette (the rebars' locked layer unlocked for the run, the new list
// placed with a click), the list selected and exported with "Export", and the host left as hostsim
// leaves it. Each run is a process of its own, forked, so that it starts on a fresh heap and its
// exit is the exit of a process.

#include <cstddef>
#include <filesystem>

namespace Bench {

struct AddOnRun {
    double seconds = 0.0;          // from the host's start to its exit
    double exitSeconds = 0.0;      // of that, the host's exit once the export is done
    long hostCalls = 0;            // of the run and the export
    std::size_t projectBytes = 0;  // what the opened project holds on the heap, the library loaded
    std::size_t parameterBytes = 0;  // its objects' parameters as data (names, numbers and texts)
    std::size_t runPeakBytes = 0;  // the most the run and the export held beyond that
};

// Exports into the file. The heap is counted only when asked, which takes time. Throws when the run
// fails.
AddOnRun RunAddOn(const std::filesystem::path& addOn, const std::filesystem::path& project, bool lockedLayer,
                  const std::filesystem::path& exportFile, bool countHeap);

}  // namespace Bench
