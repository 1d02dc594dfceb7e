#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "GS/Memory.hpp"
#include "Host/HandleCount.hpp"

namespace {

bool AllZero(GSConstHandle handle)
{
    const char* bytes = *handle;
    return std::all_of(bytes, bytes + BMGetHandleSize(handle) + 1, [](char c) { return c == 0; });
}

// Large blocks given back are handed out again for the same size; small ones go to the heap. Either
// way a new handle starts zeroed, one byte past its size included.
TEST(HandleMemory, ANewHandleStartsZeroedWhateverTheBlockHeldBefore)
{
    for (const Int32 size : {16, 4096}) {
        const std::int64_t live = Host::LiveHandleCount();
        for (int round = 0; round < 3; ++round) {
            GSHandle handle = BMAllocateHandle(size, 0, 0);
            ASSERT_NE(handle, nullptr);
            EXPECT_TRUE(AllZero(handle)) << size << " bytes, round " << round;
            std::memset(*handle, 0xAB, static_cast<std::size_t>(size) + 1);
            BMKillHandle(&handle);
            EXPECT_EQ(handle, nullptr);
        }
        EXPECT_EQ(Host::LiveHandleCount(), live);
    }
}

TEST(HandleMemory, AGrownHandleKeepsItsBytesAndZeroesTheRest)
{
    GSHandle handle = BMAllocateHandle(2048, 0, 0);
    std::memset(*handle, 0x5A, 2048);
    ASSERT_NE(BMReallocHandle(handle, 8192, 0, 0), nullptr);
    EXPECT_EQ(BMGetHandleSize(handle), 8192);
    EXPECT_EQ((*handle)[2047], 0x5A);
    EXPECT_TRUE(std::all_of(*handle + 2048, *handle + 8193, [](char c) { return c == 0; }));
    BMKillHandle(&handle);
}

}  // namespace
