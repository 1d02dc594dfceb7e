#pragma once
// The kind of complex element a command works on; 0 is a cutting-list run.

#include <optional>

#include "api/Types.hpp"
#include "frame/LibraryPartIds.hpp"

enum class ComplexElementKind : Int32 {
    None = 0,
    Crowning = 1,
    Beam = 2,
    Column = 3,
};

struct ComplexElementTraits {
    LibraryPart part;
    Int16 kindWord;          // entry of the message list with the kind's word
    double cuttingListType;  // the ironListType of its own cutting list
};

// What a kind of complex element is made of; nothing for None and unknown kinds.
constexpr std::optional<ComplexElementTraits> TraitsOf(ComplexElementKind kind)
{
    switch (kind) {
    case ComplexElementKind::Crowning:
        return ComplexElementTraits{LibraryPart::Crowning, 24, 11.0};
    case ComplexElementKind::Beam:
        return ComplexElementTraits{LibraryPart::Beam, 26, 12.0};
    case ComplexElementKind::Column:
        return ComplexElementTraits{LibraryPart::Column, 25, 13.0};
    case ComplexElementKind::None:
        break;
    }
    return std::nullopt;
}
