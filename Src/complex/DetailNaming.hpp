#pragma once
// How a complex element's detail drawing is named: "<ID> <kind word>" ("B12 beam"); its reference
// ID is the element's ID itself.

#include <string>
#include <string_view>

#include "listing/ComplexElementKind.hpp"

// The kind's word from the message list ("crowning", "beam", "column"), "[unknown]" for any other.
std::string KindWord(ComplexElementKind kind);

// The drawing's name, cut to what an 8-bit text of the add-on holds.
std::string DetailDrawingName(std::string_view id, ComplexElementKind kind);
