#pragma once
// The state of one listing run and its phases. The command that starts a run makes the manager,
// sets its fields in place, runs the phases in its order and drops it; the group arrays belong to
// the command's ListingRun.

#include <string>
#include <vector>

#include "DG/Dialogs.hpp"
#include "api/Types.hpp"
#include "listing/CollectionScope.hpp"
#include "listing/ComplexElementKind.hpp"
#include "listing/ListingGroups.hpp"
#include "listing/ListingRun.hpp"

// What a run collects besides its rebar-type objects, and how.
struct CollectionRequest {
    CollectionScope scope = CollectionScope::SelectionOrEvery;
    ComplexElementKind kind = ComplexElementKind::None;  // the complex-element command's, or None
    bool silent = false;
    bool complexElements = false;                  // read complex objects into the run's complex groups
    std::vector<API_Guid>* editTargets = nullptr;  // receives the GUIDs of the objects of the kind
    API_Guid* listGuidOut = nullptr;               // receives the cutting list's; lists are counted when given
};

// The callback of the locked-layers dialog: a click on Yes (1) or No (2) closes it with that item.
short LockedLayerDialogCallBack(short message, short dialogId, short item, DGUserData userData,
                                DGMessageData messageData);

class PlacementManager {
public:
    bool withoutPlacement = false;    // the writer changes no member and places no new list
    API_Guid listGuid = APINULLGuid;  // the cutting-list object met by the collection
    Int16 listLayer = -1;             // layer of the first reinforcement object collected, for a new list
    bool placeList = false;           // the writer fills the found list or places a new one
    bool noFinalMessage = false;      // the command shows no closing message
    bool lockLost = false;            // the writer could not lock a layer again after its change
    bool silent = false;              // no progress window; every collected record counts as listed
    // The complex-element command's kind, set by the collection. A crowning's records carry adjusted
    // data (RebarReader.hpp), so its writer leaves the members' own type and data as they are.
    ComplexElementKind kind = ComplexElementKind::None;

    // The collection phase, first of every run: reads the objects the request covers in the current
    // window into records, grouped with equal records of the same ID in the run's group arrays, in
    // the order their first objects come; finds the cutting list, and asks whether the run may go on
    // when objects lie on locked layers. Answers false when the run must end; every failure has shown
    // its message then, if it has one. What was collected stays in the run.
    bool CollectElements(ListingRun& run, const CollectionRequest& request);

    // The phases work in place on one group array. Each answers false when the user cancelled in
    // the progress window, which the phase has then closed, and true otherwise; a silent run shows
    // no progress and never fails.

    // Every group whose ID repeats an earlier group's gets the next free number as its ID.
    bool MergeIronIDs(IronGroups& groups) const;
    bool MergeComplexIDs(ComplexGroups& groups) const;
    // Orders the groups by ID with CompareIDs; groups with IDs that count as equal keep their
    // order.
    bool SortIronGroups(IronGroups& groups) const;
    bool SortComplexGroups(ComplexGroups& groups) const;
    // Joins every group into the first earlier group equal to it, which keeps its ID.
    bool CompressIronGroups(IronGroups& groups) const;
    bool CompressComplexGroups(ComplexGroups& groups) const;
    // Orders the groups by their data values, then by extra value 0; no progress.
    bool SortIronGroupsByData(IronGroups& groups) const;
    // Numbers the groups 1, 2, 3 ... in their order; concrete groups get "0"; no progress.
    bool NumberIronGroups(IronGroups& groups) const;

    // The writer, the last phase: in one undoable command, every member object of the groups gets its
    // group's final ID (behind the prefix, when there is one) and data (MemberWrites.hpp), and the
    // cutting list is filled or placed (CuttingListStage.hpp). The complex groups may be null. The
    // members' records take their rebased row IDs. A list whose table would hold a value that is no
    // finite number leaves everything as it was, with "Invalid rebar data!": the host takes the
    // step's writes back. Answers false, with noFinalMessage set, when the host refused the undoable
    // command and nothing was written (which is said); true otherwise.
    bool RunRewriteListingData(IronGroups& groups, ComplexGroups* complexGroups, const char* idPrefix);

    // Negative when ID a goes before b, positive when after, 0 when they count as equal. IDs that
    // both end in digits and whose prefixes before the digits are equal ignoring case go by the
    // value of those digits (A9 before A10, A01 equal to A1); any other pair goes by dictionary
    // order. This is no consistent order (A9 < A10 < A5B < A9): the sorts above give their results
    // only in the way they compare neighbours.
    static Int32 CompareIDs(const std::string& a, const std::string& b);
    // The decimal text of the first number 1, 2, 3 ... that no group of the array has as its ID.
    static std::string NextFreeIronID(const IronGroups& groups);
    static std::string NextFreeComplexID(const ComplexGroups& groups);
};
