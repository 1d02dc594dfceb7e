/*
 * Checks JSON text strictly once and then walks it quickly on the strength of that check.
 * IsStrictJson goes through the whole text with the Scan functions, which test bounds and syntax
 * and move `at` past what they accept. SkipValue and AppendUnescaped rely on its verdict: they
 * look for the next byte of interest without testing for the text's end, so text that has not
 * passed can send them out of bounds. Nesting is kept in a vector or a counter, not in recursion.
 */
#include "JsonSyntax.hpp"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "Host/CodePage.hpp"

namespace Model {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Just the four bytes JSON allows between tokens; std::isspace would also take vertical tab and
// form feed.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The four hex digits at `at` as a code unit, or -1.
long HexUnit(std::string_view text, std::size_t at)
{
    if (at + 4 > text.size())
        return -1;
    long unit = 0;
    for (std::size_t i = at; i < at + 4; ++i) {
        const int digit = HexValue(text[i]);
        if (digit < 0)
            return -1;
        unit = unit * 16 + digit;
    }
    return unit;
}

// The strict check of one text starting at its opening quote; `at` ends past the closing quote.
bool ScanText(std::string_view text, std::size_t& at)
{
    // Expects `at` on the opening quote, which the callers have tested.
    ++at;
    while (at < text.size()) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte == '"') {
            ++at;
            return true;
        }
        // Control characters may stand in a text only as escapes, so a raw line break ends the
        // check here.
        if (byte < 0x20)
            return false;
        if (byte >= 0x80) {
            const std::size_t length = Utf8SequenceLength(text.substr(at));
            if (length == 0)
                return false;
            at += length;
            continue;
        }
        if (byte != '\\') {
            ++at;
            continue;
        }
        if (++at >= text.size())
            return false;
        const char escaped = text[at++];
        if (escaped != 'u') {
            if (std::string_view("\"\\/bfnrt").find(escaped) == std::string_view::npos)
                return false;
            continue;
        }
        const long unit = HexUnit(text, at);
        at += 4;
        // A failed read gives -1, and a low surrogate may not come first. The step over the digits
        // above may pass the text's end, which does no harm as a failed read returns here.
        if (unit < 0 || (unit >= 0xDC00 && unit <= 0xDFFF))
            return false;
        // A high surrogate must be followed at once by an escaped low one. The second escape takes
        // six bytes, a backslash, the u and four digits, hence the step of 6 below.
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            if (at + 2 > text.size() || text[at] != '\\' || text[at + 1] != 'u')
                return false;
            const long low = HexUnit(text, at + 2);
            if (low < 0xDC00 || low > 0xDFFF)
                return false;
            at += 6;
        }
    }
    return false;
}

// The strict check of one number; a number that no double holds is refused, as readers take it
// for infinity.
bool ScanNumber(std::string_view text, std::size_t& at)
{
    const std::size_t start = at;
    const auto digits = [&] {
        const std::size_t first = at;
        while (at < text.size() && IsDigit(text[at]))
            ++at;
        return at - first;
    };
    if (text[at] == '-')
        ++at;
    // A leading zero stands alone. For "01" the scan stops after the 0 and succeeds, and the
    // caller then refuses the 1, which is neither a comma nor a container's end.
    if (at < text.size() && text[at] == '0')
        ++at;
    else if (digits() == 0)
        return false;
    if (at < text.size() && text[at] == '.') {
        ++at;
        if (digits() == 0)
            return false;
    }
    bool exponent = false;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        exponent = true;
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-'))
            ++at;
        if (digits() == 0)
            return false;
    }
    // Only a number written with an exponent or with some 300 digits can be too large.
    constexpr std::size_t kSafeLength = 300;
    if (exponent || at - start > kSafeLength) {
        const std::string number(text.substr(start, at - start));
        // 1e400 becomes infinity and is refused, while 1e-400 is merely rounded towards zero and
        // passes.
        return std::isfinite(std::strtod(number.c_str(), nullptr));
    }
    return true;
}

