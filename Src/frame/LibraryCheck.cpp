/*
 * Decides whether a command may start, in two stages. The library search first fills an array of
 * indexes, and each selected element is then matched against that array by its library index. For
 * a match the parameter script runs and the version bracket is read from the object's parameters.
 * The first failure ends the check with its error code, so later elements are not examined.
 */
#include "frame/LibraryCheck.hpp"

#include <algorithm>
#include <cstdio>

#include "ACAPI.hpp"
#include "frame/AddOnVersion.hpp"
#include "frame/LibraryPartIds.hpp"
#include "frame/MemoOwner.hpp"
#include "frame/MessageCatalogue.hpp"
#include "frame/ObjectRecompute.hpp"
#include "frame/ParameterNames.hpp"
#include "frame/Parameters.hpp"
#include "frame/ProgressWindow.hpp"
#include "frame/Report.hpp"
#include "frame/ResString.hpp"
#include "frame/ResourceIds.hpp"
#include "frame/SelectionReader.hpp"

namespace {

constexpr std::size_t kQuickSelection = 200;  // up to this many elements the phase shows no percentage
// A missing or unreadable bound falls back to a value that shuts the bracket: 9999 <= 206 is
// false, and so is 206 <= -1.
constexpr Int32 kMissingMinimum = 9999;
constexpr Int32 kMissingMaximum = -1;

using LibraryIndexes = std::array<Int32, kLibraryPartCount>;

GS::UniString OtherText(Int16 entry) { return GS::UniString(GetResString(ResId::kOtherTexts, entry), CC_Default); }

// Searches the nine parts in order; at the first one missing, says which and stops.
GSErrCode FindLibraryParts(LibraryIndexes& indexes)
{
    for (std::size_t i = 0; i < kLibraryPartCount; ++i) {
        const LibraryPartId& id = LibraryPartIds()[i];
        if (SearchLibraryPart(id, indexes[i]) != NoError) {
            ReportMessage(id.missingMessage);
            // The host's own code is replaced by the general error, so a missing part gives the
            // same answer whatever the search returned.
            return APIERR_GENERAL;
        }
    }
    return NoError;
}

// Both ends are included: a bracket of 200 to 206 accepts 206. A bracket left at its defaults
// accepts no version.
struct VersionBracket {
    Int32 minimum = kMissingMinimum;
    Int32 maximum = kMissingMaximum;

    bool Accepts(Int32 version) const { return minimum <= version && version <= maximum; }
};

VersionBracket ReadVersionBracket(const API_Guid& object)
{
    MemoOwner memo(object, APIMemoMask_All);
    VersionBracket bracket;
    for (const API_AddParType& record : Parameters::Records(memo.Memo().params)) {
        if (Parameters::HasName(record, ParameterName::kMinApiVersion))
            bracket.minimum = Parameters::ToVersion(Parameters::ReadNumber(record)).value_or(kMissingMinimum);
        else if (Parameters::HasName(record, ParameterName::kMaxApiVersion))
            bracket.maximum = Parameters::ToVersion(Parameters::ReadNumber(record)).value_or(kMissingMaximum);
    }
    return bracket;
}

// An object of one of the nine parts must accept this add-on's version once its parameter script
// has run; every other element passes.
GSErrCode CheckSelectedElement(const API_Elem_Head& head, const LibraryIndexes& indexes)
{
    if (head.typeID != API_ObjectID)
        return NoError;
    API_Element element{};
    element.header.guid = head.guid;
    if (ACAPI_Element_Get(&element) != NoError ||
        std::find(indexes.begin(), indexes.end(), element.object.libInd) == indexes.end())
        return NoError;

    // The script runs before the bracket is read because it may change the parameters. Its error
    // is held back until the version has been judged, so an object that fails both ways is
    // reported as a mismatch.
    const GSErrCode scriptError = RunParameterScript(head);
    if (!ReadVersionBracket(head.guid).Accepts(kAddOnVersion)) {
        ReportMessage(MessageEntry::kVersionMismatch);
        return APIERR_GENERAL;
    }
    if (scriptError != NoError) {
        // The prefix takes 7 characters and a 32-bit number at most 11, so 64 bytes hold the text
        // with its terminating zero.
        char text[64];
        std::snprintf(text, sizeof text, "Error: %d", scriptError);
        ReportText(text);
    }
    return scriptError;
}

}  // namespace

GSErrCode CheckLibraryParts(bool, bool)
{
    LibraryIndexes indexes{};
    if (const GSErrCode error = FindLibraryParts(indexes))
        return error;

    const SelectionRead selection = ReadSelection();
    // An absent selection is no failure: commands that need no selected elements must still be
    // able to run.
    if (selection.error == APIERR_NOSEL)
        return NoError;
    if (selection.error != NoError)
        return selection.error;
    if (selection.entries.empty())
        return NoError;

    // 200 elements still count as a short run; 201 switch the phase to the longer notice and the
    // percentage.
    const bool longRun = selection.entries.size() > kQuickSelection;
    ProgressWindow progress(OtherText(OtherTextEntry::kPreprocessing), 1);
    progress.BeginPhase(OtherText(longRun ? OtherTextEntry::kThisCouldTakeAFewMinutes : OtherTextEntry::kPreprocessing),
                        static_cast<Int32>(selection.entries.size()), longRun);
    for (API_Neig entry : selection.entries) {
        if (progress.StepAndCheckCancel())
            return APIERR_GENERAL;
        API_Elem_Head head;
        if (ACAPI_Goodies(GoodiesCode::NTOE, &entry, &head) != NoError)
            continue;  // an entry that is no element cannot fail the check; the next one is examined
        if (const GSErrCode error = CheckSelectedElement(head, indexes))
            return error;
    }
    return NoError;
}
