#pragma once
// A new object for the host, made from the object tool's defaults with a library part's own default
// parameters.

#include "api/ElementRecords.hpp"
#include "frame/LibraryPartIds.hpp"
#include "frame/MemoOwner.hpp"

// An element record and a memo, released with it.
struct NewObject {
    API_Element element{};
    MemoOwner memo;
};

// Fills the new object from the object tool's defaults with the part's own default parameters, on
// the layer at the position, unrotated. Answers the message of what failed, or 0.
Int16 PrepareNewObject(LibraryPart part, Int16 layer, const API_Coord& position, NewObject& object);
