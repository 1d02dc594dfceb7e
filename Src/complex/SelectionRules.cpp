/*
 * Decides whether the selected objects can form or edit a complex element, and reports the first
 * rule they break. FindMemberParts must run first: it fills the library indices by which the rules
 * tell rebars, stirrups, concrete and meshes apart. CheckComplexSelection then passes the readable
 * objects on visible layers to one SelectionCheck, which tests their parameters and adds to shared
 * counts. The rules on the whole selection read those counts, so they run after the last object.
 */
#include "complex/SelectionRules.hpp"

#include <cmath>
#include <optional>

#include "ACAPI.hpp"
#include "frame/LibraryPartIds.hpp"
#include "frame/MemoOwner.hpp"
#include "frame/MessageCatalogue.hpp"
#include "frame/ParameterNames.hpp"
#include "frame/Parameters.hpp"
#include "frame/Report.hpp"
#include "frame/SelectionReader.hpp"

namespace {

// Entries of the message list.

constexpr double kTolerance = 1e-5;
// Positions are compared with this wide margin: 1.05 passes as 1.0, while 2.0 is off by 1.0 and
// fails.
constexpr double kPositionTolerance = 0.1;
constexpr double kHorizontal = 1.0;
constexpr double kVertical = 2.0;
constexpr Int32 kMinimumRebars = 4;

bool FindPart(LibraryPart part, Int32& index)
{
    const LibraryPartId& id = LibraryPartIdOf(part);
    if (SearchLibraryPart(id, index) == NoError)
        return true;
    ReportMessage(id.missingMessage);
    return false;
}

// The iPosition a member of the kind must have, and the message when it has not; nothing when the
// member's position is free.
struct PositionRule {
    double required;
    Int16 message;
};

std::optional<PositionRule> PositionRuleOf(ComplexElementKind kind, Int32 libInd, const MemberPartIndices& parts)
{
    // Columns and crownings share one rule for rebars and stirrups; a beam takes the opposite,
    // with horizontal rebars and vertical stirrups.
    const bool upright = kind == ComplexElementKind::Column || kind == ComplexElementKind::Crowning;
    if (libInd == parts.rebar) {
        if (upright)
            return PositionRule{kVertical, MessageEntry::kOnlyVerticalRebars};
        if (kind == ComplexElementKind::Beam)
            return PositionRule{kHorizontal, MessageEntry::kOnlyHorizontalRebars};
    } else if (libInd == parts.stirrup) {
        if (upright)
            return PositionRule{kHorizontal, MessageEntry::kStirrupNotHorizontal};
        if (kind == ComplexElementKind::Beam)
            return PositionRule{kVertical, MessageEntry::kStirrupNotVertical};
    } else if (libInd == parts.concrete && kind == ComplexElementKind::Crowning) {
        return PositionRule{kVertical, MessageEntry::kOnlyVerticalConcrete};
    }
    // Concrete outside a crowning, and objects of other parts, may take any position.
    return std::nullopt;
}

// What the rules count over the selection.
struct SelectionCounts {
    Int32 rebars = 0;
    Int32 stirrups = 0;
    Int32 singleBars = 0;
    bool polygonalRebar = false;
};

// Holds the running counts for one pass over the selection, so each pass needs a fresh instance.
// It keeps a reference to the part indices, which must outlive it.
class SelectionCheck {
public:
    SelectionCheck(ComplexElementKind kind, ComplexCommand command, const MemberPartIndices& parts)
        : kind_(kind), command_(command), parts_(parts)
    {
    }

    // Applies the rules of one object to its parameters in list order; answers the message of the
    // first that fails, or 0.
    Int16 CheckObject(const API_Element& element)
    {
        const Int32 libInd = element.object.libInd;
        if (libInd == parts_.rebar)
            ++counts_.rebars;
        else if (libInd == parts_.stirrup)
            ++counts_.stirrups;
        MemoOwner memo(element.header.guid, APIMemoMask_AddPars);
        for (const API_AddParType& record : Parameters::Records(memo.Memo().params)) {
            if (const Int16 message = CheckParameter(libInd, record))
                return message;
        }
        return 0;
    }

