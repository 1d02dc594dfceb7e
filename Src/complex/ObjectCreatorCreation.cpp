// The creation of a complex element from its settled members, after the user named and placed it.

#include <algorithm>
#include <string>

#include "ACAPI.hpp"
#include "RS/Resources.hpp"
#include "complex/ComplexCuttingList.hpp"
#include "complex/ComplexElementBlocks.hpp"
#include "complex/DetailDrawing.hpp"
#include "complex/DetailNaming.hpp"
#include "complex/NewObject.hpp"
#include "complex/NormalizeGroupCoordinates.hpp"
#include "complex/ObjectCreator.hpp"
#include "frame/LibraryPartIds.hpp"
#include "frame/MemoOwner.hpp"
#include "frame/MessageCatalogue.hpp"
#include "frame/Report.hpp"
#include "frame/ResString.hpp"
#include "frame/ResourceIds.hpp"
#include "frame/UndoableStep.hpp"
#include "listing/ListingRun.hpp"
#include "listing/PlacementManager.hpp"

namespace {

constexpr std::size_t kUndoNameBytes = 255;

// "<add-on name> <kind word>", at most 255 bytes.
GS::UniString UndoNameOf(ComplexElementKind kind)
{
    char addOnName[256] = {};
    RSGetIndString(addOnName, sizeof addOnName, ResId::kAddOnName, AddOnNameEntry::kName, ACAPI_GetOwnResModule());
    std::string name = std::string(addOnName) + " " + KindWord(kind);
    name.resize(std::min(name.size(), kUndoNameBytes));
    return GS::UniString(name.c_str(), CC_Default);
}

// The body of the undo step that creates the complex object; the host's refusal is reported with
// its error code. It answers 0 whatever failed.
class CreateComplexObject {
public:
    explicit CreateComplexObject(NewObject& object) : object_(object) {}

    GSErrCode operator()() const
    {
        if (const GSErrCode error = ACAPI_Element_Create(&object_.element, &object_.memo.Memo()))
            ReportText(std::to_string(error).c_str());
        return NoError;
    }

private:
    NewObject& object_;
};

// The complex object at the clicked point on the layer, carrying its members' data. False when the
// part or its defaults are missing (reported).
bool PlaceComplexObject(const std::string& id, ComplexElementKind kind, Int16 layer, const API_Coord& position,
                        const IronGroups& groups, const GS::UniString& undoName)
{
    NewObject object;
    if (const Int16 message = PrepareNewObject(TraitsOf(kind)->part, layer, position, object)) {
        ReportMessage(message);
        return false;
    }
    SetElementIdText(object.memo.Memo(), id);
    if (const GSErrCode error = WriteComplexElementBlock(object.memo.Memo().params, id, kind, groups)) {
        ReportText(std::to_string(error).c_str());
        return true;
    }
    RunUndoableStep(undoName, CreateComplexObject(object));
    return true;
}

// The element's cutting list where the user clicks. False when rf_list or its defaults are missing
// (reported); a cancelled click places nothing.
bool PlaceCuttingList(const std::string& id, ComplexElementKind kind, Int16 layer, const IronGroups& groups,
                      const GS::UniString& undoName)
{
    NewObject list;
    if (const ListClick click = PrepareListAtClick(layer, list); click != ListClick::Prepared)
        return click == ListClick::Cancelled;
    if (const GSErrCode error = WriteComplexListBlock(list.memo.Memo().params, id, kind, groups)) {
        ReportText(std::to_string(error).c_str());
        return true;
    }
    CreateComplexListAsStep(list, undoName);
    return true;
}

}  // namespace

bool ObjectCreator::CreateComplexElement(const std::string& id, Int16 layer, bool withCuttingList,
                                         const API_Coord3D& position)
{
    ListingRun run;
    PlacementManager manager;
    CollectionRequest request;
    request.scope = CollectionScope::Selection;
    request.kind = kind;
    request.silent = true;
    // The selection rules passed, but the collection may still have passed over every member (one
    // the host did not give); then there is nothing to make an element of.
    if (!manager.CollectElements(run, request) || run.ironGroups.empty())
        return false;
    IronGroups& groups = run.ironGroups;
    manager.MergeIronIDs(groups);
    manager.SortIronGroups(groups);
    manager.CompressIronGroups(groups);
    manager.SortIronGroupsByData(groups);
    manager.NumberIronGroups(groups);
    if (!CanWriteComplexElement(groups)) {
        ReportMessage(MessageEntry::kInvalidRebarData);
        return false;
    }
    if (!manager.RunRewriteListingData(groups, nullptr, id.c_str()))
        return false;

    NormalizeGroupCoordinates(groups);
    const API_Coord corner = MembersLowerLeftCorner(groups);
    const GS::UniString undoName = UndoNameOf(kind);
    if (!PlaceComplexObject(id, kind, layer, {position.x, position.y}, groups, undoName))
        return false;
    CreateDetailDrawing(id, kind, undoName, groups, corner);
    return !withCuttingList || PlaceCuttingList(id, kind, layer, groups, undoName);
}
