#pragma once
// A complex element's detail drawing: named "<ID> <kind word>", with the ID as its reference ID, it
// holds a copy of every member, moved so that the members' lower-left corner lies at its origin.
// Each copy and its member carry the same DetailCopyLink.

#include <optional>
#include <string>

#include "GS/UniString.hpp"
#include "api/ElementRecords.hpp"
#include "complex/DetailCopyLink.hpp"
#include "frame/MemoOwner.hpp"
#include "listing/ComplexElementKind.hpp"
#include "listing/ListingGroups.hpp"

// A member as read from the model before the window changes: its record and its whole memo. A member
// that cannot be read whole gets no copy, rather than a copy that is not its own.
struct MemberSnapshot {
    API_Element record{};
    MemoOwner memo;
    bool readable = false;

    explicit MemberSnapshot(const API_Guid& member);
};

// A new detail drawing named after the ID and the kind, with the ID as its reference ID; a drawing
// the host refuses is reported and answers nothing.
std::optional<API_DatabaseInfo> CreateNamedDetailDrawing(const std::string& id, ComplexElementKind kind);

// Creates the drawing and, in one undo step of the name, the copies of the groups' members with
// their links; then stores each link on its member too. A drawing the host refuses is reported and
// nothing more is done; when its window cannot be made current, no copies and no links are made.
// The window that was current is current again at the end.
void CreateDetailDrawing(const std::string& id, ComplexElementKind kind, const GS::UniString& undoName,
                         const IronGroups& groups, const API_Coord& corner);

// Copies a member into the current window's database: its record (read from the model) moved by
// the corner and taken out of its group, with its memo. The copy gets the link as its user data;
// answers the link, or nothing when the host refused the copy.
std::optional<DetailCopyLink> CopyMemberToDetail(API_Element& member, const API_ElementMemo& memo,
                                                 const API_Coord& corner, const API_Guid& detailDatabase);
