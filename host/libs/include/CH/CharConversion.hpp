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

// Letter-case rules of the 8-bit comparisons below. Only the ASCII letters A-Z and a-z have a case,
// so the rules are the same in every code page the host offers; every other byte is a character of
// its own and compares by its unsigned value. Letters compare as their small forms. A null text
// compares as the empty text.
enum GSCharCaseType : Int32 {
    // Case does not count: "b500" and "B500" are equal.
    CS_CaseInsensitive = 0,
    // Dictionary order: texts are ordered as with CS_CaseInsensitive, and texts that differ only in
    // case are then ordered by their bytes, capitals first ("A1" < "a1" < "B1"); only equal bytes are
    // equal.
    CS_DictionaryOrder = 1,
};

// Whether two texts are equal under the case rule. The character code names the texts' code page;
// it does not change the rule. With CS_CaseInsensitive this is the host's case-insensitive
// comparison of C strings.
bool CHEqualCStrings(const char* a, const char* b, GSCharCaseType caseType, GSCharCode code);

// Orders two texts under the case rule: negative when a goes first, positive when b does, 0 when
// they are equal.
Int32 CHCompareASCII(const char* a, const char* b, GSCharCaseType caseType);
