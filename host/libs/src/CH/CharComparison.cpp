// The case rules of the 8-bit comparisons (see CH/CharConversion.hpp).

#include <cstring>

#include "CH/CharConversion.hpp"

namespace {

int SmallForm(char c)
{
    // Going through unsigned char keeps bytes from 0x80 up positive, so they sort after the ASCII
    // letters.
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 'A' && byte <= 'Z' ? byte - 'A' + 'a' : byte;
}

// Stops at the first folded difference or at the common terminator: "Ab" against "aC" gives 'b' -
// 'c' = -1.
Int32 CompareIgnoringCase(const char* a, const char* b)
{
    for (;; ++a, ++b) {
        const int left = SmallForm(*a);
        const int right = SmallForm(*b);
        if (left != right || left == 0)
            return left - right;
    }
}

}  // namespace

Int32 CHCompareASCII(const char* a, const char* b, GSCharCaseType caseType)
{
    a = a != nullptr ? a : "";
    b = b != nullptr ? b : "";
    const Int32 folded = CompareIgnoringCase(a, b);
    if (folded != 0 || caseType == CS_CaseInsensitive)
        return folded;
    // Case only breaks ties: this runs when the strings differ in nothing else.
    return std::strcmp(a, b);
}

bool CHEqualCStrings(const char* a, const char* b, GSCharCaseType caseType, GSCharCode)
{
    return CHCompareASCII(a, b, caseType) == 0;
}
