#pragma once

#include "GS/Definitions.hpp"

// Character codes of 8-bit texts. Both name the host's default 8-bit code page.
enum GSCharCode : Int32 {
    CC_Default = 0,
    CC_System = 99,
};
