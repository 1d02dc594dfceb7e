/*
 * Loads string resources from the add-on's own module into a static ring of buffers that all
 * callers share.
 */
#include "frame/ResString.hpp"

#include <cstdio>

#include "ACAPI.hpp"
#include "RS/Resources.hpp"

namespace {

constexpr int kRingSize = 10;
constexpr int kBufferSize = 255;

char g_ring[kRingSize][kBufferSize];
Int16 g_ringPosition = 0;

}  // namespace

const char* GetResString(Int16 listId, Int16 entry)
{
    // The position moves on before the write: the first call fills slot 1, and slot 9 is followed
    // by slot 0.
    g_ringPosition = static_cast<Int16>((g_ringPosition + 1) % kRingSize);
    char* buffer = g_ring[g_ringPosition];
    if (!RSGetIndString(buffer, kBufferSize, listId, entry, ACAPI_GetOwnResModule()))
        std::snprintf(buffer, kBufferSize, "Error getting resource string: resInd:%i, strInd:%i (retI:%i)!", listId,
                      entry, g_ringPosition);
    return buffer;
}
