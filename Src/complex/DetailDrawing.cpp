/*
 * Creates the named drawing, reads each member into a snapshot, then places the copies in the
 * drawing's window inside one undo step. The snapshots are taken before the window switch, so the
 * copying needs nothing more from the model while the drawing is current. Each successful copy
 * yields a link, stored on the copy at once and on its member only after the switch has ended.
 */
#include "complex/DetailDrawing.hpp"

#include <deque>
#include <vector>

#include "ACAPI.hpp"
#include "CH/CharConversion.hpp"
#include "complex/DetailNaming.hpp"
#include "complex/WindowSwitch.hpp"
#include "frame/MemoOwner.hpp"
#include "frame/MessageCatalogue.hpp"
#include "frame/Report.hpp"
#include "frame/UndoableStep.hpp"

namespace {

// The name or reference ID field: at most 255 units and the zero, never cut inside a pair.
void SetInlineName(char16_t (&field)[API_UniLongNameLen], const std::string& text)
{
    CHANSI2Unicode(text.c_str(), static_cast<Int32>(text.size()), field, API_UniLongNameLen, CC_Default);
}

// The body of the undo step that copies the members; it answers 0 whatever failed, so that every
// copy made stays in the step.
class CopyMembersToDetail {
public:
    CopyMembersToDetail(std::deque<MemberSnapshot>& members, const API_Coord& corner, const API_Guid& database,
                        std::vector<DetailCopyLink>& links)
        : members_(members), corner_(corner), database_(database), links_(links)
    {
    }

    GSErrCode operator()() const
    {
        for (MemberSnapshot& member : members_) {
            if (!member.readable)
                continue;
            // A refused copy adds no link and the loop goes on, so one failure does not cost the
            // other members their copies.
            if (std::optional<DetailCopyLink> link =
                    CopyMemberToDetail(member.record, member.memo.Memo(), corner_, database_))
                links_.push_back(*link);
            ReleaseMemo(member.memo.Memo());
        }
        return NoError;
    }

private:
    // These refer to the caller's data, so the object is valid only during the call that runs the
    // step.
    std::deque<MemberSnapshot>& members_;
    const API_Coord& corner_;
    const API_Guid& database_;
    std::vector<DetailCopyLink>& links_;
};

}  // namespace

std::optional<DetailCopyLink> CopyMemberToDetail(API_Element& member, const API_ElementMemo& memo,
                                                 const API_Coord& corner, const API_Guid& detailDatabase)
{
    // The member's GUID is saved first, because the host puts the new element's GUID into the same
    // record on creation.
    DetailCopyLink link{member.header.guid, APINULLGuid, detailDatabase};
    // With the corner at (10, 5), a member at (12, 7) lands at (2, 2). The caller's record is
    // changed, so copying from it twice would shift it twice.
    member.object.pos.x -= corner.x;
    member.object.pos.y -= corner.y;
    member.header.groupGuid = APINULLGuid;
    if (ACAPI_Element_Create(&member, &memo) != NoError)
        return std::nullopt;
    link.detailElementGuid = member.header.guid;
    StoreDetailCopyLink(link.detailElementGuid, link);
    return link;
}

MemberSnapshot::MemberSnapshot(const API_Guid& member) : memo(member, APIMemoMask_All)
{
    record.header.typeID = API_ObjectID;
    record.header.guid = member;
    readable = ACAPI_Element_Get(&record) == NoError && memo.Result() == NoError;
}

std::optional<API_DatabaseInfo> CreateNamedDetailDrawing(const std::string& id, ComplexElementKind kind)
{
    API_DatabaseInfo drawing{};
    drawing.typeID = APIWind_DetailID;
    SetInlineName(drawing.name, DetailDrawingName(id, kind));
    SetInlineName(drawing.ref, id);
    if (ACAPI_Database(DatabaseCode::NDAT, &drawing) != NoError) {
        ReportMessage(MessageEntry::kCannotCreateDetail);
        return std::nullopt;
    }
    return drawing;
}

void CreateDetailDrawing(const std::string& id, ComplexElementKind kind, const GS::UniString& undoName,
                         const IronGroups& groups, const API_Coord& corner)
{
    const std::optional<API_DatabaseInfo> created = CreateNamedDetailDrawing(id, kind);
    if (!created)
        return;
    const API_DatabaseInfo& drawing = *created;

    // A deque grows at its end without moving the elements it holds, so each snapshot stays where
    // it was built with its memo.
    std::deque<MemberSnapshot> members;
    for (const auto& group : groups) {
        for (const IronProperties* member : group->members)
            members.emplace_back(member->elementGuid);
    }
    std::vector<DetailCopyLink> links;
    {
        const WindowSwitch inDrawing(drawing);
        if (!inDrawing.Switched())
            return;
        RunUndoableStep(undoName, CopyMembersToDetail(members, corner, drawing.databaseUnId, links));
    }
    // Only members whose copy succeeded have a link here; the others keep the user data they had.
    for (const DetailCopyLink& link : links)
        StoreDetailCopyLink(link.modelElementGuid, link);
}
