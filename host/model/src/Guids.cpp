#include "Model/Guids.hpp"

#include <set>

namespace Model {
namespace {

// The host's GUIDs: a fixed pattern around the count in the last four bytes.
API_Guid CountedGuid(UInt32 count)
{
    API_Guid guid;
    guid.time_low = 0x5EED0000u;
    guid.time_mid = 0x4000;
    guid.time_hi_and_version = 0x4000;
    guid.clock_seq_hi_and_reserved = 0x80;
    for (int i = 0; i < 4; ++i)
        guid.node[2 + i] = static_cast<UInt8>(count >> (24 - 8 * i));
    return guid;
}

struct GuidCount {
    UInt32 handedOut = 0;    // the last count handed out
    std::set<UInt32> ahead;  // counts beyond it that came from elsewhere
};

GuidCount& Count()
{
    static GuidCount count;
    return count;
}

}  // namespace

API_Guid NewGuid()
{
    GuidCount& count = Count();
    do
        ++count.handedOut;
    while (count.ahead.erase(count.handedOut) != 0);
    return CountedGuid(count.handedOut);
}

void ReserveGuid(const API_Guid& guid)
{
    const UInt32 number = static_cast<UInt32>(guid.node[2]) << 24 | static_cast<UInt32>(guid.node[3]) << 16 |
                          static_cast<UInt32>(guid.node[4]) << 8 | guid.node[5];
    GuidCount& count = Count();
    if (number > count.handedOut && CountedGuid(number) == guid)
        count.ahead.insert(number);
}

}  // namespace Model
