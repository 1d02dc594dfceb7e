// Applying an edit to complex elements: the targets take the members' new content, the detail
// drawing follows the members, and the cutting list is filled or placed.

#include <algorithm>

#include "ACAPI.hpp"
#include "complex/ComplexElementBlocks.hpp"
#include "complex/ComplexListUpdate.hpp"
#include "complex/DetailCopySync.hpp"
#include "complex/ObjectModifier.hpp"
#include "frame/ElementMask.hpp"
#include "frame/LibraryPartIds.hpp"
#include "frame/MemoOwner.hpp"
#include "frame/Report.hpp"

namespace {

// The smallest x minimum and y minimum of the members' plan boxes, in model coordinates.
API_Coord DetailOffset(const IronGroups& groups)
{
    const IronProperties& first = *groups.front()->members.front();
    API_Coord offset{first.box[0], first.box[1]};
    for (const auto& group : groups) {
        for (const IronProperties* member : group->members) {
            offset.x = std::min(offset.x, member->box[0]);
            offset.y = std::min(offset.y, member->box[1]);
        }
    }
    return offset;
}

// Gives the target the element block of the groups and the ID as its element ID text; answers its
// layer, or nothing when it cannot be read.
std::optional<Int16> RewriteTarget(const API_Guid& target, const std::string& id, ComplexElementKind kind,
                                   const IronGroups& groups)
{
    API_Element element{};
    element.header.typeID = API_ObjectID;
    element.header.guid = target;
    if (ACAPI_Element_Get(&element) != NoError)
        return std::nullopt;
    MemoOwner memo(target, APIMemoMask_All);
    const MemoOwner before(target, APIMemoMask_All);
    SetElementIdText(memo.Memo(), id);
    // A block that cannot be written whole is not handed to the element: it would be half-written.
    // Nor is one the element could not be given back its content from, should the change fail.
    if (memo.Result() != NoError || before.Result() != NoError ||
        WriteComplexElementBlock(memo.Memo().params, id, kind, groups) != NoError)
        return element.header.layer;
    // The change writes the parameters and the element ID text with them. A change whose script
    // fails leaves the element with the new data but stale computed values, so it gets back what it had.
    API_Element everyField;
    MarkEveryField(everyField);
    if (ACAPI_Element_Change(&element, &everyField, &memo.Memo(), APIMemoMask_All, false) != NoError)
        ACAPI_Element_Change(&element, &everyField, &before.Memo(), APIMemoMask_All, false);
    return element.header.layer;
}

}  // namespace

bool ObjectModifier::ApplyToComplexElements(const IronGroups& groups, const std::vector<API_Guid>& targets,
                                            const std::string& id, const API_Guid& listGuid, bool withCuttingList) const
{
    const std::optional<ComplexElementTraits> traits = TraitsOf(kind);
    if (!traits || groups.empty() || groups.front()->members.empty())
        return false;
    const LibraryPartId& part = LibraryPartIdOf(traits->part);
    Int32 partIndex = 0;
    if (SearchLibraryPart(part, partIndex) != NoError) {
        ReportMessage(part.missingMessage);
        return false;
    }

    Int16 layer = 1;
    for (const API_Guid& target : targets) {
        if (const std::optional<Int16> targetLayer = RewriteTarget(target, id, kind, groups))
            layer = *targetLayer;
    }

    if (const std::optional<API_DatabaseInfo> drawing = FindOrCreateDetailDrawing(id, kind)) {
        if (!SynchronizeDetailCopies(groups, *drawing, DetailOffset(groups)))
            return false;
    }
    return !withCuttingList || UpdateComplexCuttingList(id, kind, groups, listGuid, layer);
}
