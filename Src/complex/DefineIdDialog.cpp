#include "complex/DefineIdDialog.hpp"

#include <algorithm>

#include "ACAPI.hpp"
#include "CH/CharConversion.hpp"
#include "complex/AddOnPreferences.hpp"
#include "complex/CuttingListChoice.hpp"
#include "complex/DetailNaming.hpp"
#include "frame/DialogText.hpp"
#include "frame/Layers.hpp"
#include "frame/MessageCatalogue.hpp"
#include "frame/Report.hpp"
#include "listing/ListingConventions.hpp"

namespace {

using namespace DefineIdItem;

// An ID must fit whole into an inline text parameter, a drawing's name and its reference ID.
constexpr UInt32 kLongestId = 255;

std::string EightBit(const char16_t* text)
{
    const auto units = static_cast<Int32>(std::char_traits<char16_t>::length(text));
    std::string buffer(kListingTextSize, '\0');
    CHUnicode2ANSI(text, units, buffer.data(), static_cast<Int32>(buffer.size()), CC_Default);
    buffer.resize(std::char_traits<char>::length(buffer.c_str()));
    return buffer;
}

// Whether a detail drawing of the project has the name or the ID as its reference ID. With no list
// of drawings from the host, none is compared.
bool DetailDrawingExists(const std::string& id, const std::string& name)
{
    GS::Array<API_DatabaseUnId> drawings;
    if (ACAPI_Database(DatabaseCode::GDDI, &drawings) != NoError)
        return false;
    return std::any_of(drawings.begin(), drawings.end(), [&](const API_DatabaseUnId& drawing) {
        API_DatabaseInfo info{};
        info.databaseUnId = drawing.elemSetId;
        if (ACAPI_Database(DatabaseCode::GDBI, &info) != NoError)
            return false;
        return EightBit(info.name) == name || EightBit(info.ref) == id;
    });
}

void Init(short dialogId, DefineIdDialogData& data)
{
    API_UCCallbackType layerPopUp;
    layerPopUp.type = APIUserControlType_Layer;
    layerPopUp.dialogID = dialogId;
    layerPopUp.itemID = kLayerPopUp;
    ACAPI_Interface(InterfaceCode::SUCC, &layerPopUp);
    DGSetItemVisible(dialogId, kIdInUse, false);

    const AddOnPreferences preferences = AddOnPreferences::Stored();
    data.withCuttingList = preferences.withCuttingList;
    data.layer = static_cast<Int16>(preferences.layer);
    if (!IsLayerUsable(data.layer))
        data.layer = 1;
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
    if (GS::UniString(id.c_str(), CC_Default).GetLength() > kLongestId) {
        ReportMessage(MessageEntry::kIdTooLong);
        return 0;
    }
    DGSetItemVisible(dialogId, kIdInUse, false);
    if (std::find(data.existingIds.begin(), data.existingIds.end(), id) != data.existingIds.end() ||
        DetailDrawingExists(id, DetailDrawingName(id, data.kind))) {
        DGSetItemVisible(dialogId, kIdInUse, true);
        return 0;
    }
    data.existingIds.push_back(id);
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
        if (item == kCancel)
            return kCancel;
        return item == kOk ? Accept(dialogId, data) : 0;
    default:
        return 0;
    }
}
