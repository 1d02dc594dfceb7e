#pragma once
// The host's palette messages to the palette's modeless window.

#include <cstdint>

#include "api/AddOn.hpp"

// Answers the host's palette messages to the palette's modeless window; always answers 0.
GSErrCode PaletteControlCallBack(Int32 referenceID, Int32 messageID, std::intptr_t param);
