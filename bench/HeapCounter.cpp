/*
 * Replaces the global operator new and delete with versions that put a header before each block
 * and keep shared totals of the bytes held and their peak. Allocate writes the counted size into
 * the header and Release takes that same size off again, even if counting has stopped in between.
 * The totals are atomic because several threads may allocate at once.
 */
#include "HeapCounter.hpp"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<bool> g_counting{false};
std::atomic<std::size_t> g_held{0};
std::atomic<std::size_t> g_peak{0};

// Every block starts with the bytes it counted (0 when it was allocated while not counting), so
// that its release gives back what it took.
constexpr std::size_t kHeader = alignof(std::max_align_t);

void* Allocate(std::size_t size)
{
    auto* block = static_cast<unsigned char*>(std::malloc(kHeader + size));
    if (block == nullptr)
        throw std::bad_alloc();
    std::size_t counted = 0;
    if (g_counting) {
        counted = size;
        const std::size_t held = g_held += size;
        std::size_t peak = g_peak.load();
        // A failed exchange reloads peak, so the loop ends once this total is stored or another
        // thread has stored one at least as high.
        while (held > peak && !g_peak.compare_exchange_weak(peak, held)) {
        }
    }
    *reinterpret_cast<std::size_t*>(block) = counted;
    // The header is as long as the strictest ordinary alignment, so the address handed out stays
    // aligned.
    return block + kHeader;
}

void Release(void* memory)
{
    if (memory == nullptr)
        return;
    unsigned char* block = static_cast<unsigned char*>(memory) - kHeader;
    // Most blocks were not counted; they leave the shared count alone.
    if (const std::size_t counted = *reinterpret_cast<std::size_t*>(block); counted != 0)
        g_held -= counted;
    std::free(block);
}

}  // namespace

namespace Bench {

void CountHeap(bool on)
{
    g_counting = on;
    // Blocks still held from an earlier count remain in the total, so the peak starts from there.
    if (on)
        ResetHeapPeak();
}

std::size_t HeapBytes() { return g_held.load(); }
std::size_t HeapPeak() { return g_peak.load(); }
void ResetHeapPeak() { g_peak = g_held.load(); }

}  // namespace Bench

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    try {
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* memory) noexcept { Release(memory); }
void operator delete[](void* memory) noexcept { Release(memory); }
void operator delete(void* memory, std::size_t) noexcept { Release(memory); }
void operator delete[](void* memory, std::size_t) noexcept { Release(memory); }
