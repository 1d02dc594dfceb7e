// The listing writer: the run's result goes back into the project as one undo step.

#include "ACAPI.hpp"
#include "RS/Resources.hpp"
#include "frame/ResString.hpp"
#include "frame/ResourceIds.hpp"
#include "listing/CuttingListStage.hpp"
#include "listing/MemberWrites.hpp"
#include "listing/PlacementManager.hpp"

namespace {

constexpr Int16 kUndoStepName = 1;     // of the add-on's name list
constexpr Int16 kRewritingTitle = 10;  // of the other texts
constexpr Int32 kPercentShownAbove = 200;

// The progress of the member writes: one step per group, shown unless the run is silent.
class RewriteProgress {
public:
    RewriteProgress(bool silent, std::size_t groupCount) : silent_(silent)
    {
        if (silent_)
            return;
        GS::UniString title(GetResString(ResId::kOtherTexts, kRewritingTitle), CC_Default);
        Int32 maximum = static_cast<Int32>(groupCount);
        bool showPercent = true;
        ACAPI_Interface(InterfaceCode::SPRP, &title, &maximum, maximum > kPercentShownAbove ? &showPercent : nullptr);
    }

    void Next()
    {
        if (!silent_)
            ACAPI_Interface(InterfaceCode::SPRV, &value_);
        ++value_;
    }

    void Close() const
    {
        if (!silent_)
            ACAPI_Interface(InterfaceCode::CPWD);
    }

private:
    bool silent_;
    Int32 value_ = 0;
};

// The body of the writer's undoable command. It answers 0 whatever failed, so that the host keeps
// every change made as one undo step.
GSErrCode RewriteListingData(PlacementManager& manager, IronGroups& groups, ComplexGroups* complexGroups,
                             const char* idPrefix)
{
    RewriteProgress progress(manager.silent, groups.size() + (complexGroups != nullptr ? complexGroups->size() : 0));
    for (const auto& group : groups) {
        progress.Next();
        WriteIronGroupMembers(*group, idPrefix, manager.withoutPlacement);
    }
    if (complexGroups != nullptr) {
        for (std::size_t k = 0; k < complexGroups->size(); ++k) {
            progress.Next();
            WriteComplexGroupMembers(*(*complexGroups)[k], static_cast<Int32>(k + 1), manager.withoutPlacement);
        }
    }
    progress.Close();
    WriteCuttingList(manager, groups, complexGroups);
    return NoError;
}

}  // namespace

bool PlacementManager::RunRewriteListingData(IronGroups& groups, ComplexGroups* complexGroups, const char* idPrefix)
{
    char name[256] = {};
    RSGetIndString(name, sizeof name, ResId::kAddOnName, kUndoStepName, ACAPI_GetOwnResModule());
    ACAPI_CallUndoableCommand(GS::UniString(name, CC_Default),
                              [&] { return RewriteListingData(*this, groups, complexGroups, idPrefix); });
    return true;
}
