// An element's relations to others: a wall's outline, shaped by its joins.

#include "HostElementRecords.hpp"
#include "Services.hpp"

namespace Host {
namespace {

// Answers only for a wall asked about walls; any other pairing is APIERR_BADID. The caller owns
// both handles afterwards and gives them back through DisposeRelationHdls.
GSErrCode ElementGetRelations(UInt64 context, const API_Guid* guid, API_ElemTypeID otherType,
                              API_ElementRelation* relation)
{
    if (const GSErrCode error = EnterService("ACAPI_Element_GetRelations", context))
        return error;
    if (guid == nullptr || relation == nullptr)
        return APIERR_BADPARS;
    *relation = {};
    const Model::Element* wall = ElementInCurrentDatabase(*guid);
    if (wall == nullptr || wall->head.typeID != API_WallID || otherType != API_WallID)
        return APIERR_BADID;
    // Entry 0 is a filler, so the outline's points count from 1, and the first point is repeated
    // at the end to close the polygon. Four corners give six entries: the filler, the corners at 1
    // to 4 and the first corner again at 5; pends is then {0, 5}, its last number being the index
    // of the closing point.
    std::vector<API_Coord> coords{API_Coord{}};
    const std::vector<API_Coord> outline = Model::OutlineOf(*wall->wall);
    if (outline.empty())
        return APIERR_GENERAL;
    coords.insert(coords.end(), outline.begin(), outline.end());
    coords.push_back(outline.front());
    relation->coords = NewHandleOf(coords);
    relation->pends = NewHandleOf(std::vector<Int32>{0, static_cast<Int32>(coords.size() - 1)});
    // The caller gets both handles or neither: if one could not be made, the other is released
    // here.
    if (relation->coords == nullptr || relation->pends == nullptr) {
        KillHandleOf(relation->coords);
        KillHandleOf(relation->pends);
        return APIERR_GENERAL;
    }
    return NoError;
}

GSErrCode DisposeRelationHdls(UInt64 context, API_ElementRelation* relation)
{
    if (const GSErrCode error = EnterService("ACAPI_DisposeRelationHdls", context))
        return error;
    if (relation == nullptr)
        return APIERR_BADPARS;
    KillHandleOf(relation->coords);
    KillHandleOf(relation->pends);
    return NoError;
}

}  // namespace

void InstallElementRelationServices(API_HostFunctionTable& table)
{
    table.elementGetRelations = ElementGetRelations;
    table.disposeRelationHdls = DisposeRelationHdls;
}

}  // namespace Host
