/*
 * Converts GUIDs between their text in the host's JSON files and API_Guid. Reading first tries a
 * direct parse of the form the host writes, and leaves any other text to GS::Guid before refusing
 * it.
 */
#include "GuidJson.hpp"

#include <cstring>
#include <optional>

#include "GS/Guid.hpp"

namespace Model {

namespace {

// The GUID in the form the host writes it, 8-4-4-4-12 hex digits; read directly, as a project holds
// one for every element.
std::optional<API_Guid> WrittenGuid(std::string_view text)
{
    constexpr std::size_t kLength = 36;
    if (text.size() != kLength)
        return std::nullopt;
    unsigned char bytes[16];
    std::size_t count = 0;
    for (std::size_t at = 0; at < kLength; at += 2) {
        // Each group has an even number of digits, so a dash can only stand where a pair would
        // begin; stepping over it puts the index on the next pair.
        if (at == 8 || at == 13 || at == 18 || at == 23) {
            if (text[at] != '-')
                return std::nullopt;
            ++at;
        }
        int pair = 0;
        for (const char c : text.substr(at, 2)) {
            const int digit = c >= '0' && c <= '9'   ? c - '0'
                              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                              : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                                     : -1;
            if (digit < 0)
                return std::nullopt;
            // "5E" gives 5 * 16 + 14 = 94.
            pair = pair * 16 + digit;
        }
        bytes[count++] = static_cast<unsigned char>(pair);
    }
    API_Guid guid;
    // The text has the high byte of each number first, so shifts build the numbers the same way on
    // either byte order.
    guid.time_low = UInt32{bytes[0]} << 24 | UInt32{bytes[1]} << 16 | UInt32{bytes[2]} << 8 | bytes[3];
    guid.time_mid = static_cast<UInt16>(bytes[4] << 8 | bytes[5]);
    guid.time_hi_and_version = static_cast<UInt16>(bytes[6] << 8 | bytes[7]);
    guid.clock_seq_hi_and_reserved = bytes[8];
    guid.clock_seq_low = bytes[9];
    std::memcpy(guid.node, bytes + 10, sizeof guid.node);
    return guid;
}

}  // namespace

template <class Field>
API_Guid GuidOf(const Field& node)
{
    // Declared outside the call because the view may point into it; a JsonField leaves it unused.
    std::string scratch;
    const std::string_view text = node.TextView(scratch);
    if (const auto written = WrittenGuid(text))
        return *written;
    const auto guid = GS::Guid::FromText(text);
    if (!guid)
        node.Refuse("not a GUID");
    return guid->ToAPIGuid();
}

// The template's body is visible only here, so each field type needs its own instantiation to
// link.
template API_Guid GuidOf(const JsonField&);
template API_Guid GuidOf(const JsonTextField&);

std::string TextOf(const API_Guid& guid) { return GS::Guid(guid).ToUniString().ToUtf8(); }

}  // namespace Model
