/*
 * Appends JSON to the caller's string as the calls come, without building a tree first. Each value
 * and key passes through Separate, which decides on a comma from two pieces of shared state: the
 * stack of open levels and the flag that a key was just written. The caller therefore has to pair
 * every Begin with its End and follow each Key with one value. A refused text throws after its
 * opening quote, so the string then ends in an unfinished value.
 */
#include "JsonWriter.hpp"

#include <charconv>
#include <cmath>
#include <cstring>

#include "Host/CodePage.hpp"
#include "JsonSyntax.hpp"

namespace Model {
namespace {

void AppendEscaped(std::string& out, char c)
{
    switch (c) {
    case '"':
        out += "\\\"";
        return;
    case '\\':
        out += "\\\\";
        return;
    case '\n':
        out += "\\n";
        return;
    case '\t':
        out += "\\t";
        return;
    case '\r':
        out += "\\r";
        return;
    default: {
        constexpr char kHex[] = "0123456789ABCDEF";
        const auto byte = static_cast<unsigned char>(c);
        out += "\\u00";
        out += kHex[byte >> 4];
        out += kHex[byte & 0xF];
    }
    }
}

bool NeedsEscape(unsigned char byte) { return byte < 0x20 || byte == '"' || byte == '\\'; }

}  // namespace

void JsonWriter::Separate()
{
    // The comma, if one was due, already went before the key, so the value only clears the flag.
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!levels_.empty()) {
        if (levels_.back())
            out_ += ',';
        // In [1,2] the first value finds false and writes no comma, the second finds true and
        // writes one. Outside any array or object the stack is empty and nothing is written.
        levels_.back() = true;
    }
}

void JsonWriter::BeginObject()
{
    Separate();
    out_ += '{';
    // Pushed only after Separate, so that the comma is judged by the enclosing level and not by
    // this new one.
    levels_.push_back(false);
}

void JsonWriter::EndObject()
{
    // Needs an open level. The enclosing level was already marked as holding a value when this one
    // began.
    levels_.pop_back();
    out_ += '}';
}

void JsonWriter::BeginArray()
{
    Separate();
    out_ += '[';
    levels_.push_back(false);
}

void JsonWriter::EndArray()
{
    levels_.pop_back();
    out_ += ']';
}

void JsonWriter::Key(std::string_view name)
{
    // The name takes its comma and escapes as a text does. The flag must be set afterwards, or
    // Separate inside this call would use it up.
    Text(name);
    out_ += ':';
    afterKey_ = true;
}

void JsonWriter::Number(double value)
{
    // Tested before Separate, so a refused number leaves the string and the comma state as they
    // were.
    if (!std::isfinite(value))
        throw JsonWriteError("a number is not finite");
    Separate();
    // A negative zero keeps its sign only as a fraction: readers take "-0" for the integer 0.
    if (value == 0.0 && std::signbit(value)) {
        out_ += "-0.0";
        return;
    }
    char text[32];
    // The longest shortest-form double takes 24 characters, as in -2.2250738585072014e-308, so the
    // buffer cannot run out.
    const auto written = std::to_chars(text, text + sizeof text, value);
    out_.append(text, written.ptr);
}

void JsonWriter::Integer(std::int64_t value)
{
    Separate();
    char text[24];
    const auto written = std::to_chars(text, text + sizeof text, value);
    out_.append(text, written.ptr);
}

void JsonWriter::Boolean(bool value)
{
    Separate();
    out_ += value ? "true" : "false";
}

void JsonWriter::Text(std::string_view utf8)
{
    Separate();
    out_ += '"';
    std::size_t plain = 0;  // the start of the bytes not yet copied
    for (std::size_t i = 0; i < utf8.size();) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if (byte < 0x80) {
            if (NeedsEscape(byte)) {
                // Copies the whole run before the escaped byte at once; the next run starts just
                // after it.
                out_.append(utf8, plain, i - plain);
                AppendEscaped(out_, utf8[i]);
                plain = i + 1;
            }
            ++i;
            continue;
        }
        const std::size_t length = Utf8SequenceLength(utf8.substr(i));
        if (length == 0)
            throw JsonWriteError("a text is not UTF-8");
        // A sequence of several bytes is stepped over whole and stays in the current run, to be
        // copied unchanged.
        i += length;
    }
    out_.append(utf8, plain);
    out_ += '"';
}

void JsonWriter::Text(std::u16string_view text)
{
    Separate();
    out_ += '"';
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t cp = text[i];
        if (cp >= 0xD800 && cp <= 0xDFFF) {
            const bool paired = cp <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF;
            if (!paired)
                throw JsonWriteError("a text is not whole UTF-16");
            // Joins the two halves and steps past the second: D83D DE00 gives 0x10000 + 0xF400 +
            // 0x200 = 0x1F600.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (text[++i] - 0xDC00);
        }
        if (cp < 0x80 && NeedsEscape(static_cast<unsigned char>(cp)))
            AppendEscaped(out_, static_cast<char>(cp));
        else
            Host::AppendUtf8(out_, cp);
    }
    out_ += '"';
}

void JsonWriter::Guid(const API_Guid& guid)
{
    constexpr char kHex[] = "0123456789ABCDEF";
    unsigned char bytes[16];
    // Fills from the last place back, so the highest byte comes first whatever the machine's byte
    // order: 0x12345678 at 0 gives 12 34 56 78.
    const auto put = [&](std::size_t at, std::uint64_t value, int count) {
        for (int i = count - 1; i >= 0; --i, value >>= 8)
            bytes[at + static_cast<std::size_t>(i)] = static_cast<unsigned char>(value & 0xFF);
    };
    put(0, guid.time_low, 4);
    put(4, guid.time_mid, 2);
    put(6, guid.time_hi_and_version, 2);
    bytes[8] = guid.clock_seq_hi_and_reserved;
    bytes[9] = guid.clock_seq_low;
    std::memcpy(bytes + 10, guid.node, 6);
    // 32 digits and 4 dashes, with no terminating zero, hence the append by size below.
    char text[36];
    std::size_t at = 0;
    for (std::size_t i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10)
            text[at++] = '-';
        text[at++] = kHex[bytes[i] >> 4];
        text[at++] = kHex[bytes[i] & 0xF];
    }
    Separate();
    out_ += '"';
    out_.append(text, sizeof text);
    out_ += '"';
}

}  // namespace Model
