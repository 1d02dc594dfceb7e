#pragma once
// Character conversion between UTF-16 and the host's 8-bit code page.

#include "GS/CharCode.hpp"

// Converts at most sourceLength UTF-16 units into destination, writing at most destinationSize - 1
// bytes and a terminating zero, never cutting a character. Answers the number of bytes written, or
// -1 when a character could not be held by the code page (it is written as '?').
Int32 CHUnicode2ANSI(const char16_t* source, Int32 sourceLength, char* destination, Int32 destinationSize,
                     GSCharCode code);

// Converts 8-bit text into destination, at most destinationSize - 1 units and a terminating zero,
// never cutting a surrogate pair. Answers the number of units written.
Int32 CHANSI2Unicode(const char* source, Int32 sourceLength, char16_t* destination, Int32 destinationSize,
                     GSCharCode code);
