#pragma once
// The byte-level grammar of JSON text (RFC 8259, UTF-8): the strict check of a whole text, and the
// walks over a text already checked that step past a value or unescape a text.

#include <cstddef>
#include <string>
#include <string_view>

namespace Model {

// The length of the UTF-8 sequence at the start of bytes, or 0 when none starts there (overlong
// forms, surrogates and code points above U+10FFFF are no UTF-8).
std::size_t Utf8SequenceLength(std::string_view bytes);

// Whether the text is one JSON value, after an optional byte order mark, with containers nested
// at most `depthLimit` deep and no number too large for a double.
bool IsStrictJson(std::string_view text, std::size_t depthLimit);

// Walks over text that IsStrictJson accepted.
std::size_t SkipSpace(std::string_view text, std::size_t at);
// Where the value starting at `at` ends.
std::size_t SkipValue(std::string_view text, std::size_t at);
// The text between the quotes, unescaped, appended to `out`.
void AppendUnescaped(std::string_view quoted, std::string& out);

}  // namespace Model
