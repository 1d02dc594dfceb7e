#pragma once
// Where a project's elements stand in its element vector, by GUID, so that finding one takes the
// same time in a project of any size. The index is one open-addressed table of GUIDs and positions:
// a lookup, which every service call on an element makes, reads one place in memory, not a chain of
// nodes.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "api/Types.hpp"

namespace Model {

struct Element;

// Mixes all 128 bits: generated GUIDs may differ in their last bytes only.
struct GuidHash {
    std::size_t operator()(const API_Guid& guid) const;
};

class ElementIndex {
public:
    ElementIndex() = default;
    // A copy starts empty and builds itself from its own project's elements when first asked.
    ElementIndex(const ElementIndex&) {}
    ElementIndex& operator=(const ElementIndex&)
    {
        slots_.clear();
        indexed_ = 0;
        return *this;
    }
    ElementIndex(ElementIndex&&) = default;
    ElementIndex& operator=(ElementIndex&&) = default;

    // The position of the first element with the GUID. The index answers from what it holds while
    // that agrees with the vector; where it does not (the vector was changed past the index), it
    // looks in the vector and builds itself again.
    std::optional<std::size_t> Find(const std::vector<Element>& elements, const API_Guid& guid) const;
    // The last element of the vector was just appended.
    void Appended(const std::vector<Element>& elements);
    // The element with the GUID was just taken from the end of the vector.
    void RemovedLast(const API_Guid& guid, const std::vector<Element>& elements);

private:
    static constexpr std::uint32_t kFree = 0xFFFFFFFF;
    static constexpr std::uint32_t kRemoved = kFree - 1;  // a slot that held a position, passed over

    struct Slot {
        API_Guid guid{};
        std::uint32_t position = kFree;
    };

    void Rebuild(const std::vector<Element>& elements) const;
    // The slot of the GUID, or the free slot where it would go.
    Slot& SlotOf(const API_Guid& guid) const;
    // Adds the GUID's position unless it holds the GUID already; grows the table as needed.
    void Insert(const API_Guid& guid, std::size_t position) const;

    mutable std::vector<Slot> slots_;  // a power of two of them, at most half of them used or removed
    mutable std::size_t usedSlots_ = 0;
    mutable std::size_t indexed_ = 0;  // how many elements of the vector it holds
};

}  // namespace Model
