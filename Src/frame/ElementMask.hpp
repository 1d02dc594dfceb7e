#pragma once
// The element mask of the listing's writes: every byte 0xFF, so that every field counts as changed.

#include <cstring>

#include "api/ElementRecords.hpp"

// Fills the record in place; the record is only ever handed to the host as a mask, never read.
inline void MarkEveryField(API_Element& mask) { std::memset(static_cast<void*>(&mask), 0xFF, sizeof mask); }
