/*
 * Runs the ID dialog through one callback over a DefineIdDialogData that the caller owns. Opening
 * it loads the stored choices into both the data and the items, a change of the pop-up updates the
 * layer, and OK runs the checks. The new ID and the preferences are written only after the checks
 * have passed.
 */
#include "complex/DefineIdDialog.hpp"

#include "ACAPI.hpp"
#include "complex/AddOnPreferences.hpp"
#include "complex/CuttingListChoice.hpp"
#include "complex/DetailNaming.hpp"
#include "complex/ExistingDetailDrawing.hpp"
#include "frame/DialogText.hpp"
#include "frame/Layers.hpp"
#include "frame/MessageCatalogue.hpp"
#include "frame/Report.hpp"
#include "listing/ListingConventions.hpp"

namespace {

using namespace DefineIdItem;

// An ID must fit whole into an inline text parameter, a drawing's name and its reference ID.
constexpr UInt32 kLongestId = 255;

void Init(short dialogId, DefineIdDialogData& data)
{
    // Turns the item into a layer pop-up first, since a layer number is selected in it below.
    API_UCCallbackType layerPopUp;
    layerPopUp.type = APIUserControlType_Layer;
    layerPopUp.dialogID = dialogId;
    layerPopUp.itemID = kLayerPopUp;
    ACAPI_Interface(InterfaceCode::SUCC, &layerPopUp);
    DGSetItemVisible(dialogId, kIdInUse, false);

    const AddOnPreferences preferences = AddOnPreferences::Stored();
    data.withCuttingList = preferences.withCuttingList;
    data.layer = static_cast<Int16>(preferences.layer);
    // The remembered layer may not be usable in the project now open.
    if (!IsLayerUsable(data.layer))
        data.layer = 1;
    // The change message updates data.layer later, so both must start from the same value.
    DGSetItemValLong(dialogId, kLayerPopUp, data.layer);
    ShowCuttingListChoice(dialogId, kWithCuttingList, data.withCuttingList, data.kind);
}

// The checks of OK; answers 1 when the ID is taken, 0 when the dialog stays open.
short Accept(short dialogId, DefineIdDialogData& data)
{
    char text[kListingTextSize] = {};
    GetItemTextC(dialogId, kIdText, text, sizeof text);
    const std::string id(text);
    if (id.empty()) {
        ReportMessage(MessageEntry::kIdTooShort);
        return 0;
    }
    // Counts the characters of the converted text, not the bytes of the 8-bit one.
    if (GS::UniString(id.c_str(), CC_Default).GetLength() > kLongestId) {
        ReportMessage(MessageEntry::kIdTooLong);
        return 0;
    }
    // Clears the notice left by an earlier refused ID before checking again.
    DGSetItemVisible(dialogId, kIdInUse, false);
    // The collected IDs are searched first; the drawings are looked up only when the ID is not
    // among them.
    if (data.existingIds.Contains(id) || DetailDrawingExists(id, DetailDrawingName(id, data.kind))) {
        DGSetItemVisible(dialogId, kIdInUse, true);
        return 0;
    }
    data.id = id;
    data.withCuttingList = StoreCuttingListChoice(dialogId, kWithCuttingList, data.layer);
    return kOk;
}

}  // namespace

short DefineIdDialogCallback(short message, short dialogId, short item, DGUserData userData, DGMessageData)
{
    auto& data = *reinterpret_cast<DefineIdDialogData*>(userData);
    switch (message) {
    case DG_MSG_INIT:
        Init(dialogId, data);
        return 0;
    case DG_MSG_CHANGE:
        if (item == kLayerPopUp)
            data.layer = static_cast<Int16>(DGGetItemValLong(dialogId, kLayerPopUp));
        return 0;
    case DG_MSG_CLICK:
        // Cancel stores nothing, though data.layer may already have followed the pop-up.
        if (item == kCancel)
            return kCancel;
        return item == kOk ? Accept(dialogId, data) : 0;
    default:
        return 0;
    }
}
