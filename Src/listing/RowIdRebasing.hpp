#pragma once
// The member-row IDs of a complex element follow its group's ID: a row ID a complex-element command
// wrote is "<element ID> - <member's group number>", and once the listing has settled the group's
// ID, the row keeps its second part behind the group's ID.

#include <optional>
#include <string>
#include <string_view>

#include "api/Types.hpp"

// The new ID of row `row` (from 1) of a member of the complex group at `groupPosition` (from 1) among
// the run's complex groups, whose ID is `groupId`. `current` is the row's ID, none when the row has
// no ID at all:
// - no ID: "<groupPosition> - <row>";
// - an ID whose last '-' stands at position 2 or later: the group's ID followed by the ID's tail from
//   the character before that '-' ("B1 - 3" becomes "<groupId> - 3");
// - any other ID: "<groupId> - <row>".
std::string RebasedRowId(std::optional<std::string_view> current, std::string_view groupId, Int32 groupPosition,
                         Int32 row);
