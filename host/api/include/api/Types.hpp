#pragma once
// The host's programming interface: its basic records, on top of the host libraries' basic types.

#include <cstddef>

#include "GS/Definitions.hpp"

// A four-character service code, packed big-endian ("ISSG" -> 0x49535347).
using API_ServiceCode = UInt32;
constexpr API_ServiceCode FourCC(const char (&code)[5])
{
    return (static_cast<UInt32>(static_cast<unsigned char>(code[0])) << 24) |
           (static_cast<UInt32>(static_cast<unsigned char>(code[1])) << 16) |
           (static_cast<UInt32>(static_cast<unsigned char>(code[2])) << 8) |
           static_cast<UInt32>(static_cast<unsigned char>(code[3]));
}

// A segment from c1 to c2.
struct API_Sector {
    API_Coord c1;
    API_Coord c2;
};
static_assert(sizeof(API_Sector) == 32 && offsetof(API_Sector, c2) == 16);
