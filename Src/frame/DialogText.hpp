#pragma once

#include "api/Types.hpp"

// Fills buffer with the text of a dialog item as 8-bit text in the default code page: at most
// bufferLength - 1 bytes and a terminating zero, cut at a character boundary.
void GetItemTextC(Int16 dialogId, Int16 item, char* buffer, Int32 bufferLength);
