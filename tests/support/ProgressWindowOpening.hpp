#pragma once
// Opens the host's progress window as a command does before it runs its phases.

#include "api/Types.hpp"

namespace Tests {

// Answers the host's error code.
GSErrCode OpenProgressWindow(const char16_t* title, Int32 phases);

}  // namespace Tests
