#include "GS/Guid.hpp"

#include <cstdio>
#include <cstring>
#include <string>

namespace GS {

Guid::Guid(const char* text) : guid_(FromText(text != nullptr ? text : "").value_or(Guid{}).guid_) {}

std::optional<Guid> Guid::FromText(std::string_view text)
{
    if (text.size() == 38 && text.front() == '{' && text.back() == '}')
        text = text.substr(1, 36);
    if (text.size() != 36)
        return std::nullopt;
    const std::string digits(text);
    unsigned int parts[11];
    int consumed = 0;
    if (std::sscanf(digits.c_str(), "%8x-%4x-%4x-%2x%2x-%2x%2x%2x%2x%2x%2x%n", &parts[0], &parts[1], &parts[2],
                    &parts[3], &parts[4], &parts[5], &parts[6], &parts[7], &parts[8], &parts[9], &parts[10],
                    &consumed) != 11 ||
        consumed != 36)
        return std::nullopt;
    API_Guid guid;
    guid.time_low = parts[0];
    guid.time_mid = static_cast<UInt16>(parts[1]);
    guid.time_hi_and_version = static_cast<UInt16>(parts[2]);
    guid.clock_seq_hi_and_reserved = static_cast<UInt8>(parts[3]);
    guid.clock_seq_low = static_cast<UInt8>(parts[4]);
    for (int i = 0; i < 6; ++i)
        guid.node[i] = static_cast<UInt8>(parts[5 + i]);
    return Guid(guid);
}

namespace {

// Writes the value's upper-case hex digits, `digits` of them, and answers the place after them.
char* PutHex(char* at, UInt32 value, int digits)
{
    constexpr char kDigits[] = "0123456789ABCDEF";
    for (int k = digits - 1; k >= 0; --k)
        *at++ = kDigits[(value >> (4 * k)) & 0xF];
    return at;
}

}  // namespace

UniString Guid::ToUniString() const
{
    // Every element change outside an undoable command is noted with its GUID: written by hand, as
    // a formatted print of eleven fields costs more than the change itself.
    char text[37];
    char* at = PutHex(text, guid_.time_low, 8);
    *at++ = '-';
    at = PutHex(at, guid_.time_mid, 4);
    *at++ = '-';
    at = PutHex(at, guid_.time_hi_and_version, 4);
    *at++ = '-';
    at = PutHex(at, guid_.clock_seq_hi_and_reserved, 2);
    at = PutHex(at, guid_.clock_seq_low, 2);
    *at++ = '-';
    for (const UInt8 byte : guid_.node)
        at = PutHex(at, byte, 2);
    *at = '\0';
    return UniString(text);
}

std::array<UInt32, 4> Guid::Words() const
{
    static_assert(sizeof(API_Guid) == 16);
    std::array<UInt32, 4> words;
    std::memcpy(words.data(), &guid_, sizeof guid_);
    return words;
}

}  // namespace GS
