#include "listing/MemberWrites.hpp"

#include <algorithm>
#include <functional>
#include <span>

#include "ACAPI.hpp"
#include "frame/ElementMask.hpp"
#include "frame/Layers.hpp"
#include "frame/MemoOwner.hpp"
#include "frame/ParameterNames.hpp"
#include "frame/Parameters.hpp"
#include "listing/ListingConventions.hpp"
#include "listing/RowIdRebasing.hpp"

namespace {

// Writes one parameter record when it is one the writer changes; answers the write's error.
using ParameterWriter = std::function<GSErrCode(API_AddParType& record)>;

// Reads the object, gives it the element ID text, lets `write` set each of its parameters in list
// order and, unless withoutPlacement, changes the object, with its layer unlocked around the change
// when it is locked. An object one of whose parameters cannot be written is not changed at all.
void WriteMember(const API_Guid& guid, const std::string& elementId, bool withoutPlacement, bool& lockLost,
                 const ParameterWriter& write)
{
    API_Element element{};
    element.header.typeID = API_ObjectID;
    element.header.guid = guid;
    if (ACAPI_Element_Get(&element) != NoError)
        return;
    MemoOwner memo(guid, APIMemoMask_All);
    if (memo.Result() != NoError)
        return;
    SetElementIdText(memo.Memo(), elementId);
    bool written = true;
    for (API_AddParType& record : Parameters::Records(memo.Memo().params))
        written = write(record) == NoError && written;
    if (withoutPlacement || !written)
        return;
    const LayerUnlockGuard unlocked(element.header.layer, lockLost);
    API_Element mask;
    MarkEveryField(mask);
    ACAPI_Element_Change(&element, &mask, &memo.Memo(), APIMemoMask_All, true);
}

std::string PrefixedId(const char* idPrefix, const std::string& id)
{
    return idPrefix == nullptr ? id : BoundedListingText(std::string(idPrefix) + " - " + id);
}

// The member's row IDs rebased on the group's ID, one per listing row; a row the record holds no ID
// for has none.
std::vector<std::string> RebasedRowIds(const ComplexIronProperties& member, const std::string& groupId,
                                       Int32 groupPosition)
{
    std::vector<std::string> ids;
    for (Int32 row = 1; row <= member.listingRows; ++row) {
        const auto index = static_cast<std::size_t>(row - 1);
        std::optional<std::string_view> current;
        if (member.ids && index < member.ids->size())
            current = (*member.ids)[index];
        ids.push_back(RebasedRowId(current, groupId, groupPosition, row));
    }
    return ids;
}

}  // namespace

void WriteIronGroupMembers(const IronArrayByProperty& group, const char* idPrefix, bool withoutPlacement,
                           bool keepMemberData, bool& lockLost)
{
    const IronProperties& properties = group.properties;
    const auto counting = std::min(static_cast<std::size_t>(properties.DataCount()), properties.data.size());
    const std::span<const double> data(properties.data.data(), counting);
    const std::string strIronId = PrefixedId(idPrefix, group.id);
    const ParameterWriter write = [&](API_AddParType& record) {
        if (Parameters::HasName(record, ParameterName::kIronType))
            return keepMemberData ? NoError
                                  : Parameters::WriteNumbers(record, 1, static_cast<Int32>(properties.type.size()),
                                                             properties.type);
        if (Parameters::HasName(record, ParameterName::kIronData))
            return keepMemberData ? NoError
                                  : Parameters::WriteNumbers(record, 1, static_cast<Int32>(data.size()), data);
        if (Parameters::HasName(record, ParameterName::kStrIronID))
            Parameters::WriteText(record, strIronId);
        else if (Parameters::HasName(record, ParameterName::kStrIronQuality))
            Parameters::WriteText(record, properties.quality);
        return NoError;
    };
    for (const IronProperties* member : group.members)
        WriteMember(member->elementGuid, group.id, withoutPlacement, lockLost, write);
}

void WriteComplexGroupMembers(ComplexIronArrayByProperty& group, Int32 groupPosition, bool withoutPlacement,
                              bool& lockLost)
{
    for (ComplexIronProperties* member : group.members) {
        std::vector<std::string> rowIds = RebasedRowIds(*member, group.id, groupPosition);
        const ParameterWriter write = [&](API_AddParType& record) {
            if (Parameters::HasName(record, ParameterName::kIronID))
                return Parameters::WriteTexts(record, static_cast<Int32>(rowIds.size()), 1, rowIds);
            if (Parameters::HasName(record, ParameterName::kStrIronID))
                Parameters::WriteText(record, group.id);
            return NoError;
        };
        WriteMember(member->elementGuid, group.id, withoutPlacement, lockLost, write);
        member->ids = std::move(rowIds);
    }
}
