#pragma once

#include "api/Types.hpp"

// The text of a string-list entry as 8-bit text in the default code page. The text lives in a ring
// of ten buffers: it stays valid until ten further calls, so callers copy it before the next host call.
const char* GetResString(Int16 listId, Int16 entry);
