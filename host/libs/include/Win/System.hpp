#pragma once
// The operating-system services add-ons call directly.

#include "api/Types.hpp"

// Suspends the calling thread; on this host the wait advances the host's clock.
void Sleep(UInt32 milliseconds);
