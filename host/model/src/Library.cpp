/*
 * Compares library part IDs by their main GUID alone, or in full, where an asked ID with the zero
 * revision matches every revision of its main GUID.
 */
#include "Model/Library.hpp"

namespace Model {
namespace {

constexpr std::size_t kMainGuidLength = 38;  // "{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}"
constexpr std::string_view kZeroRevision = "-{00000000-0000-0000-0000-000000000000}";

}  // namespace

bool SameMainGuid(std::string_view partId, std::string_view other)
{
    // Something must follow the main GUID: a bare 38-character ID matches nothing here, not even
    // itself.
    return partId.size() > kMainGuidLength && other.size() > kMainGuidLength &&
           partId.substr(0, kMainGuidLength) == other.substr(0, kMainGuidLength);
}

bool UniqueIdMatches(std::string_view partId, std::string_view asked)
{
    if (partId == asked)
        return true;
    return asked.size() == kMainGuidLength + kZeroRevision.size() && asked.substr(kMainGuidLength) == kZeroRevision &&
           partId.size() > kMainGuidLength && partId.substr(0, kMainGuidLength) == asked.substr(0, kMainGuidLength);
}

}  // namespace Model
