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
    return static_cast<std::size_t>(words[0] ^ (words[1] * 0x9E3779B97F4A7C15ull));
}

std::optional<std::size_t> ElementIndex::Find(const std::vector<Element>& elements, const API_Guid& guid) const
{
    if (indexed_ != elements.size())
        Rebuild(elements);
    if (const auto found = positions_.find(guid); found != positions_.end()) {
        if (found->second < elements.size() && elements[found->second].head.guid == guid)
            return found->second;
    }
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
    positions_.emplace(elements.back().head.guid, elements.size() - 1);
    indexed_ = elements.size();
}

void ElementIndex::RemovedLast(const API_Guid& guid, const std::vector<Element>& elements)
{
    if (indexed_ != elements.size() + 1)
        return;
    if (const auto found = positions_.find(guid); found != positions_.end() && found->second == elements.size())
        positions_.erase(found);
    indexed_ = elements.size();
}

void ElementIndex::Rebuild(const std::vector<Element>& elements) const
{
    positions_.clear();
    positions_.reserve(elements.size());
    for (std::size_t i = 0; i < elements.size(); ++i)
        positions_.emplace(elements[i].head.guid, i);
    indexed_ = elements.size();
}

}  // namespace Model
