/*
 * Fills the list with one row per entry and turns the user's pick into an order of the entries.
 * Rows are appended in entry order, so row n stands for entry n - 1, and Accept relies on this.
 * The callback routes the messages: the first fills the dialog, a selection change switches OK,
 * and a click on OK or Cancel ends it.
 */
#include "complex/EditObjectDialog.hpp"

#include <cstdio>
#include <utility>

#include "ACAPI.hpp"
#include "DG/ListView.hpp"
#include "GX/Image.hpp"
#include "complex/AddOnPreferences.hpp"
#include "complex/CuttingListChoice.hpp"
#include "frame/MessageCatalogue.hpp"
#include "frame/ProgressWindow.hpp"
#include "frame/ResString.hpp"
#include "frame/ResourceIds.hpp"
#include "listing/ListingConventions.hpp"

namespace {

using namespace EditObjectItem;

constexpr short kRowWidth = 235;
constexpr short kRowHeight = 255;
constexpr short kPictureSize = 225;

// "<ID> [<count> pcs]"
std::string RowText(const CompDialInfo& entry)
{
    char text[kListingTextSize] = {};
    // An entry "B12" with three instances reads "B12 [3 pcs]"; a longer text is cut to fit the
    // buffer with its closing zero.
    std::snprintf(text, sizeof text, "%s [%d %s]", entry.name.c_str(), static_cast<int>(entry.instances.size()),
                  GetResString(ResId::kMessages, MessageEntry::kPieces));
    return text;
}

// The entry's picture; none when it has no file or the file holds no picture.
DG::Image PictureOf(const CompDialInfo& entry)
{
    if (entry.imagePath.empty())
        return {};
    const IO::Location file(GS::UniString(entry.imagePath.c_str(), CC_Default).ToUtf8());
    return DG::Image(GX::Image(file).ToDGPicture());
}

void FillRows(short dialogId, const std::vector<CompDialInfo>& entries)
{
    const GS::UniString title(u"Filling list view...");
    ProgressWindow progress(title, 1);
    progress.BeginPhase(title, static_cast<Int32>(entries.size()), false);
    for (const CompDialInfo& entry : entries) {
        // The row must exist before its text and picture are set; DG_LIST_BOTTOM then means the
        // row just added.
        DGListViewInsertItem(dialogId, kList, DG_LIST_BOTTOM);
        DGListViewSetItemText(dialogId, kList, DG_LIST_BOTTOM, GS::UniString(RowText(entry).c_str(), CC_Default));
        DGListViewSetItemImage(dialogId, kList, DG_LIST_BOTTOM, DG_LVIT_Icon, PictureOf(entry));
        // Cancelling keeps the rows added so far, and they still match the first entries.
        if (progress.StepAndCheckCancel())
            return;
    }
}

void Init(short dialogId, EditObjectDialogData& data)
{
    // Drawing is off while the rows go in, and Init turns it on again even after a cancelled fill.
    DGListViewDisableDraw(dialogId, kList);
    DGListViewDeleteItem(dialogId, kList, DG_ALL_ITEMS);
    DGListViewSetItemSize(dialogId, kList, kRowWidth, kRowHeight);
    DGListViewSetImageSize(dialogId, kList, kPictureSize, kPictureSize);
    FillRows(dialogId, data.entries);
    DGListViewEnableDraw(dialogId, kList);
    DGRedrawItem(dialogId, kList);

    data.withCuttingList = AddOnPreferences::Stored().withCuttingList;
    ShowCuttingListChoice(dialogId, kWithCuttingList, data.withCuttingList, data.kind);
    // No row has been picked yet, so OK waits for the first selection.
    DGDisableItem(dialogId, kOk);
}

// Puts the chosen row's entry first and stores the cutting-list choice with the stored layer.
short Accept(short dialogId, EditObjectDialogData& data)
{
    const short chosen = DGListViewGetSelected(dialogId, kList, 1);
    // Row numbers start at 1. Without a valid row the answer is 0, which leaves the dialog open
    // and the entries untouched.
    if (chosen < 1 || chosen > static_cast<short>(data.entries.size()))
        return 0;
    // Choosing row 3 swaps entries 0 and 2, after which the rows no longer match the entries.
    std::swap(data.entries.front(), data.entries[static_cast<std::size_t>(chosen - 1)]);
    data.withCuttingList = StoreCuttingListChoice(dialogId, kWithCuttingList, AddOnPreferences::Stored().layer);
    return kOk;
}

}  // namespace

short EditObjectDialogCallback(short message, short dialogId, short item, DGUserData userData, DGMessageData)
{
    auto& data = *reinterpret_cast<EditObjectDialogData*>(userData);
    switch (message) {
    case DG_MSG_INIT:
        Init(dialogId, data);
        return 0;
    case DG_MSG_CHANGE:
        if (item == kList) {
            if (DGListViewGetSelCount(dialogId, kList) > 0)
                DGEnableItem(dialogId, kOk);
            else
                DGDisableItem(dialogId, kOk);
        }
        return 0;
    case DG_MSG_CLICK:
        if (item == kCancel)
            return kCancel;
        return item == kOk ? Accept(dialogId, data) : 0;
    default:
        return 0;
    }
}
