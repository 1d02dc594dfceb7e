#pragma once
// What the host's progress window showed: every window opened, its phases and their values.

#include <string>
#include <vector>

#include "api/Types.hpp"

namespace Host {

struct ProgressPhase {
    std::u16string title;
    Int32 maximum = 0;
    bool showPercent = false;
    std::vector<Int32> values;
};

struct ProgressWindow {
    std::u16string title;
    Int32 phaseCount = 0;
    std::vector<ProgressPhase> phases;
    bool open = true;
    GSErrCode cancelCode = NoError;  // what the cancel query answers once the user cancelled
};

struct ProgressLog {
    std::vector<ProgressWindow> windows;
    int cancelQueries = 0;

    ProgressWindow* Open() { return !windows.empty() && windows.back().open ? &windows.back() : nullptr; }
    bool AnyOpen() const { return !windows.empty() && windows.back().open; }
};

}  // namespace Host
