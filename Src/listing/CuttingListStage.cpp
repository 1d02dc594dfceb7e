#include "listing/CuttingListStage.hpp"

#include "ACAPI.hpp"
#include "frame/FeedbackGlyphs.hpp"
#include "frame/Layers.hpp"
#include "frame/LibraryPartIds.hpp"
#include "frame/MemoOwner.hpp"
#include "frame/MessageCatalogue.hpp"
#include "frame/ObjectRecompute.hpp"
#include "frame/ParameterNames.hpp"
#include "frame/Parameters.hpp"
#include "frame/Report.hpp"
#include "frame/ResString.hpp"
#include "frame/ResourceIds.hpp"
#include "listing/CuttingListTable.hpp"
#include "listing/FiniteValues.hpp"

namespace {

void EndWithMessage(PlacementManager& manager, Int16 entry)
{
    ReportMessage(entry);
    manager.noFinalMessage = true;
}

// A new list object from the object tool's defaults, with rf_list's own default parameters, on the
// run's list layer and unrotated. False when the defaults cannot be read.
bool PrepareNewList(Int32 listIndex, Int16 layer, API_Element& element, MemoOwner& memo)
{
    element = {};
    element.header.typeID = API_ObjectID;
    if (ACAPI_Element_GetDefaults(&element, &memo.Memo()) != NoError)
        return false;
    element.object.libInd = listIndex;
    element.header.layer = layer;
    element.object.angle = 0.0;
    double a = 0.0;
    double b = 0.0;
    Int32 count = 0;
    API_AddParType** defaults = nullptr;
    if (ACAPI_LibPart_GetParams(listIndex, &a, &b, &count, &defaults) == NoError) {
        ReleaseParameters(memo.Memo().params);
        memo.Memo().params = defaults;
    }
    return true;
}

// The list takes the table directly in a run that places lists, and through its script step in any
// run (a complex element's members fill the list among them too).
void FillExistingList(PlacementManager& manager, const API_Element& element, MemoOwner& memo)
{
    const LayerUnlockGuard unlocked(element.header.layer, manager.lockLost);
    if (!manager.withoutPlacement && manager.placeList && !HandBackParameters(element, memo.Memo())) {
        manager.noFinalMessage = true;
        return;
    }
    if (!RunListScript(element, memo))
        manager.noFinalMessage = true;
}

void PlaceNewList(PlacementManager& manager, API_Element& element, MemoOwner& memo)
{
    API_GetPointType point;
    point.prompt = GS::UniString(GetResString(ResId::kMessages, MessageEntry::kClickToPlaceList), CC_Default);
    point.feedback = DrawListFeedback;
    manager.noFinalMessage = true;
    if (ACAPI_Interface(InterfaceCode::IPOI, &point) != NoError)
        return;
    element.object.pos = {point.pos.x, point.pos.y};
    ACAPI_Element_Create(&element, &memo.Memo());
    if (element.header.guid != APINULLGuid)
        RunListScript(element, memo);
}

// Fills the run's list with the table, or places a new one.
void FillOrPlaceList(PlacementManager& manager, const CuttingListTable& table)
{
    Int32 listIndex = 0;
    if (SearchLibraryPart(LibraryPartIdOf(LibraryPart::List), listIndex) != NoError)
        return EndWithMessage(manager, MessageEntry::kListPartMissing);

    const bool existing = manager.listGuid != APINULLGuid;
    API_Element element{};
    MemoOwner memo;
    if (existing) {
        element.header.typeID = API_ObjectID;
        element.header.guid = manager.listGuid;
        ACAPI_Element_Get(&element);
        memo.Fetch(manager.listGuid, APIMemoMask_All);
    } else if (!PrepareNewList(listIndex, manager.listLayer, element, memo)) {
        return EndWithMessage(manager, MessageEntry::kNoDefaults);
    }

    if (!manager.withoutPlacement && manager.placeList && table.rows == 0)
        return EndWithMessage(manager, MessageEntry::kNothingListable);
    if (table.dataWidth == 0)
        return EndWithMessage(manager, MessageEntry::kInvalidRebarData);
    if (!WriteCuttingListTable(memo.Memo().params, table) ||
        (!existing && (!manager.placeList || manager.withoutPlacement))) {
        manager.noFinalMessage = true;
        return;
    }
    const LayerUnlockGuard listLayerUnlocked(manager.listLayer, manager.lockLost);
    if (existing)
        FillExistingList(manager, element, memo);
    else
        PlaceNewList(manager, element, memo);
}

}  // namespace

bool RunListScript(const API_Element& element, MemoOwner& memo)
{
    if (RunParameterScript(element.header) != NoError)
        return false;
    bool stored = HandBackParameters(element, memo.Memo());
    memo.Fetch(element.header.guid, APIMemoMask_All);
    if (API_AddParType* dataInput = Parameters::Find(memo.Memo().params, ParameterName::kBDataInput))
        Parameters::WriteBoolean(*dataInput, true);
    return HandBackParameters(element, memo.Memo()) && stored;
}

bool WriteCuttingList(PlacementManager& manager, const IronGroups& groups, const ComplexGroups* complexGroups)
{
    // A run that neither places a list nor met one (a complex element's members) has no list to write;
    // nor has a crowning's, whose records carry the crowning's own reading of its members' data.
    if ((!manager.placeList && manager.listGuid == APINULLGuid) || manager.kind == ComplexElementKind::Crowning) {
        manager.noFinalMessage = true;
        return true;
    }
    const CuttingListTable table = BuildCuttingListTable(groups, complexGroups);
    // Listing values that fold together can still outgrow a double.
    if (!HasFiniteValues(table)) {
        EndWithMessage(manager, MessageEntry::kInvalidRebarData);
        return false;
    }
    FillOrPlaceList(manager, table);
    return true;
}
