#pragma once
// Counts the bytes the program holds on the heap, the loaded add-on's included: the benchmark
// replaces the global operator new and delete.

#include <cstddef>

namespace Bench {

// The bytes held now.
std::size_t HeapBytes();
// The most bytes held since the last ResetHeapPeak.
std::size_t HeapPeak();
void ResetHeapPeak();

}  // namespace Bench
