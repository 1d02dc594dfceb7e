#include "complex/ComplexListUpdate.hpp"

#include "ACAPI.hpp"
#include "complex/ComplexElementBlocks.hpp"
#include "complex/NewObject.hpp"
#include "frame/Layers.hpp"
#include "frame/MessageCatalogue.hpp"
#include "frame/Report.hpp"
#include "listing/CuttingListStage.hpp"

namespace {

// The list to write: the existing one as it stands, or a new one at the user's click. Answers false
// when there is none; the message of what failed is shown then.
bool PrepareList(const API_Guid& listGuid, Int16 layer, bool& cancelled, NewObject& list)
{
    if (listGuid != APINULLGuid) {
        list.element.header.typeID = API_ObjectID;
        list.element.header.guid = listGuid;
        return ACAPI_Element_Get(&list.element) == NoError && list.memo.Fetch(listGuid, APIMemoMask_All) == NoError;
    }
    API_Coord position;
    if (!AskCuttingListPosition(position)) {
        cancelled = true;
        return false;
    }
    if (const Int16 message = PrepareNewObject(LibraryPart::List, layer, position, list)) {
        ReportMessage(message);
        return false;
    }
    return true;
}

// Creates the new list or changes the existing one, on its layer unlocked for the change (an existing
// list on its own layer, a new one on the given layer), and runs its script on the data.
bool WriteList(NewObject& list, bool isNew, bool& lockLost)
{
    const LayerUnlockGuard unlocked(list.element.header.layer, lockLost);
    if (isNew) {
        if (ACAPI_Element_Create(&list.element, &list.memo.Memo()) != NoError)
            return false;
    } else {
        const API_Element noFields{};
        if (ACAPI_Element_ChangeParameters(&list.element.header, 1, &list.element, &list.memo.Memo(), &noFields) !=
            NoError)
            return false;
    }
    return RunListScript(list.element, list.memo);
}

}  // namespace

bool UpdateComplexCuttingList(const std::string& id, ComplexElementKind kind, const IronGroups& groups,
                              const API_Guid& listGuid, Int16 layer)
{
    const LibraryPartId& listPart = LibraryPartIdOf(LibraryPart::List);
    Int32 listIndex = 0;
    if (SearchLibraryPart(listPart, listIndex) != NoError) {
        ReportMessage(listPart.missingMessage);
        return false;
    }
    bool cancelled = false;
    NewObject list;
    if (!PrepareList(listGuid, layer, cancelled, list))
        return cancelled;
    if (WriteComplexListBlock(list.memo.Memo().params, id, kind, groups) != NoError)
        return false;

    bool lockLost = false;
    const bool written = WriteList(list, listGuid == APINULLGuid, lockLost);
    if (lockLost)
        ReportMessage(MessageEntry::kLockLost);
    return written;
}
