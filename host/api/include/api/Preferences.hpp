#pragma once
// The add-on's record in the host's preference store, and the platform signs of its writers.

#include "api/Types.hpp"

using GSPlatformSign = UInt16;

inline constexpr GSPlatformSign GS_Win_Platform_Sign = 0x5757;  // 'WW': little-endian
inline constexpr GSPlatformSign GS_Mac_Platform_Sign = 0x4D4D;  // 'MM': big-endian
