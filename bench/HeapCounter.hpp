#pragma once
// Counts the bytes the program holds on the heap, the loaded add-on's included, while counting is
// on: the benchmark replaces the global operator new and delete. Counting costs time, so the timed
// runs leave it off.

#include <cstddef>

namespace Bench {

// Starts or stops counting.
void CountHeap(bool on);
// The bytes held now of those allocated while counting, as the program asked for them.
std::size_t HeapBytes();
// The most bytes held since the last ResetHeapPeak.
std::size_t HeapPeak();
void ResetHeapPeak();

}  // namespace Bench
