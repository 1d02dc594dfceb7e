#pragma once

#include "api/Types.hpp"

// The add-on's version: part of its description, and the version every library part must accept.
inline constexpr Int32 kAddOnVersion = 206;
