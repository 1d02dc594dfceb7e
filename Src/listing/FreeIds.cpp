#include "listing/FreeIds.hpp"

#include <charconv>

void FreeIds::Use(std::string_view id)
{
    // Only the text of a number from 1 on can be a fresh ID; a number too large to count to is none.
    if (id.empty() || id.front() == '0')
        return;
    std::size_t number = 0;
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), number);
    if (error == std::errc() && end == id.data() + id.size())
        taken_.insert(number);
}

std::string FreeIds::Take()
{
    while (taken_.count(candidate_) != 0)
        ++candidate_;
    taken_.insert(candidate_);
    return std::to_string(candidate_);
}
