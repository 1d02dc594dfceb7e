#pragma once
// How many memory handles are allocated and not yet freed, whichever side asked for them: tests
// compare it before and after a command to see that every handle handed out came back.

#include <cstdint>

namespace Host {

std::int64_t LiveHandleCount();

}  // namespace Host
