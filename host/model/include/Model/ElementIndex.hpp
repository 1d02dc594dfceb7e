#pragma once
// Where a project's elements stand in its element vector, by GUID, so that finding one takes the
// same time in a project of any size.

#include <cstddef>
#include <optional>
#include <unordered_map>
#include <vector>

#include "api/Types.hpp"

namespace Model {

struct Element;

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
        positions_.clear();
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
    void Rebuild(const std::vector<Element>& elements) const;

    mutable std::unordered_map<API_Guid, std::size_t, GuidHash> positions_;
    mutable std::size_t indexed_ = 0;  // how many elements of the vector it holds
};

}  // namespace Model
