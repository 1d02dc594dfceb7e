#pragma once
// The add-on's record in the host's preference store: its bytes, and the sign of the platform that
// wrote them (GS/ByteOrder.hpp).

#include "GS/ByteOrder.hpp"
#include "api/Types.hpp"
