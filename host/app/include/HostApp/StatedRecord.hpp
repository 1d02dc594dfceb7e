#pragma once
// Reading a record that begins with its version and its size as the build that made it laid it out.
// Such a record grows only at its end, so the host reads the fields it knows up to the size the
// record states: a longer record from a newer build keeps its extra tail to itself, and the fields
// an older, shorter one lacks keep their defaults.

#include <algorithm>
#include <cstring>
#include <type_traits>

#include "GS/Definitions.hpp"

namespace Host {

struct StatedHeader {
    UInt32 version = 0;
    UInt32 size = 0;
};

inline StatedHeader ReadStatedHeader(const void* stated)
{
    StatedHeader header;
    std::memcpy(&header, stated, sizeof header);
    return header;
}

// The caller has checked that the stated size covers the header and the fields it needs.
template <typename Record>
Record ReadUpToStatedSize(const void* stated)
{
    static_assert(std::is_trivially_copyable_v<Record> && sizeof(Record) >= sizeof(StatedHeader));
    Record record{};
    std::memcpy(&record, stated, std::min<std::size_t>(ReadStatedHeader(stated).size, sizeof record));
    return record;
}

}  // namespace Host
