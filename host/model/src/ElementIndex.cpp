/*
 * Finds an element's position in the project's element vector by GUID, through an open-addressed
 * hash table. The table is a cache that can fall behind the vector: Find checks each position it
 * takes from the table against the element there, and falls back to a scan and a rebuild when they
 * disagree. Appended and RemovedLast keep the table in step for changes at the end of the vector,
 * and do nothing when the counts show it was out of step before.
 */
#include "Model/ElementIndex.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "Model/Project.hpp"

namespace Model {

std::size_t GuidHash::operator()(const API_Guid& guid) const
{
    static_assert(sizeof(API_Guid) == 2 * sizeof(std::uint64_t));
    std::uint64_t words[2];
    std::memcpy(words, &guid, sizeof words);
    std::uint64_t mixed = words[0] * 0x9E3779B97F4A7C15ull ^ words[1];
    // SlotOf uses just the low bits of the hash, so the high half is folded down. Multiplication
    // alone carries nothing downwards, and GUIDs that differ only in their last bytes would all
    // start at one slot.
    mixed ^= mixed >> 32;
    mixed *= 0xD6E8FEB86659FD93ull;
    mixed ^= mixed >> 32;
    return static_cast<std::size_t>(mixed);
}

std::optional<std::size_t> ElementIndex::Find(const std::vector<Element>& elements, const API_Guid& guid) const
{
    if (indexed_ != elements.size())
        Rebuild(elements);
    const std::size_t position = SlotOf(guid).position;
    if (position < elements.size() && elements[position].head.guid == guid)
        return position;
    // Equal counts do not prove the table current: one element may have been erased and another
    // pushed directly. A miss therefore costs a full scan.
    const auto element =
        std::find_if(elements.begin(), elements.end(), [&guid](const Element& e) { return e.head.guid == guid; });
    if (element == elements.end())
        return std::nullopt;
    Rebuild(elements);
    return static_cast<std::size_t>(element - elements.begin());
}

void ElementIndex::Appended(const std::vector<Element>& elements)
{
    if (indexed_ + 1 != elements.size())
        return;
    Insert(elements.back().head.guid, elements.size() - 1);
    indexed_ = elements.size();
}

void ElementIndex::RemovedLast(const API_Guid& guid, const std::vector<Element>& elements)
{
    // The vector comes here already shortened, so the removed element's position equals the
    // present size.
    if (indexed_ != elements.size() + 1)
        return;
    // Marked removed, not free, since a free slot would end the probe for GUIDs stored past it.
    // With duplicates the slot may name an earlier element, which stays.
    if (Slot& slot = SlotOf(guid); slot.position == elements.size())
        slot.position = kRemoved;
    indexed_ = elements.size();
}

void ElementIndex::Rebuild(const std::vector<Element>& elements) const
{
    // A power of two, which SlotOf's mask needs, and more than twice the elements: 20 elements
    // need 42 and get 64.
    std::size_t size = 16;
    while (size < 2 * elements.size() + 2)
        size *= 2;
    slots_.assign(size, Slot{});
    usedSlots_ = 0;
    for (std::size_t i = 0; i < elements.size(); ++i)
        Insert(elements[i].head.guid, i);
    indexed_ = elements.size();
}

ElementIndex::Slot& ElementIndex::SlotOf(const API_Guid& guid) const
{
    if (slots_.empty())
        slots_.assign(16, Slot{});
    const std::size_t mask = slots_.size() - 1;
    // Ends because Insert keeps at least half of the slots free; removed ones count as used.
    for (std::size_t at = GuidHash{}(guid) & mask;; at = (at + 1) & mask) {
        Slot& slot = slots_[at];
        if (slot.position == kFree || (slot.position != kRemoved && slot.guid == guid))
            return slot;
    }
}

void ElementIndex::Insert(const API_Guid& guid, std::size_t position) const
{
    // 16 slots take 8 entries and the ninth doubles the table. Removed entries are dropped on the
    // way.
    if (2 * (usedSlots_ + 1) > slots_.size()) {
        std::vector<Slot> held = std::move(slots_);
        slots_.assign(held.empty() ? 16 : 2 * held.size(), Slot{});
        usedSlots_ = 0;
        for (const Slot& slot : held) {
            if (slot.position < kRemoved)
                Insert(slot.guid, slot.position);
        }
    }
    Slot& slot = SlotOf(guid);
    // The first element with a GUID keeps the slot, as FindElement promises the first.
    if (slot.position != kFree)
        return;
    slot = {guid, static_cast<std::uint32_t>(position)};
    ++usedSlots_;
}

}  // namespace Model
