#pragma once
// Writing a listing run's result back into its member objects: each member of a group gets the
// group's final ID, as a parameter and as its element ID text, and its data. Each object is read,
// changed once and released; one that cannot be read, written whole or changed keeps its old values.
// A member's locked layer is unlocked around its change; `lockLost` is set when it cannot be locked
// again.

#include "api/Types.hpp"
#include "listing/ListingGroups.hpp"

// Every member of an individual group gets the group's four type values and its counting data
// values (unless keepMemberData), its quality text and, in strIronID, its ID behind the prefix
// ("<prefix> - <ID>") when there is one. The element ID text is the ID without the prefix.
void WriteIronGroupMembers(const IronArrayByProperty& group, const char* idPrefix, bool withoutPlacement,
                           bool keepMemberData, bool& lockLost);

// Every member of a complex group, the group at `groupPosition` (from 1) among the run's complex
// groups, gets the group's ID in strIronID and as its element ID text, and its member-row IDs rebased
// on that ID (RebasedRowId), one row per listing row; the member's record takes the rebased IDs too.
void WriteComplexGroupMembers(ComplexIronArrayByProperty& group, Int32 groupPosition, bool withoutPlacement,
                              bool& lockLost);
