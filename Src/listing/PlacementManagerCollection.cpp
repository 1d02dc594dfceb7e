// The collection phase: the objects of the view read into the run's records and groups.

#include <algorithm>
#include <optional>

#include "ModalDialog.hpp"
#include "frame/LibraryPartIds.hpp"
#include "frame/MessageCatalogue.hpp"
#include "frame/PhaseProgress.hpp"
#include "frame/Report.hpp"
#include "frame/ResourceIds.hpp"
#include "frame/SelectionReader.hpp"
#include "listing/ComplexReader.hpp"
#include "listing/ElementCollector.hpp"
#include "listing/PlacementManager.hpp"
#include "listing/RebarReader.hpp"
#include "listing/RecordGrouping.hpp"
#include "listing/RunLookups.hpp"

namespace {

constexpr short kYes = 1;
constexpr short kNo = 2;

bool IsComplexPart(LibraryPart part)
{
    return part == LibraryPart::Crowning || part == LibraryPart::Beam || part == LibraryPart::Column;
}

bool IsRebarTypePart(LibraryPart part)
{
    return part == LibraryPart::Rebar || part == LibraryPart::SingleRebar || part == LibraryPart::Stirrup ||
           part == LibraryPart::Concrete || part == LibraryPart::Mesh;
}

// A kind for which TraitsOf has no traits matches no part at all.
bool IsPartOfKind(LibraryPart part, ComplexElementKind kind)
{
    const std::optional<ComplexElementTraits> traits = TraitsOf(kind);
    return traits && traits->part == part;
}

// Whether the host says that nothing is selected; the selection itself is not looked at.
bool NothingSelected() { return ReadSelection().error == APIERR_NOSEL; }

// The objects of one run on their way into its records and groups.
class Collection {
public:
    // The manager, run and request are held by reference, so they must outlive this object.
    Collection(PlacementManager& manager, ListingRun& run, const CollectionRequest& request, bool nothingSelected)
        : manager_(manager),
          run_(run),
          request_(request),
          nothingSelected_(nothingSelected),
          ironGrouping_(run.ironGroups),
          complexGrouping_(run.complexGroups)
    {
    }

    // Takes one collected object, whose memo is read once it is known to be one of the parts;
    // answers false when the run must end.
    bool Take(ElementData& object)
    {
        // An object without its element ends the run, while one whose library part is not
        // recognised is only passed over.
        if (!object.HasElement())
            return false;
        const std::optional<LibraryPart> part = lookups_.PartOf(object.element.object.libInd);
        if (!part)
            return true;
        // TakeComplex and TakeRebarType dereference the memo, so it has to be loaded before either
        // is called.
        object.LoadMemo();
        // Counting comes before listGuid is set below, so when a second list ends the run,
        // listGuid still names the first. Without listGuidOut nothing is counted, and the last
        // list met wins.
        if (*part == LibraryPart::List && request_.listGuidOut != nullptr && !CountList(object.guid))
            return false;
        // The GUID is handed out before the lock is looked at, so a target on a locked layer is
        // already in editTargets when the run ends because of it.
        if (request_.editTargets != nullptr && IsPartOfKind(*part, request_.kind)) {
            request_.editTargets->push_back(object.guid);
            if (lookups_.IsLocked(object.element.header.layer))
                return false;
        }
        // When the request leaves complex elements out, such an object is passed over without a
        // record and does not set the list layer.
        if (IsComplexPart(*part) && request_.complexElements && !TakeComplex(object))
            return false;
        if (IsRebarTypePart(*part) && !TakeRebarType(object, *part))
            return false;
        if (*part == LibraryPart::List) {
            manager_.listGuid = object.guid;
            // A locked list is only noted and leads to one question after the loop; a locked
            // complex element or edit target ends the run at once.
            lockedLayerMet_ = lockedLayerMet_ || lookups_.IsLocked(object.element.header.layer);
        }
        return true;
    }

    bool LockedLayerMet() const { return lockedLayerMet_; }

private:
    // Only one cutting list may take part; the second one ends the run.
    bool CountList(const API_Guid& list)
    {
        // The first list brings the count to 1 and its GUID goes out; a second brings it to 2, and
        // the GUID already handed out stays that of the first.
        if (++listCount_ > 1) {
            ReportMessage(nothingSelected_ ? MessageEntry::kOnlyOneVisibleList : MessageEntry::kSelectOnlyOneList);
            manager_.placeList = false;
            return false;
        }
        *request_.listGuidOut = list;
        return true;
    }

    // Keeps the layer of the first object only: with objects on layers 4, 7 and 4, listLayer
    // becomes 4 at the first and is not touched again.
    void NoteReinforcement(const ElementData& object)
    {
        if (!reinforcementMet_)
            manager_.listLayer = object.element.header.layer;
        reinforcementMet_ = true;
    }

    // Records that do not count in a cutting-list run bring no listing values to their groups.
    bool Counts(bool isListing) const { return isListing || manager_.silent; }

