/*
 * Converts between UTF-16 and 8-bit text, one code point at a time. Encode takes code points from
 * NextCodePoint and writes each as UTF-8 or as a byte found in a Windows table; Decode goes the
 * other way through NextUtf8 or the same tables. Both take the page as an argument, so the
 * process-wide default matters only where a caller passes DefaultCodePage().
 */
#include "Host/CodePage.hpp"

#include "CodePageTables.hpp"

namespace Host {
namespace {

CodePage g_defaultPage = CodePage::Utf8;

constexpr char32_t kReplacement = 0xFFFD;
// Lies above the last code point, 0x10FFFF, so no surrogate pair can combine to this value.
constexpr char32_t kLoneSurrogate = 0xFFFFFFFF;

const char16_t* TableOf(CodePage page)
{
    // A table holds the characters of bytes 0x80 to 0xFF. Any page but Windows1250 gets the 1252
    // table, so callers must deal with Utf8 before they come here.
    return page == CodePage::Windows1250 ? CodePageTables::kWindows1250 : CodePageTables::kWindows1252;
}

// Reads one code point from UTF-16 at pos, advancing pos; a lone surrogate reads as kLoneSurrogate.
char32_t NextCodePoint(std::u16string_view text, std::size_t& pos)
{
    const char16_t unit = text[pos++];
    if (unit >= 0xD800 && unit <= 0xDBFF && pos < text.size() && text[pos] >= 0xDC00 && text[pos] <= 0xDFFF) {
        const char16_t low = text[pos++];
        // For example 0xD83D 0xDE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        return 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (static_cast<char32_t>(low) - 0xDC00);
    }
    if (unit >= 0xD800 && unit <= 0xDFFF)
        return kLoneSurrogate;
    return unit;
}

void AppendUtf16(std::u16string& out, char32_t cp)
{
    if (cp < 0x10000) {
        out += static_cast<char16_t>(cp);
    } else {
        // The reverse of NextCodePoint: 0x1F600 less 0x10000 is 0xF600, whose top ten bits 0x3D
        // give 0xD83D and whose low ten bits 0x200 give 0xDE00.
        cp -= 0x10000;
        out += static_cast<char16_t>(0xD800 + (cp >> 10));
        out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    }
}

// Reads one code point from UTF-8 at pos, advancing pos; malformed input reads as U+FFFD.
char32_t NextUtf8(std::string_view bytes, std::size_t& pos)
{
    const auto lead = static_cast<unsigned char>(bytes[pos++]);
    if (lead < 0x80)
        return lead;
    int extra = 0;
    char32_t cp = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        cp = lead & 0x07;
    } else {
        return kReplacement;
    }
    for (int i = 0; i < extra; ++i) {
        // The byte that breaks the sequence is not consumed, so the next call reads it as a lead:
        // C3 41 gives U+FFFD and then 'A'.
        if (pos >= bytes.size() || (static_cast<unsigned char>(bytes[pos]) & 0xC0) != 0x80)
            return kReplacement;
        cp = (cp << 6) | (static_cast<unsigned char>(bytes[pos++]) & 0x3F);
    }
    return cp;
}

// The single byte of a code point in a Windows page, or nothing when the page cannot hold it.
std::optional<char> WindowsByte(char32_t cp, CodePage page)
{
    if (cp < 0x80)
        return static_cast<char>(cp);
    const char16_t* table = TableOf(page);
    for (int i = 0; i < 128; ++i) {
        // A zero entry marks a byte with no character; Decode turns the same entry into U+FFFD.
        if (table[i] != 0 && table[i] == cp)
            return static_cast<char>(0x80 + i);
    }
    return std::nullopt;
}

}  // namespace

void AppendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        // U+00E9 becomes C3 A9: 0xE9 >> 6 is 3, and its low six bits are 0x29.
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

CodePage DefaultCodePage() { return g_defaultPage; }
void SetDefaultCodePage(CodePage page) { g_defaultPage = page; }

EncodeResult Encode(std::u16string_view text, CodePage page, std::size_t maxBytes)
{
    EncodeResult result;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const char32_t cp = NextCodePoint(text, pos);
        std::string piece;
        if (cp == kLoneSurrogate) {
            result.complete = false;
            piece = "?";
        } else if (page == CodePage::Utf8) {
            AppendUtf8(piece, cp);
        } else if (const auto byte = WindowsByte(cp, page)) {
            piece = *byte;
        } else {
            result.complete = false;
            piece = "?";
        }
        // A piece goes in whole or not at all: with a limit of 4 and 3 bytes used, a two-byte
        // character ends the loop. The complete flag tells of substituted characters, not of text
        // cut off here.
        if (result.bytes.size() + piece.size() > maxBytes)
            break;
        result.bytes += piece;
    }
    return result;
}

std::u16string Decode(std::string_view bytes, CodePage page)
{
    std::u16string out;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        if (page == CodePage::Utf8) {
            AppendUtf16(out, NextUtf8(bytes, pos));
            continue;
        }
        const auto byte = static_cast<unsigned char>(bytes[pos++]);
        const char16_t unit = byte < 0x80 ? byte : TableOf(page)[byte - 0x80];
        out += unit != 0 ? unit : static_cast<char16_t>(kReplacement);
    }
    return out;
}

std::string ToUtf8(std::u16string_view text) { return Encode(text, CodePage::Utf8, std::string::npos).bytes; }
std::u16string FromUtf8(std::string_view text) { return Decode(text, CodePage::Utf8); }

}  // namespace Host
