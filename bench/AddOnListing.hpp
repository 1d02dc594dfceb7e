#pragma once
// A cutting-list run of the add-on as a user makes it in the host: the project opened, the library
// loaded from the menu, "Cutting List" clicked on the palette (the rebars' locked layer unlocked
// for the run, the new list placed with a click), the list selected and exported with "Export".

#include <cstddef>
#include <filesystem>
#include <string>

namespace Bench {

struct AddOnRun {
    std::string exported;          // the bytes of the exported file
    double seconds = 0.0;          // opening the project, loading the library, the run and the export
    long hostCalls = 0;            // of the run and the export
    std::size_t projectBytes = 0;  // what the opened project holds on the heap, the library loaded
    std::size_t runPeakBytes = 0;  // the most the run and the export held beyond that
};

// The heap is counted only when asked, which takes time.
AddOnRun RunAddOn(const std::filesystem::path& addOn, const std::filesystem::path& project, bool lockedLayer,
                  const std::filesystem::path& exportFile, bool countHeap);

}  // namespace Bench
