/*
 * Puts the group's ID in front of a member row's number, keeping the old tail where there is one.
 */
#include "listing/RowIdRebasing.hpp"

#include "listing/ListingConventions.hpp"

std::string RebasedRowId(std::optional<std::string_view> current, std::string_view groupId, Int32 groupPosition,
                         Int32 row)
{
    const std::string rowNumber = " - " + std::to_string(row);
    if (!current)
        return BoundedListingText(std::to_string(groupPosition) + rowNumber);
    const std::size_t dash = current->rfind('-');
    // In "B1 - 3" the last dash is at 3, so the tail from 2 is " - 3".
    if (dash != std::string_view::npos && dash >= 2)
        return BoundedListingText(std::string(groupId).append(current->substr(dash - 1)));
    return BoundedListingText(std::string(groupId) + rowNumber);
}
