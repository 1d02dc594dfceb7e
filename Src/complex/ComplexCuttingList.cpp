/*
 * Places a complex element's cutting list and writes it to the host. PrepareListAtClick fills a
 * NewObject from the user's click, the caller then sets its parameters, and one of the two write
 * functions hands it over. Both write functions go through WriteOnUnlockedLayer and differ only in
 * whether the write runs directly or inside an undo step.
 */
#include "complex/ComplexCuttingList.hpp"

#include "ACAPI.hpp"
#include "frame/FeedbackGlyphs.hpp"
#include "frame/Layers.hpp"
#include "frame/MessageCatalogue.hpp"
#include "frame/ObjectRecompute.hpp"
#include "frame/Report.hpp"
#include "frame/ResString.hpp"
#include "frame/ResourceIds.hpp"
#include "frame/UndoableStep.hpp"
#include "listing/CuttingListStage.hpp"

namespace {

bool AskCuttingListPosition(API_Coord& position)
{
    bool rebuild = true;
    ACAPI_Automate(AutomateCode::RBLD, &rebuild);
    API_GetPointType point;
    point.prompt = GS::UniString(GetResString(ResId::kMessages, MessageEntry::kClickToPlaceList), CC_Default);
    point.feedback = DrawListFeedback;
    if (ACAPI_Interface(InterfaceCode::IPOI, &point) != NoError)
        return false;
    position = {point.pos.x, point.pos.y};
    return true;
}

bool CreateOrChange(NewObject& list, bool isNew)
{
    if (isNew)
        return ACAPI_Element_Create(&list.element, &list.memo.Memo()) == NoError;
    // An existing list keeps its place and settings; only its parameters go back.
    return HandBackParametersOnly(list.element, list.memo.Memo());
}

// Writes the list through run, which runs the write it is given; the lost lock is said once run is
// done.
template <class Run>
bool WriteOnUnlockedLayer(NewObject& list, bool isNew, const Run& run)
{
    bool lockLost = false;
    bool written = false;
    // The guard lives inside this lambda, so it has ended, and lockLost is settled, before the
    // flag is read below.
    run([&] {
        const LayerUnlockGuard unlocked(list.element.header.layer, lockLost);
        // The script runs only once the host has taken the element.
        written = CreateOrChange(list, isNew) && RunListScript(list.element, list.memo);
    });
    if (lockLost)
        ReportMessage(MessageEntry::kLockLost);
    return written;
}

}  // namespace

ListClick PrepareListAtClick(Int16 layer, NewObject& list)
{
    API_Coord position;
    if (!AskCuttingListPosition(position))
        return ListClick::Cancelled;
    // Any number other than 0 is the message that explains the failure.
    if (const Int16 message = PrepareNewObject(LibraryPart::List, layer, position, list)) {
        ReportMessage(message);
        return ListClick::Failed;
    }
    return ListClick::Prepared;
}

bool WriteComplexList(NewObject& list, bool isNew)
{
    return WriteOnUnlockedLayer(list, isNew, [](const auto& write) { write(); });
}

void CreateComplexListAsStep(NewObject& list, const GS::UniString& undoName)
{
    WriteOnUnlockedLayer(list, true, [&undoName](const auto& write) {
        // Unlocking, creation, script and relocking all happen within write, so the undo step
        // encloses them together.
        RunUndoableStep(undoName, [&write] {
            write();
            return NoError;
        });
    });
}
