#pragma once
// The fresh IDs of a phase: the decimal texts (no sign, no leading zeros) of the numbers 1, 2, 3 ...
// that no group of an array carries. The IDs in use are read once, when the phase starts; the phase
// only adds IDs to them (a renamed group's old ID stays with the group that keeps it), so the next
// free number never goes back.

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_set>

class FreeIds {
public:
    template <class Groups>
    explicit FreeIds(const Groups& groups)
    {
        for (const auto& group : groups)
            Use(group->id);
    }

    // Notes an ID that a group carries from now on.
    void Use(std::string_view id);
    // The first free number's text, which is in use from now on.
    std::string Take();

private:
    std::unordered_set<std::size_t> taken_;
    std::size_t candidate_ = 1;
};
