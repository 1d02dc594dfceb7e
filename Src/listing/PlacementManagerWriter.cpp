// The listing writer: the run's result goes back into the project as one undo step.

#include "ACAPI.hpp"
#include "RS/Resources.hpp"
#include "frame/MessageCatalogue.hpp"
#include "frame/PhaseProgress.hpp"
#include "frame/Report.hpp"
#include "frame/ResourceIds.hpp"
#include "frame/UndoableStep.hpp"
#include "listing/CuttingListStage.hpp"
#include "listing/MemberWrites.hpp"
#include "listing/PlacementManager.hpp"

namespace {

constexpr Int32 kPercentShownAbove = 200;

// The body of the writer's undoable command. It answers 0 whatever failed, so that the host keeps
// every change made as one undo step, unless the list's table holds a value that is no finite number.
GSErrCode RewriteListingData(PlacementManager& manager, IronGroups& groups, ComplexGroups* complexGroups,
                             const char* idPrefix)
{
    // One step per group, individual and complex alike.
    const auto groupCount = static_cast<Int32>(groups.size() + (complexGroups != nullptr ? complexGroups->size() : 0));
    const PhaseProgress progress(manager.silent, OtherTextEntry::kRewritingData, groupCount,
                                 groupCount > kPercentShownAbove);
    Int32 step = 0;
    for (const auto& group : groups) {
        progress.Show(step++);
        WriteIronGroupMembers(*group, idPrefix, manager.withoutPlacement, manager.kind == ComplexElementKind::Crowning,
                              manager.lockLost);
    }
    if (complexGroups != nullptr) {
        for (std::size_t k = 0; k < complexGroups->size(); ++k) {
            progress.Show(step++);
            WriteComplexGroupMembers(*(*complexGroups)[k], static_cast<Int32>(k + 1), manager.withoutPlacement,
                                     manager.lockLost);
        }
    }
    progress.CloseWindow();
    const bool listWritable = WriteCuttingList(manager, groups, complexGroups);
    if (manager.lockLost) {
        ReportMessage(MessageEntry::kLockLost);
        manager.noFinalMessage = true;
    }
    // A list that cannot be written takes the members' writes back with it: the host rolls back
    // the step of a body that answers an error.
    return listWritable ? NoError : APIERR_CANCEL;
}

}  // namespace

bool PlacementManager::RunRewriteListingData(IronGroups& groups, ComplexGroups* complexGroups, const char* idPrefix)
{
    char name[256] = {};
    RSGetIndString(name, sizeof name, ResId::kAddOnName, AddOnNameEntry::kName, ACAPI_GetOwnResModule());
    const bool written = RunUndoableStep(GS::UniString(name, CC_Default),
                                         [&] { return RewriteListingData(*this, groups, complexGroups, idPrefix); });
    if (!written)
        noFinalMessage = true;
    return written;
}
