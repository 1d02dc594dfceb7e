// The edit of complex elements once the selection passed its checks: the members are grouped and
// numbered, the user names or picks the element, and one undo step rewrites everything.

#include "ACAPI.hpp"
#include "ModalDialog.hpp"
#include "complex/ComplexElementBlocks.hpp"
#include "complex/DefineIdDialog.hpp"
#include "complex/EditObjectDialog.hpp"
#include "complex/NormalizeGroupCoordinates.hpp"
#include "complex/ObjectModifier.hpp"
#include "frame/MessageCatalogue.hpp"
#include "frame/Report.hpp"
#include "frame/ResString.hpp"
#include "frame/ResourceIds.hpp"
#include "frame/UndoableStep.hpp"
#include "listing/ListingRun.hpp"
#include "listing/PlacementManager.hpp"

namespace {

constexpr std::size_t kMinimumRebars = 4;

// Whether the groups hold enough members for the kind: a beam or a column at least four rebars and
// a stirrup, a crowning a rebar or a stirrup. Single rebars count as rebars.
bool HasEnoughMembers(ComplexElementKind kind, const IronGroups& groups)
{
    std::size_t rebars = 0;
    std::size_t stirrups = 0;
    for (const auto& group : groups) {
        if (group->properties.isRebar)
            rebars += group->members.size();
        if (group->properties.isStirrup)
            stirrups += group->members.size();
    }
    if (kind == ComplexElementKind::Crowning)
        return rebars > 0 || stirrups > 0;
    return rebars >= kMinimumRebars && stirrups > 0;
}

Int16 NoElementMessage(ComplexElementKind kind)
{
    switch (kind) {
    case ComplexElementKind::Column:
        return MessageEntry::kNoVisibleColumn;
    case ComplexElementKind::Crowning:
        return MessageEntry::kNoVisibleCrowning;
    default:
        return MessageEntry::kNoVisibleBeam;
    }
}

// The body of the edit's undo step: the members take their new IDs under the element's ID, then
// the targets, their detail drawing and their cutting list follow. It answers 0 whatever failed, so
// that everything changed stays in the one step.
class ApplyEdit {
public:
    ApplyEdit(const ObjectModifier& modifier, PlacementManager& manager, IronGroups& groups,
              const std::vector<API_Guid>& targets, const std::string& id, const API_Guid& listGuid,
              bool withCuttingList)
        : modifier_(modifier),
          manager_(manager),
          groups_(groups),
          targets_(targets),
          id_(id),
          listGuid_(listGuid),
          withCuttingList_(withCuttingList)
    {
    }

    GSErrCode operator()() const
    {
        manager_.RunRewriteListingData(groups_, nullptr, id_.c_str());
        modifier_.ApplyToComplexElements(groups_, targets_, id_, listGuid_, withCuttingList_);
        return NoError;
    }

private:
    const ObjectModifier& modifier_;
    PlacementManager& manager_;
    IronGroups& groups_;
    const std::vector<API_Guid>& targets_;
    const std::string& id_;
    const API_Guid& listGuid_;
    bool withCuttingList_;
};

// What the edit has gathered before its dialog.
struct EditRun {
    ListingRun listing;
    PlacementManager manager;
    std::vector<API_Guid> selectedTargets;  // the selected complex elements of the kind
    API_Guid listGuid = APINULLGuid;        // the selected cutting list
    GS::UniString undoName;
};

// The body on the ID path: the selected elements get the ID the user entered.
ApplyEdit ApplyEditWithNewId(const ObjectModifier& modifier, EditRun& run, const DefineIdDialogData& dialog)
{
    const bool withCuttingList = modifier.kind != ComplexElementKind::Crowning && dialog.withCuttingList;
    return ApplyEdit(modifier, run.manager, run.listing.ironGroups, run.selectedTargets, dialog.id,
                     run.listGuid, withCuttingList);
}

// The body on the picker path: every element with the chosen ID is rewritten.
ApplyEdit ApplyEditToChosenEntry(const ObjectModifier& modifier, EditRun& run, const EditObjectDialogData& dialog)
{
    const CompDialInfo& chosen = dialog.entries.front();
    const bool withCuttingList = modifier.kind != ComplexElementKind::Crowning && dialog.withCuttingList;
    return ApplyEdit(modifier, run.manager, run.listing.ironGroups, chosen.instances, chosen.name, run.listGuid,
                     withCuttingList);
}

// A cancelled or failed scan of the IDs in use ends the edit: the uniqueness check must not run on
// part of the IDs.
bool EditWithNewId(const ObjectModifier& modifier, EditRun& run)
{
    DefineIdDialogData dialog;
    dialog.kind = modifier.kind;
    if (!modifier.CollectExistingIds(dialog.existingIds))
        return true;
    if (AddOnKit::ModalDialog(ACAPI_GetOwnResModule(), ResId::kDefineIdDialog, DefineIdDialogCallback,
                              reinterpret_cast<DGUserData>(&dialog)) != DefineIdItem::kOk)
        return true;
    RunUndoableStep(run.undoName, ApplyEditWithNewId(modifier, run, dialog));
    return true;
}

bool EditThroughPicker(const ObjectModifier& modifier, EditRun& run)
{
    EditObjectDialogData dialog;
    dialog.kind = modifier.kind;
    modifier.CollectComplexElements(dialog.entries);
    if (dialog.entries.empty()) {
        ReportMessage(NoElementMessage(modifier.kind));
        return false;
    }
    if (AddOnKit::ModalDialog(ACAPI_GetOwnResModule(), ResId::kEditObjectDialog, EditObjectDialogCallback,
                              reinterpret_cast<DGUserData>(&dialog)) != EditObjectItem::kOk)
        return true;
    RunUndoableStep(run.undoName, ApplyEditToChosenEntry(modifier, run, dialog));
    return true;
}

}  // namespace

bool ObjectModifier::EditCheckedSelection()
{
    EditRun run;
    run.undoName = GS::UniString(GetResString(ResId::kAddOnName, AddOnNameEntry::kName), CC_Default);
    CollectionRequest request;
    request.scope = CollectionScope::Selection;
    request.kind = kind;
    request.silent = true;
    request.editTargets = &run.selectedTargets;
    request.listGuidOut = &run.listGuid;
    if (!run.manager.CollectElements(run.listing, request))
        return false;

    IronGroups& groups = run.listing.ironGroups;
    run.manager.MergeIronIDs(groups);
    run.manager.SortIronGroups(groups);
    run.manager.CompressIronGroups(groups);
    run.manager.SortIronGroupsByData(groups);
    run.manager.NumberIronGroups(groups);
    if (!HasEnoughMembers(kind, groups)) {
        ReportMessage(kind == ComplexElementKind::Crowning ? MessageEntry::kNothingSelectedToCombine
                                                           : MessageEntry::kTooFewRebarsAndStirrups);
        return false;
    }
    if (!CanWriteComplexElement(groups)) {
        ReportMessage(MessageEntry::kInvalidRebarData);
        return false;
    }
    NormalizeGroupCoordinates(groups);
    return run.selectedTargets.empty() ? EditThroughPicker(*this, run) : EditWithNewId(*this, run);
}
