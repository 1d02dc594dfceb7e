#pragma once
// Bringing a complex element's detail drawing up to date with its members after an edit.

#include <optional>
#include <string>

#include "api/Databases.hpp"
#include "api/Types.hpp"
#include "listing/ComplexElementKind.hpp"
#include "listing/ListingGroups.hpp"

// The detail drawing whose reference ID is the ID, or a new one named "<ID> <kind word>" with the ID
// as its reference ID. Nothing, after the message, when none exists and the host refuses a new one.
std::optional<API_DatabaseInfo> FindOrCreateDetailDrawing(const std::string& id, ComplexElementKind kind);

// Synchronises the drawing's copies with the groups' members, in the drawing's window: a copy takes
// its member's current record and parameters at the member's place less the corner; a copy of no
// member (one that left the element or was deleted) is deleted; a member without a copy gets a new
// one with its link. Copies belong to no group. Objects of the drawing that are not rebars, single
// rebars, stirrups or concrete blocks, or that carry no link, are left alone. The window that was
// current is current again at the end. False when the drawing's objects cannot be listed; true also
// when its window cannot be made current, which leaves the copies as they are.
bool SynchronizeDetailCopies(const IronGroups& groups, const API_DatabaseInfo& drawing, const API_Coord& corner);
