#pragma once
// The parts of a record an add-on stores with the host (its preferences, an element's user data) as
// the host's files write them: "platform", the sign of the byte order the record was written in,
// "WW" (little-endian) or "MM" (big-endian), and "bytes", the record's bytes as numbers 0 to 255.

#include <cstddef>
#include <string>
#include <vector>

#include "GS/ByteOrder.hpp"

namespace Model {

// The most bytes a stored record holds; the host refuses to store more, so every record it holds
// can be written and read again.
inline constexpr std::size_t kStoredRecordSizeLimit = std::size_t{1} << 16;

inline bool IsPlatformSign(UInt16 sign) { return sign == GS_Win_Platform_Sign || sign == GS_Mac_Platform_Sign; }

// The sign's text; a sign that is neither platform's is written as "WW".
inline std::string PlatformSignText(UInt16 sign) { return sign == GS_Mac_Platform_Sign ? "MM" : "WW"; }

// The sign a field (a JsonField or a JsonTextField) holds; refuses any other text.
template <class Field>
GSPlatformSign PlatformSignOf(const Field& node)
{
    const std::string sign = node.Text();
    if (sign == "WW")
        return GS_Win_Platform_Sign;
    if (sign == "MM")
        return GS_Mac_Platform_Sign;
    node.Refuse("not a platform sign: \"WW\" or \"MM\"");
}

// The bytes an array holds; refuses an array of more than kStoredRecordSizeLimit values and a value
// that is no byte.
template <class Field>
std::vector<unsigned char> RecordBytesOf(const Field& node)
{
    const auto values = node.Elements();
    if (values.size() > kStoredRecordSizeLimit)
        node.Refuse("a record of at most " + std::to_string(kStoredRecordSizeLimit) + " bytes");
    std::vector<unsigned char> bytes;
    bytes.reserve(values.size());
    for (const auto& value : values)
        bytes.push_back(value.template Integer<unsigned char>());
    return bytes;
}

}  // namespace Model
