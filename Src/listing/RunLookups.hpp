#pragma once
// What a collection run asks the host again and again, asked once: which of the nine parts the
// library part of each library index is, and whether each layer is locked. Only answers the host
// gave are kept; a read that fails is tried again at the next object.

#include <optional>
#include <unordered_map>

#include "api/Types.hpp"
#include "frame/LibraryPartIds.hpp"

class RunLookups {
public:
    // Nothing when the part cannot be read or is none of the nine.
    std::optional<LibraryPart> PartOf(Int32 libInd);
    // A layer whose record cannot be read counts as not locked.
    bool IsLocked(Int16 layer);

private:
    std::unordered_map<Int32, std::optional<LibraryPart>> parts_;
    std::unordered_map<Int16, bool> locks_;
};
