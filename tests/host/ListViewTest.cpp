/*
 * Runs a modal dialog with a list view against the host's simulated user. A test queues the user's
 * steps and opens the dialog; the callback fills the list and reacts to the steps until it returns
 * a value other than 0, which closes the dialog. The tests then look at that value, at the
 * recorded state of the dialog and at the journal.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ACAPI.hpp"
#include "DG/Dialogs.hpp"
#include "DG/ListView.hpp"
#include "GX/Image.hpp"
#include "Host/DialogRecord.hpp"
#include "HostApp/Application.hpp"
#include "LinkedAddOn.hpp"
#include "TempFolder.hpp"

namespace {

constexpr short kPicker = 32512;
constexpr short kOk = 1;
constexpr short kCancel = 2;
constexpr short kList = 4;

Host::RgbPicture WhitePicture(Int32 width, Int32 height)
{
    // Three bytes per pixel, all 255, make white. The width is cast first so that the product is
    // computed as std::size_t.
    return {width, height, std::vector<UInt8>(static_cast<std::size_t>(width) * height * 3, 255)};
}

// Fills the list with three rows, the first with a picture; OK is enabled while a row is
// selected and closes the dialog with 10 plus the first selected row.
struct PickerFill {
    DG::Image picture;

    static short Callback(short message, short dialogId, short item, DGUserData userData, DGMessageData)
    {
        // The callback is a plain function without an object, so the picture reaches it through
        // the user data. The PickerFill must therefore outlive the dialog.
        const auto& fill = *reinterpret_cast<const PickerFill*>(userData);
        switch (message) {
        case DG_MSG_INIT:
            DGListViewDisableDraw(dialogId, kList);
            DGListViewInsertItem(dialogId, kList, DG_LIST_BOTTOM);
            // Removes the row just inserted, so the rows that follow start again at 1.
            DGListViewDeleteItem(dialogId, kList, DG_ALL_ITEMS);
            DGListViewSetItemSize(dialogId, kList, 235, 255);
            DGListViewSetImageSize(dialogId, kList, 225, 225);
            for (const char16_t* text : {u"B1 [2 pcs]", u"B3 [1 pcs]"}) {
                DGListViewInsertItem(dialogId, kList, DG_LIST_BOTTOM);
                DGListViewSetItemText(dialogId, kList, DG_LIST_BOTTOM, text);
            }
            DGListViewSetItemImage(dialogId, kList, 1, DG_LVIT_Icon, fill.picture);
            // B1 and B3 are rows 1 and 2 by now. Inserting at 2 moves B3 down to row 3 and puts B2
            // between them.
            DGListViewInsertItem(dialogId, kList, 2);
            DGListViewSetItemText(dialogId, kList, 2, u"B2 [1 pcs]");
            DGListViewEnableDraw(dialogId, kList);
            DGRedrawItem(dialogId, kList);
            DGDisableItem(dialogId, kOk);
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
            // With row 2 selected OK returns 12. Another item returns its own number, so Cancel
            // closes the dialog with 2.
            return item == kOk ? static_cast<short>(10 + DGListViewGetSelected(dialogId, kList, 1)) : item;
        default:
            return 0;
        }
    }
};

class ListView : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host_.Load(std::make_unique<Tests::LinkedAddOn>()));
        const auto file = folder_.Path() / "row.jpg";
        ASSERT_TRUE(Host::WriteJpeg(file, WhitePicture(40, 30)));
        fill_.picture = DG::Image(GX::Image(IO::Location(file)).ToDGPicture());
    }

    short Run(std::vector<Host::DialogStep> steps)
    {
        // The answer has to be queued before the call, because DGModalDialog returns only once the
        // dialog is closed.
        Host::Runtime::Get().user.Queue(Host::DialogAnswer{kPicker, std::move(steps)});
        return DGModalDialog(ACAPI_GetOwnResModule(), kPicker, PickerFill::Callback,
                             reinterpret_cast<DGUserData>(&fill_));
    }

    static Host::DialogStep Click(Int16 item) { return {Host::DialogStep::Action::Click, item, {}, 0}; }
    // Row 0 empties the selection, since rows count from 1.
    static Host::DialogStep SelectRow(Int32 row) { return {Host::DialogStep::Action::SetValue, kList, {}, row}; }

    // Members are destroyed in reverse order, so the picture in fill_ goes before the host and the
    // folder.
    Tests::TempFolder folder_;
    Host::Application host_;
    PickerFill fill_;
};

TEST_F(ListView, TheRowsAreShownWithTheirTextsAndPictureSizes)
{
    Run({Click(kCancel)});
    const auto dialogs = Host::ShownDialogs();
    ASSERT_EQ(dialogs.size(), 1u);
    // Items are numbered from 1 but stored from 0, hence the - 1; the rows below are stored the
    // same way.
    const Host::DialogItemState& list = dialogs[0].items[kList - 1];
    ASSERT_EQ(list.listView.rows.size(), 3u);
    EXPECT_EQ(list.listView.rows[1].text, u"B2 [1 pcs]");
    EXPECT_TRUE(list.listView.drawing);
    EXPECT_EQ(list.redraws, 1);
    EXPECT_EQ(Host::Runtime::Get().journal.TextsOf("list view"),
              (std::vector<std::string>{"32512 item 4: 3 rows of 235 x 255, pictures 225 x 225",
                                        "32512 item 4 row 1: \"B1 [2 pcs]\", picture 40 x 30",
                                        "32512 item 4 row 2: \"B2 [1 pcs]\", no picture",
                                        "32512 item 4 row 3: \"B3 [1 pcs]\", no picture"}));
}

TEST_F(ListView, OkWaitsForASelectedRowAndTheDialogReadsWhichOne)
{
    // The first click meets OK as disabled at the start. Row 3 enables it and row 0 disables it
    // again, so the second click does nothing either. Row 2 and the last click give 10 + 2.
    EXPECT_EQ(Run({Click(kOk), SelectRow(3), SelectRow(0), Click(kOk), SelectRow(2), Click(kOk)}), 12)
        << "a click on the disabled OK, and one after the selection was emptied, do nothing";
    EXPECT_EQ(Host::ShownDialogs().back().items[kList - 1].listView.rows[1].selected, true);
}

}  // namespace