bool ScanLiteral(std::string_view text, std::size_t& at, std::string_view literal)
{
    // Near the end of the text substr gives a shorter piece, which compares unequal, so no length
    // test is needed. Letters after the word, as in "truex", are left for the caller to refuse.
    if (text.substr(at, literal.size()) != literal)
        return false;
    at += literal.size();
    return true;
}

bool ScanScalar(std::string_view text, std::size_t& at)
{
    switch (text[at]) {
    case '"':
        return ScanText(text, at);
    case 't':
        return ScanLiteral(text, at, "true");
    case 'f':
        return ScanLiteral(text, at, "false");
    case 'n':
        return ScanLiteral(text, at, "null");
    default:
        return (text[at] == '-' || IsDigit(text[at])) && ScanNumber(text, at);
    }
}

// A member's key and its colon; `at` ends at its value.
bool ScanKey(std::string_view text, std::size_t& at)
{
    if (at >= text.size() || text[at] != '"' || !ScanText(text, at))
        return false;
    at = SkipSpace(text, at);
    if (at >= text.size() || text[at] != ':')
        return false;
    // This may land on the end of the text; IsStrictJson tests for that before it reads the value.
    at = SkipSpace(text, at + 1);
    return true;
}

// A set of bytes that a walk stops at.
class ByteSet {
public:
    constexpr explicit ByteSet(std::string_view bytes)
    {
        for (const char byte : bytes)
            member_[static_cast<unsigned char>(byte)] = true;
    }
    bool Contains(char byte) const { return member_[static_cast<unsigned char>(byte)]; }
    // The first byte of the set from `at` on; a checked text always has one where it is looked for.
    std::size_t Next(std::string_view text, std::size_t at) const
    {
        while (!member_[static_cast<unsigned char>(text[at])])
            ++at;
        return at;
    }

private:
    bool member_[256] = {};
};

constexpr ByteSet kTextEnds("\"\\");
// The quote belongs to the set because brackets inside a text must not count as nesting.
constexpr ByteSet kContainerBytes("\"{}[]");
constexpr ByteSet kScalarEnds(" \t\n\r,}]");

std::size_t SkipText(std::string_view text, std::size_t at)
{
    for (++at;; ++at) {
        at = kTextEnds.Next(text, at);
        if (text[at] == '"')
            return at + 1;
        ++at;
    }
}

}  // namespace

// Needs at least one byte, as the lead is read without a test; the bytes after it are tested, so a
// sequence cut off by the end gives 0. The bytes E2 82 AC give 3.
std::size_t Utf8SequenceLength(std::string_view bytes)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const auto continues = [&](std::size_t i) { return i < bytes.size() && (byte(i) & 0xC0) == 0x80; };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return 1;
    // Leads C0 and C1 are left out because they could only encode values below 0x80, which take
    // one byte.
    if (lead >= 0xC2 && lead <= 0xDF)
        return continues(1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        if (!continues(1) || !continues(2))
            return 0;
        // After E0 a second byte below A0 would be an overlong form, and after ED one from A0 up
        // would be a surrogate.
        if ((lead == 0xE0 && byte(1) < 0xA0) || (lead == 0xED && byte(1) >= 0xA0))
            return 0;
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        if (!continues(1) || !continues(2) || !continues(3))
            return 0;
        // After F0 a second byte below 90 would be an overlong form, and after F4 one from 90 up
        // would lie above U+10FFFF.
        if ((lead == 0xF0 && byte(1) < 0x90) || (lead == 0xF4 && byte(1) >= 0x90))
            return 0;
        return 4;
    }
    return 0;
}

