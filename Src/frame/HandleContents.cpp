/*
 * Raises a negative size from the host to 0 before the unsigned cast, which would otherwise make
 * it a huge count.
 */
#include "frame/HandleContents.hpp"

#include <algorithm>

#include "GS/Memory.hpp"

std::size_t HandleBytes(GSConstHandle handle) { return static_cast<std::size_t>(std::max(BMGetHandleSize(handle), 0)); }
