#pragma once
// The palette's identity towards the host.

#include "GS/Guid.hpp"

const GS::Guid& PaletteGuid();
// The wrapping sum of the four 32-bit words of PaletteGuid: the palette's reference id.
Int32 PaletteRefId();
