#include "GS/Memory.hpp"

#include <sanitizer/asan_interface.h>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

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

// Large blocks given back, kept for the next handle of the same size. Services hand out and take
// back handles of one size over and over (a parameter list per call); taking each such block from
// the C heap anew makes the heap sweep all its small free chunks every time.
class SpareBlocks {
public:
    static constexpr std::size_t kLeast = 1024;  // smaller blocks come and go cheaply as they are
    static constexpr std::size_t kKept = 8;

    // A zeroed block of size + 1 bytes.
    char* Take(std::size_t size)
    {
        for (auto spare = spares_.begin(); spare != spares_.end(); ++spare) {
            if (spare->size == size) {
                char* data = spare->data;
                spares_.erase(spare);
                ASAN_UNPOISON_MEMORY_REGION(data, size + 1);
                std::memset(data, 0, size + 1);
                return data;
            }
        }
        return static_cast<char*>(std::calloc(size + 1, 1));
    }

    void Give(char* data, std::size_t size)
    {
        if (size < kLeast || spares_.size() == kKept) {
            std::free(data);
            return;
        }
        // A kept block is out of bounds to the address sanitizer, so a use after free is caught.
        ASAN_POISON_MEMORY_REGION(data, size + 1);
        spares_.push_back({data, size});
    }

private:
    struct Spare {
        char* data;
        std::size_t size;
    };
    std::vector<Spare> spares_;
};

// Never destroyed: a handle may still be given back while the program's statics are going.
SpareBlocks& Spares()
{
    static SpareBlocks& spares = *new SpareBlocks;
    return spares;
}

}  // namespace

namespace Host {

std::int64_t LiveHandleCount() { return LiveHandles(); }

}  // namespace Host

GSHandle BMAllocateHandle(Int32 size, Int32, Int32)
{
    if (size < 0 || Host::Runtime::Get().faults.Trip("BMAllocateHandle") != NoError)
        return nullptr;
    auto* block = new Block{Spares().Take(static_cast<std::size_t>(size)), size};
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
    Spares().Give(block->data, static_cast<std::size_t>(block->size));
    delete block;
    *handle = nullptr;
    --LiveHandles();
}
