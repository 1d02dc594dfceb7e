#include "complex/DetailCopySync.hpp"

#include <algorithm>
#include <cstring>
#include <deque>

#include "ACAPI.hpp"
#include "CH/CharConversion.hpp"
#include "GS/Memory.hpp"
#include "complex/DetailDrawing.hpp"
#include "complex/WindowSwitch.hpp"
#include "frame/ElementMask.hpp"
#include "frame/LibraryPartIds.hpp"
#include "frame/MemoOwner.hpp"

namespace {

// A member and whether the drawing holds a copy of it. A member that cannot be read whole leaves its
// copies as they are and gets no new one.
struct Member : MemberSnapshot {
    using MemberSnapshot::MemberSnapshot;
    bool hasCopy = false;
};

std::u16string Utf16(const std::string& text) { return GS::UniString(text.c_str(), CC_Default).Text(); }

std::optional<API_DatabaseInfo> FindDetailDrawing(const std::string& id)
{
    GS::Array<API_DatabaseUnId> drawings;
    if (ACAPI_Database(DatabaseCode::GDDI, &drawings) != NoError)
        return std::nullopt;
    const std::u16string reference = Utf16(id);
    for (const API_DatabaseUnId& drawing : drawings) {
        API_DatabaseInfo info{};
        info.typeID = APIWind_DetailID;
        info.databaseUnId = drawing.elemSetId;
        if (ACAPI_Database(DatabaseCode::GDBI, &info) == NoError && std::u16string(info.ref) == reference)
            return info;
    }
    return std::nullopt;
}

// Whether the object is a copy the edit keeps in step: a rebar, single rebar, stirrup or concrete
// block.
bool IsMemberPart(Int32 libInd)
{
    const std::optional<LibraryPart> part = LibraryPartOf(libInd);
    return part == LibraryPart::Rebar || part == LibraryPart::SingleRebar || part == LibraryPart::Stirrup ||
           part == LibraryPart::Concrete;
}

// The member an object of the drawing is a copy of: the first 16 bytes of its user data. Nothing
// for an object without user data or with less than a GUID of it.
std::optional<API_Guid> LinkedMemberOf(const API_Elem_Head& head)
{
    API_ElementUserData userData;
    if (ACAPI_Element_GetUserData(&head, &userData) != NoError)
        return std::nullopt;
    const GS::HandleOwner bytes(userData.dataHdl);
    if (bytes.Get() == nullptr || BMGetHandleSize(bytes.Get()) < static_cast<Int32>(sizeof(API_Guid)))
        return std::nullopt;
    API_Guid member;
    std::memcpy(&member, *bytes.Get(), sizeof member);
    return member;
}

// The copy takes every field and parameter of its member but its own GUID, at the member's place
// less the corner, in no group.
void UpdateCopy(const API_Guid& copy, Member& member, const API_Coord& corner)
{
    API_Element record = member.record;
    record.header.guid = copy;
    record.header.groupGuid = APINULLGuid;
    record.object.pos.x -= corner.x;
    record.object.pos.y -= corner.y;
    API_Element everyField;
    MarkEveryField(everyField);
    ACAPI_Element_Change(&record, &everyField, &member.memo.Memo(), APIMemoMask_All, true);
}

void DeleteObject(const API_Elem_Head& head)
{
    API_Elem_Head one = head;
    API_Elem_Head* heads = &one;
    ACAPI_Element_Delete(&heads, 1);
}

}  // namespace

std::optional<API_DatabaseInfo> FindOrCreateDetailDrawing(const std::string& id, ComplexElementKind kind)
{
    if (std::optional<API_DatabaseInfo> existing = FindDetailDrawing(id))
        return existing;
    return CreateNamedDetailDrawing(id, kind);
}

bool SynchronizeDetailCopies(const IronGroups& groups, const API_DatabaseInfo& drawing, const API_Coord& corner)
{
    std::deque<Member> members;
    for (const auto& group : groups) {
        for (const IronProperties* member : group->members)
            members.emplace_back(member->elementGuid);
    }
    const WindowSwitch inDrawing(drawing);
    if (!inDrawing.Switched())
        return true;
    GS::Array<API_Guid> objects;
    if (ACAPI_Element_GetElemList(API_ObjectID, &objects) != NoError)
        return false;
    for (const API_Guid& object : objects) {
        API_Element copy{};
        copy.header.typeID = API_ObjectID;
        copy.header.guid = object;
        if (ACAPI_Element_Get(&copy) != NoError || !IsMemberPart(copy.object.libInd))
            continue;
        const std::optional<API_Guid> linked = LinkedMemberOf(copy.header);
        if (!linked)
            continue;
        const auto member = std::find_if(members.begin(), members.end(),
                                         [&linked](const Member& m) { return m.record.header.guid == *linked; });
        if (member == members.end()) {
            DeleteObject(copy.header);
            continue;
        }
        if (member->readable)
            UpdateCopy(object, *member, corner);
        member->hasCopy = true;
    }
    for (Member& member : members) {
        if (member.readable && !member.hasCopy)
            CopyMemberToDetail(member.record, member.memo.Memo(), corner, drawing.databaseUnId);
        ReleaseMemo(member.memo.Memo());
    }
    return true;
}