bool IsStrictJson(std::string_view text, std::size_t depthLimit)
{
    std::size_t at = text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
    std::vector<char> open;  // the containers around the value, '{' or '['
    at = SkipSpace(text, at);
    // Each round reads one value or enters one container. In "[1,{}]" the bracket is pushed, 1 is
    // scanned, the comma leads to the next round, the empty object is pushed and popped, and the
    // last bracket empties the stack, after which only space may follow.
    for (;;) {
        // A value starts at `at`.
        if (at >= text.size())
            return false;
        const char lead = text[at];
        if (lead == '{' || lead == '[') {
            if (open.size() >= depthLimit)
                return false;
            open.push_back(lead);
            at = SkipSpace(text, at + 1);
            const char close = lead == '{' ? '}' : ']';
            if (at < text.size() && text[at] == close) {
                open.pop_back();
                ++at;
            } else {
                if (lead == '{' && !ScanKey(text, at))
                    return false;
                continue;
            }
        } else if (!ScanScalar(text, at)) {
            return false;
        }
        // After a value: the next one of its container, or the container's end.
        for (;;) {
            at = SkipSpace(text, at);
            if (open.empty())
                return at == text.size();
            if (at >= text.size())
                return false;
            const char next = text[at];
            if (next == ',') {
                // The break leads back to where a value is required, so the trailing comma in
                // "[1,]" is refused: a closing bracket starts no value. In an object ScanKey asks
                // for a key in the same way.
                at = SkipSpace(text, at + 1);
                if (open.back() == '{' && !ScanKey(text, at))
                    return false;
                break;
            }
            if (next != (open.back() == '{' ? '}' : ']'))
                return false;
            open.pop_back();
            ++at;
        }
    }
}

std::size_t SkipSpace(std::string_view text, std::size_t at)
{
    while (at < text.size() && IsSpace(text[at]))
        ++at;
    return at;
}

// Expects `at` on the first byte of a value and returns the offset just past its last one, without
// the space after it.
std::size_t SkipValue(std::string_view text, std::size_t at)
{
    const char lead = text[at];
    if (lead == '"')
        return SkipText(text, at);
    if (lead != '{' && lead != '[') {
        // A number or a word; only the root value ends at the text's end instead.
        while (at < text.size() && !kScalarEnds.Contains(text[at]))
            ++at;
        return at;
    }
    std::size_t depth = 0;
    for (;;) {
        at = kContainerBytes.Next(text, at);
        const char c = text[at];
        if (c == '"') {
            at = SkipText(text, at);
            continue;
        }
        ++at;
        // Opening and closing brackets are counted without regard to their kind, as the check has
        // already matched them. The first round meets the value's own bracket and makes the depth
        // 1.
        if (c == '{' || c == '[')
            ++depth;
        else if (--depth == 0)
            return at;
    }
}

void AppendUnescaped(std::string_view quoted, std::string& out)
{
    for (std::size_t at = 0; at < quoted.size(); ++at) {
        if (quoted[at] != '\\') {
            out += quoted[at];
            continue;
        }
        const char escaped = quoted[++at];
        switch (escaped) {
        case 'b':
            out += '\b';
            break;
        case 'f':
            out += '\f';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        case 't':
            out += '\t';
            break;
        case 'u': {
            auto cp = static_cast<char32_t>(HexUnit(quoted, at + 1));
            at += 4;
            if (cp >= 0xD800 && cp <= 0xDBFF) {
                // Each surrogate carries ten bits: D83D and DE00 give 0x10000 + (0x3D << 10) +
                // 0x200 = 0x1F600. The index stands on the last digit of the first escape, so the
                // second one's digits start 3 further on; adding 6 then reaches its last digit,
                // and the loop steps past it.
                cp = 0x10000 + ((cp - 0xD800) << 10) + (static_cast<char32_t>(HexUnit(quoted, at + 3)) - 0xDC00);
                at += 6;
            }
            Host::AppendUtf8(out, cp);
            break;
        }
        default:  // '"', '\\' and '/' stand for themselves
            out += escaped;
        }
    }
}

}  // namespace Model
