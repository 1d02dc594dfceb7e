#include "GS/Memory.hpp"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "Host/HandleCount.hpp"
#include "Host/Runtime.hpp"

namespace {

// A handle points at the block's master pointer; the block starts with its size.
struct Block {
    char* data;
    Int32 size;
};

std::int64_t& LiveHandles()
{
    static std::int64_t live = 0;
    return live;
}

}  // namespace

namespace Host {

std::int64_t LiveHandleCount() { return LiveHandles(); }

}  // namespace Host

GSHandle BMAllocateHandle(Int32 size, Int32, Int32)
{
    if (size < 0 || Host::Runtime::Get().faults.Trip("BMAllocateHandle") != NoError)
        return nullptr;
    auto* block = new Block{static_cast<char*>(std::calloc(static_cast<std::size_t>(size) + 1, 1)), size};
    ++LiveHandles();
    return &block->data;
}

GSHandle BMReallocHandle(GSHandle handle, Int32 size, Int32, Int32)
{
    if (handle == nullptr || size < 0 || Host::Runtime::Get().faults.Trip("BMReallocHandle") != NoError)
        return nullptr;
    auto* block = reinterpret_cast<Block*>(handle);
    char* grown = static_cast<char*>(std::realloc(block->data, static_cast<std::size_t>(size) + 1));
    if (grown == nullptr)
        return nullptr;
    if (size > block->size)
        std::memset(grown + block->size, 0, static_cast<std::size_t>(size - block->size) + 1);
    block->data = grown;
    block->size = size;
    return handle;
}

Int32 BMGetHandleSize(GSConstHandle handle)
{
    return handle == nullptr ? 0 : reinterpret_cast<const Block*>(handle)->size;
}

void BMKillHandle(GSHandle* handle)
{
    if (handle == nullptr || *handle == nullptr)
        return;
    auto* block = reinterpret_cast<Block*>(*handle);
    std::free(block->data);
    delete block;
    *handle = nullptr;
    --LiveHandles();
}
