#pragma once
// An element's user data: a record the add-on stores on an element and reads back byte for byte.

#include "api/Types.hpp"

struct API_ElementUserData {
    Int16 dataVersion = 0;
    UInt16 platformSign = 0;
    UInt32 flags = 0;
    GSHandle dataHdl = nullptr;  // the bytes; the host copies them when storing, the caller frees its own
};
static_assert(sizeof(API_ElementUserData) == 16 && offsetof(API_ElementUserData, platformSign) == 2 &&
              offsetof(API_ElementUserData, flags) == 4 && offsetof(API_ElementUserData, dataHdl) == 8);
