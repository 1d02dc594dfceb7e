#pragma once
// Parameter lists as the host hands them out: records back to back in one memory handle, each array
// value in a handle of its own.

#include "Model/Parameters.hpp"
#include "api/Parameters.hpp"

namespace Host {

// Inline texts hold at most 255 units; a longer one is cut there, never inside a surrogate pair.
void SetInlineText(char16_t (&target)[API_UAddParStrLen], const std::u16string& text);
// The units of an inline text up to its terminating zero, or all 255 when it has none.
std::u16string InlineText(const char16_t (&source)[API_UAddParStrLen]);
// What of a text an inline text holds once set to it and read back: the first 255 units, cut before
// a surrogate pair, up to the first zero.
std::u16string_view AsInlineText(std::u16string_view text);

// A new handle holding the parameters; null when memory runs out.
API_AddParType** NewParameterHandle(const Model::ParameterList& parameters);
// Frees the handle and the array handles of its records.
void DisposeParameterHandle(API_AddParType*** handle);
// Takes into the parameters the value of every record with the same name, read in the parameter's
// form. A record whose value does not fit that form (an array whose size disagrees with its handle)
// leaves the parameter as it was. Answers false, with every parameter as it was, when a number it
// would take is not finite: the project keeps only values it can save.
[[nodiscard]] bool ReadParameterHandle(API_AddParType* const* handle, Model::ParameterList& parameters);

}  // namespace Host
