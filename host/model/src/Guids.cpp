#include "Model/Guids.hpp"

namespace Model {

API_Guid NewGuid()
{
    static UInt32 counter = 0;
    ++counter;
    API_Guid guid;
    guid.time_low = 0x5EED0000u;
    guid.time_mid = 0x4000;
    guid.time_hi_and_version = 0x4000;
    guid.clock_seq_hi_and_reserved = 0x80;
    for (int i = 0; i < 4; ++i)
        guid.node[2 + i] = static_cast<UInt8>(counter >> (24 - 8 * i));
    return guid;
}

}  // namespace Model
