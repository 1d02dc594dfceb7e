#pragma once
// The bubble sort of the listing phases: n passes over an array of n groups; pass p compares the
// neighbours up to position n - p + 1 and swaps a pair when the left one goes after the right one.
// The order of comparisons is part of the result, because the ID order is not consistent.

#include <cstddef>
#include <utility>

#include "api/Types.hpp"

// onPass(p) is asked before pass p and answers false to stop the sort there; BubbleSort then
// answers false.
template <class Array, class GoesAfter, class OnPass>
bool BubbleSort(Array& items, GoesAfter goesAfter, OnPass onPass)
{
    const std::size_t count = items.size();
    for (std::size_t pass = 1; pass <= count; ++pass) {
        if (!onPass(static_cast<Int32>(pass)))
            return false;
        for (std::size_t right = 1; right + pass <= count; ++right) {
            if (goesAfter(*items[right - 1], *items[right]))
                std::swap(items[right - 1], items[right]);
        }
    }
    return true;
}
