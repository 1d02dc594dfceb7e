#pragma once
// The host's table of values by key. Keys need only compare equal; the tables the host is handed
// hold a few entries, so a lookup walks them in the order they were added.

#include <utility>
#include <vector>

namespace GS {

template <class Key, class Value>
class HashTable {
public:
    using Entry = std::pair<Key, Value>;

    // Adds the entry, or gives an existing key the value.
    void Put(const Key& key, const Value& value)
    {
        if (Value* existing = GetPtr(key))
            *existing = value;
        else
            entries_.emplace_back(key, value);
    }
    Value* GetPtr(const Key& key)
    {
        for (Entry& entry : entries_) {
            if (entry.first == key)
                return &entry.second;
        }
        return nullptr;
    }
    const Value* GetPtr(const Key& key) const { return const_cast<HashTable*>(this)->GetPtr(key); }
    std::size_t GetSize() const { return entries_.size(); }

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
};

}  // namespace GS
