#pragma once
// Values written on a platform of another byte order, turned into this platform's order in place.

#include "GS/Definitions.hpp"

// The sign of the platform a record was written on.
using GSPlatformSign = UInt16;

inline constexpr GSPlatformSign GS_Win_Platform_Sign = 0x5757;  // 'WW': little-endian
inline constexpr GSPlatformSign GS_Mac_Platform_Sign = 0x4D4D;  // 'MM': big-endian

// A byte reads the same on every platform.
void IVUByte(GSPlatformSign from, UInt8* value);
// Swaps the four bytes when the writer's platform (from) is big-endian.
void IVULong(GSPlatformSign from, UInt32* value);
