#pragma once
// Values written on a platform of another byte order, turned into this platform's order in place.

#include "api/Preferences.hpp"
#include "api/Types.hpp"

// A byte reads the same on every platform.
void IVUByte(GSPlatformSign from, UInt8* value);
// Swaps the four bytes when the writer's platform (from) is big-endian.
void IVULong(GSPlatformSign from, UInt32* value);
