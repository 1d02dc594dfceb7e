#pragma once
// The bubble sort of the listing phases: n passes over an array of n items; pass p compares the
// neighbours up to position n - p + 1 and swaps a pair when the left one goes after the right one.
// The order of comparisons is part of the result, because the ID order is not consistent. A pass
// that swaps nothing leaves every neighbour pair in order, so the passes after it would compare only
// pairs that stay: they are still announced, but compare nothing.

#include <algorithm>
#include <cstddef>
#include <utility>

#include "api/Types.hpp"

// onPass(p) is asked before pass p and answers false to stop the sort there; BubbleSort then
// answers false.
template <class Array, class GoesAfter, class OnPass>
bool BubbleSort(Array& items, GoesAfter goesAfter, OnPass onPass)
{
    const std::size_t count = items.size();
    bool inOrder = false;
    for (std::size_t pass = 1; pass <= count; ++pass) {
        if (!onPass(static_cast<Int32>(pass)))
            return false;
        if (inOrder)
            continue;
        inOrder = true;
        for (std::size_t right = 1; right + pass <= count; ++right) {
            if (goesAfter(items[right - 1], items[right])) {
                std::swap(items[right - 1], items[right]);
                inOrder = false;
            }
        }
    }
    return true;
}

// What BubbleSort gives, for a goesAfter that is a strict weak order (then the passes end in the
// stable order), sorted at once after the same onPass calls. A pass that stops the sort leaves the
// items as the passes before it leave them.
template <class Array, class GoesAfter, class OnPass>
bool StableSortAsBubbleSort(Array& items, GoesAfter goesAfter, OnPass onPass)
{
    const std::size_t count = items.size();
    for (std::size_t pass = 1; pass <= count; ++pass) {
        if (!onPass(static_cast<Int32>(pass))) {
            BubbleSort(items, goesAfter, [pass](Int32 upTo) { return static_cast<std::size_t>(upTo) < pass; });
            return false;
        }
    }
    std::stable_sort(items.begin(), items.end(),
                     [&goesAfter](const auto& left, const auto& right) { return goesAfter(right, left); });
    return true;
}
