#pragma once
// The records and memo parts of walls, slabs, windows and doors as the host hands them out.

#include <cstring>
#include <vector>

#include "GS/Memory.hpp"
#include "Model/Project.hpp"
#include "api/ElementRecords.hpp"

namespace Host {

// A handle holding the values back to back; null for none, or when memory runs out.
template <class T>
T** NewHandleOf(const std::vector<T>& values)
{
    if (values.empty())
        return nullptr;
    GSHandle handle = BMAllocateHandle(static_cast<Int32>(values.size() * sizeof(T)), 0, 0);
    if (handle == nullptr)
        return nullptr;
    std::memcpy(*handle, values.data(), values.size() * sizeof(T));
    return reinterpret_cast<T**>(handle);
}

template <class T>
void KillHandleOf(T**& handle)
{
    auto raw = reinterpret_cast<GSHandle>(handle);
    BMKillHandle(&raw);
    handle = nullptr;
}

// Fills the part of the record that the element's type has: wall, slab, or window and door.
void FillHostElementRecord(const Model::Element& element, API_Element& record);
// Hands out the polygon of a slab and the opening lists of a wall as the mask asks; an error when
// memory runs out.
GSErrCode FillHostElementMemo(const Model::Element& element, UInt64 mask, API_ElementMemo& memo);
void DisposeHostElementMemo(API_ElementMemo& memo);

}  // namespace Host
