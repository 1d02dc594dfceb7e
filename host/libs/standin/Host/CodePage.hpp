#pragma once
// The system's default 8-bit code page, a host setting that every 8-bit conversion uses.

#include <optional>
#include <string>
#include <string_view>

namespace Host {

enum class CodePage { Utf8, Windows1252, Windows1250 };

CodePage DefaultCodePage();
void SetDefaultCodePage(CodePage page);

struct EncodeResult {
    std::string bytes;
    bool complete = true;  // false when a character had no byte form and became '?'
};

// Encodes UTF-16 text in the given page, at most maxBytes bytes, never cutting a character.
EncodeResult Encode(std::u16string_view text, CodePage page, std::size_t maxBytes);
// Decodes 8-bit text; bytes that form no character become U+FFFD.
std::u16string Decode(std::string_view bytes, CodePage page);

std::string ToUtf8(std::u16string_view text);
std::u16string FromUtf8(std::string_view text);
// Appends the UTF-8 form of one code point.
void AppendUtf8(std::string& out, char32_t codePoint);

}  // namespace Host
