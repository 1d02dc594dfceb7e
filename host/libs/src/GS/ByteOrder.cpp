/*
 * Reverses the bytes of 32-bit values marked as Mac data and leaves others unchanged.
 */
#include "GS/ByteOrder.hpp"

void IVUByte(GSPlatformSign, UInt8*) {}

void IVULong(GSPlatformSign from, UInt32* value)
{
    if (value == nullptr || from != GS_Mac_Platform_Sign)
        return;
    const UInt32 v = *value;
    *value = (v >> 24) | ((v >> 8) & 0x0000FF00u) | ((v << 8) & 0x00FF0000u) | (v << 24);
}