    bool TakeComplex(ElementData& object)
    {
        // Noted before the lock check and the read, so listLayer is set even when this object then
        // ends the run.
        NoteReinforcement(object);
        if (lookups_.IsLocked(object.element.header.layer))
            return false;
        // The run supplies the record before the object is read; when the read fails, the record
        // has joined no group.
        ComplexIronProperties& record = run_.NewComplexRecord();
        std::string id;
        if (!GetComplexIronData(object.element, object.memo->Memo(), id, record))
            return false;
        complexGrouping_.Add(record, id, Counts(record.isListing));
        return true;
    }

    bool TakeRebarType(ElementData& object, LibraryPart part)
    {
        NoteReinforcement(object);
        // Unlike a complex element, a locked object is still read and grouped here, because the
        // user may choose to go on.
        lockedLayerMet_ = lockedLayerMet_ || lookups_.IsLocked(object.element.header.layer);
        IronProperties& record = run_.NewIronRecord();
        std::string id;
        const bool isRebar = part == LibraryPart::Rebar || part == LibraryPart::SingleRebar;
        // A mesh is none of the three flagged sorts, so it is read with isRebar, isStirrup and
        // isConcrete all false.
        if (!GetIronProperties(object.element, object.memo->Memo(), isRebar, part == LibraryPart::Stirrup,
                               part == LibraryPart::Concrete, request_.kind, id, record))
            return false;
        ironGrouping_.Add(record, id, Counts(record.isListing));
        return true;
    }

    PlacementManager& manager_;
    ListingRun& run_;
    const CollectionRequest& request_;
    // Asked once before the loop; it decides whether the message about a second list speaks of
    // visible lists or of the selection.
    const bool nothingSelected_;
    RunLookups lookups_;
    RecordGrouping<IronGroups> ironGrouping_;
    RecordGrouping<ComplexGroups> complexGrouping_;
    Int32 listCount_ = 0;
    bool reinforcementMet_ = false;
    bool lockedLayerMet_ = false;
};

// The view must be a floor plan or a detail drawing; a floor plan counts only its current story.
std::optional<Int32> StoryFilterOfView()
{
    // The stories are read before the kind of window is known, so a failure here ends the run in a
    // detail drawing too, although its filter is kEveryStory.
    API_StoryInfo stories;
    if (ACAPI_Environment(EnvCode::GSTO, &stories) != NoError) {
        ReportMessage(MessageEntry::kStoriesUnreadable);
        return std::nullopt;
    }
    API_DatabaseInfo database;
    if (ACAPI_Database(DatabaseCode::GDAT, &database) != NoError) {
        ReportMessage(MessageEntry::kDatabaseUnreadable);
        return std::nullopt;
    }
    if (database.typeID != APIWind_FloorPlanID && database.typeID != APIWind_DetailID) {
        ReportMessage(MessageEntry::kOnlyOnFloorPlanOrDetail);
        return std::nullopt;
    }
    return database.typeID == APIWind_FloorPlanID ? stories.actStory : kEveryStory;
}

}  // namespace

short LockedLayerDialogCallBack(short message, short, short item, DGUserData, DGMessageData)
{
    // Any other message or item answers 0, which leaves the dialog open.
    return message == DG_MSG_CLICK && (item == kYes || item == kNo) ? item : 0;
}

bool PlacementManager::CollectElements(ListingRun& run, const CollectionRequest& request)
{
    // Both are set before the loop, since Counts reads silent from the manager for each record,
    // and the writer later reads kind from there.
    silent = request.silent;
    kind = request.kind;
    const std::optional<Int32> storyFilter = StoryFilterOfView();
    if (!storyFilter)
        return false;
    ElementCollector collector({API_ObjectID}, request.scope, kLoadElement);
    collector.visibleLayersOnly = true;
    collector.storyFilter = *storyFilter;
    collector.Collect();
    const Int32 count = collector.GetCount();
    // With nothing to read the run ends before a progress window is opened, and no message is
    // shown here.
    if (count == 0)
        return false;

    const PhaseProgress progress(silent, OtherTextEntry::kReadingElements, count);
    Collection collection(*this, run, request, NothingSelected());
    for (Int32 i = 0; i < count; ++i) {
        // On a cancel the window is already closed and the groups built so far stay in the run.
        if (!progress.Continue(i))
            return false;
        const std::unique_ptr<ElementData> object = collector.GetElementData(i);
        if (object == nullptr || !collection.Take(*object))
            return false;
    }
    // Asked once after all objects are read, however many of them lie on locked layers.
    if (!collection.LockedLayerMet())
        return true;
    const short answer =
        AddOnKit::ModalDialog(ACAPI_GetOwnResModule(), ResId::kLockedLayersDialog, LockedLayerDialogCallBack, 0);
    if (answer == kYes)
        return true;
    // Any answer but Yes counts as No; placeList is cleared so that the manager no longer asks for
    // a list.
    placeList = false;
    return false;
}
