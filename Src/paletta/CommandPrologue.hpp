#pragma once

#include <functional>

// Runs a palette command after the prologue every palette command shares: the object library is
// loaded, suspend groups is switched on, and the library check passes. The command does not run when
// the check fails (the check has said why); suspend groups is restored on every way out. An exception
// the command lets out ends here, reported as the kit's barrier reports it.
void RunWithPrologue(const std::function<void()>& command);
