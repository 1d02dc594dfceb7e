#pragma once
// What a memory handle of the host holds: its bytes, and the whole values of a type in them.

#include <cstddef>
#include <span>

#include "api/Types.hpp"

// The size of what the handle holds; 0 for a handle the host cannot size.
std::size_t HandleBytes(GSConstHandle handle);

// The whole values the handle holds, by its size; none for a null handle.
template <class T>
std::span<T> HandleSpan(T* const* handle)
{
    if (handle == nullptr || *handle == nullptr)
        return {};
    return {*handle, HandleBytes(reinterpret_cast<GSConstHandle>(handle)) / sizeof(T)};
}
