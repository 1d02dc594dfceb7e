#pragma once
// Element masks: records handed to the host to mark the fields a change writes, a field being marked
// when any of its bytes is not zero. The listing's writes mark every field.

#include <cstring>

#include "api/ElementRecords.hpp"

// Fills the record in place; the record is only ever handed to the host as a mask, never read.
inline void MarkEveryField(API_Element& mask) { std::memset(static_cast<void*>(&mask), 0xFF, sizeof mask); }

// Marks one field of a mask.
template <class Field>
void MarkField(Field& maskField)
{
    std::memset(static_cast<void*>(&maskField), 0xFF, sizeof maskField);
}
