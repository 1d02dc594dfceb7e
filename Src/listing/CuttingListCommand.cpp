/*
 * Runs the cutting list as one chain: collection fills the groups of a ListingRun, the group
 * phases rework them in place, and the writer receives the result. The run and its manager last
 * for a single call, and a phase that answers false skips all that follow it, the final message
 * included.
 */
#include "listing/CuttingListCommand.hpp"

#include "frame/MessageCatalogue.hpp"
#include "frame/ProgressWindow.hpp"
#include "frame/Report.hpp"
#include "frame/ResString.hpp"
#include "frame/ResourceIds.hpp"
#include "listing/ListingRun.hpp"

namespace {

constexpr Int32 kPhaseCount = 10;  // the collection, the eight group phases and the writer

// The group phases in their order; the first that answers false (a cancel) ends the run.
bool SettleGroups(const PlacementManager& manager, ListingRun& run)
{
    // Sorting is repeated after compression, so the groups go on in the order of their compressed
    // form.
    return manager.MergeIronIDs(run.ironGroups) && manager.SortIronGroups(run.ironGroups) &&
           manager.CompressIronGroups(run.ironGroups) && manager.SortIronGroups(run.ironGroups) &&
           manager.MergeComplexIDs(run.complexGroups) && manager.SortComplexGroups(run.complexGroups) &&
           manager.CompressComplexGroups(run.complexGroups) && manager.SortComplexGroups(run.complexGroups);
}

}  // namespace

void RunCuttingListPlacement(CollectionScope scope, bool withoutPlacement)
{
    ListingRun run;
    PlacementManager manager;
    manager.withoutPlacement = withoutPlacement;
    manager.placeList = true;
    API_Guid listGuid = APINULLGuid;

    // This local lives until the function returns, so its destructor closes the window on early
    // ends too, and after the final message.
    const ProgressWindow progress(
        GS::UniString(GetResString(ResId::kOtherTexts, OtherTextEntry::kOptimizationTitle), CC_Default), kPhaseCount);
    CollectionRequest request;
    request.scope = scope;
    request.complexElements = true;
    request.listGuidOut = &listGuid;
    const bool settled = manager.CollectElements(run, request) && SettleGroups(manager, run);
    // Collection reports the list through the pointer in the request, so the guid is copied to the
    // manager after collecting and before the writer is called.
    manager.listGuid = listGuid;
    if (settled && manager.RunRewriteListingData(run.ironGroups, &run.complexGroups, nullptr) &&
        !manager.noFinalMessage)
        ReportMessage(MessageEntry::kOptimizationFinished);
}