    // The rules on the whole selection, after its last object.
    Int16 CheckWhole() const
    {
        if (counts_.polygonalRebar)
            return MessageEntry::kNoPolygonalCrowningRebars;
        // Compares totals, not single objects: four rebars with three single-bar flags give 3
        // against 4 and fail. With no rebars and no flags the totals match, and the tests below
        // decide.
        if (counts_.singleBars != counts_.rebars)
            return MessageEntry::kOnlySingularRebars;
        if (kind_ == ComplexElementKind::Crowning)
            return counts_.rebars == 0 && counts_.stirrups == 0 ? MessageEntry::kNothingSelectedToCombine : 0;
        // Both halves must hold: four rebars and one stirrup pass, six rebars without a stirrup do
        // not.
        return counts_.rebars < kMinimumRebars || counts_.stirrups == 0 ? MessageEntry::kTooFewRebarsAndStirrups : 0;
    }

private:
    Int16 CheckParameter(Int32 libInd, const API_AddParType& record)
    {
        if (command_ == ComplexCommand::Create && libInd != parts_.rebar && libInd != parts_.stirrup &&
            libInd != parts_.concrete)
            return MessageEntry::kComplexMembersOnly;
        if (command_ == ComplexCommand::Edit && libInd == parts_.mesh)
            return MessageEntry::kNoMeshHighlight;
        if (Parameters::HasName(record, ParameterName::kBOnlyOneBar)) {
            if (Parameters::ReadNumber(record) > kTolerance)
                ++counts_.singleBars;
        } else if (Parameters::HasName(record, ParameterName::kIronType)) {
            // Only noted here and refused in CheckWhole, so a wrong position found on any object
            // is reported ahead of it.
            if (kind_ == ComplexElementKind::Crowning && libInd == parts_.rebar && IsPolygonal(record))
                counts_.polygonalRebar = true;
        } else if (Parameters::HasName(record, ParameterName::kIPosition)) {
            const std::optional<PositionRule> rule = PositionRuleOf(kind_, libInd, parts_);
            if (rule && std::fabs(Parameters::ReadNumber(record) - rule->required) > kPositionTolerance)
                return rule->message;
        }
        return 0;
    }

    // A rebar whose second type value is not 1.0 is bent along a polygon.
    static bool IsPolygonal(const API_AddParType& record)
    {
        const std::optional<Parameters::NumberArray> type = Parameters::ReadNumbers(record);
        // A value of 2.0 differs from 1.0 by more than the tolerance and counts as polygonal;
        // values that cannot be read count as not polygonal.
        return type && std::fabs(type->At(0, 1) - 1.0) > kTolerance;
    }

    ComplexElementKind kind_;
    ComplexCommand command_;
    const MemberPartIndices& parts_;
    SelectionCounts counts_;
};

// The object behind a selection entry when it counts: an object on a visible layer that can be read.
std::optional<API_Element> CountedObject(API_Neig entry)
{
    API_Elem_Head head;
    if (ACAPI_Goodies(GoodiesCode::NTOE, &entry, &head) != NoError || head.typeID != API_ObjectID)
        return std::nullopt;
    // Objects on hidden layers are skipped without a message, so they neither break a rule nor
    // count towards the minimum.
    if (!ACAPI_Element_Filter(head.guid, APIFilt_OnVisLayer))
        return std::nullopt;
    API_Element element{};
    element.header.typeID = API_ObjectID;
    element.header.guid = head.guid;
    if (ACAPI_Element_Get(&element) != NoError)
        return std::nullopt;
    return element;
}

}  // namespace

bool FindMemberParts(ComplexCommand command, MemberPartIndices& parts)
{
    // The chain stops at the first missing part, so at most one message appears. For a command
    // other than Edit the mesh index stays as it was; CheckParameter reads it only for Edit.
    return FindPart(LibraryPart::Rebar, parts.rebar) && FindPart(LibraryPart::Stirrup, parts.stirrup) &&
           FindPart(LibraryPart::Concrete, parts.concrete) &&
           (command != ComplexCommand::Edit || FindPart(LibraryPart::Mesh, parts.mesh));
}

bool CheckComplexSelection(ComplexElementKind kind, ComplexCommand command, const MemberPartIndices& parts)
{
    SelectionRead selection = ReadSelection();
    if (selection.error != NoError && selection.error != APIERR_NOSEL)
        return false;
    // An empty selection is not an error here: with no entries the counts stay at zero and
    // CheckWhole picks the message for the kind.
    if (selection.error == APIERR_NOSEL)
        selection.entries.clear();

    SelectionCheck check(kind, command, parts);
    for (const API_Neig& entry : selection.entries) {
        const std::optional<API_Element> element = CountedObject(entry);
        if (!element)
            continue;
        if (const Int16 message = check.CheckObject(*element)) {
            ReportMessage(message);
            return false;
        }
    }
    if (const Int16 message = check.CheckWhole()) {
        ReportMessage(message);
        return false;
    }
    return true;
}
