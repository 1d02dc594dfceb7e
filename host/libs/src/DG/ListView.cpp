/*
 * Keeps the rows, sizes, drawing flag and images of list views in open dialogs as plain state,
 * without drawing anything. Each call looks its list view up afresh through ListViewOf; when there
 * is none, setters do nothing, counts and searches answer 0 and an insertion answers false. Rows
 * are numbered from 1, and RowOf turns such a number into a row for the calls that change or
 * delete an existing one.
 */
#include "DG/ListView.hpp"

#include <algorithm>

#include "DialogItems.hpp"

namespace {

// The list view state of an item of an open dialog, or null when there is no such list view.
Host::ListViewState* ListViewOf(short dialogId, short item)
{
    Host::DialogItemState* state = DG::FindOpenDialogItem(dialogId, item);
    return state != nullptr && state->type == "listview" ? &state->listView : nullptr;
}

// The row a row number names: DG_LIST_BOTTOM the last one; null when there is none.
Host::ListViewRow* RowOf(Host::ListViewState& listView, short listItem)
{
    // Must come first, as back() on an empty vector is undefined.
    if (listView.rows.empty())
        return nullptr;
    if (listItem == DG_LIST_BOTTOM)
        return &listView.rows.back();
    if (listItem < 1 || listItem > static_cast<short>(listView.rows.size()))
        return nullptr;
    return &listView.rows[static_cast<std::size_t>(listItem - 1)];
}

}  // namespace

void DGListViewDisableDraw(short dialogId, short item)
{
    if (Host::ListViewState* listView = ListViewOf(dialogId, item))
        listView->drawing = false;
}

void DGListViewEnableDraw(short dialogId, short item)
{
    if (Host::ListViewState* listView = ListViewOf(dialogId, item))
        listView->drawing = true;
}

bool DGListViewInsertItem(short dialogId, short item, short listItem)
{
    Host::ListViewState* listView = ListViewOf(dialogId, item);
    if (listView == nullptr)
        return false;
    auto& rows = listView->rows;
    if (listItem == DG_LIST_BOTTOM) {
        rows.emplace_back();
        return true;
    }
    // One past the last row is allowed and appends. With 3 rows, 1 to 4 are accepted: 2 puts the
    // new row between the first and second, 4 puts it at the end.
    if (listItem < 1 || listItem > static_cast<short>(rows.size()) + 1)
        return false;
    // Later rows move up by one number, and pointers obtained from RowOf before this no longer
    // hold.
    rows.insert(rows.begin() + (listItem - 1), Host::ListViewRow{});
    return true;
}

void DGListViewDeleteItem(short dialogId, short item, short listItem)
{
    Host::ListViewState* listView = ListViewOf(dialogId, item);
    if (listView == nullptr)
        return;
    auto& rows = listView->rows;
    // Tested before RowOf, which knows only the bottom marker and real row numbers. For a single
    // row, its distance from the start of the vector gives the position to erase.
    if (listItem == DG_ALL_ITEMS)
        rows.clear();
    else if (Host::ListViewRow* row = RowOf(*listView, listItem))
        rows.erase(rows.begin() + (row - rows.data()));
}

void DGListViewSetItemSize(short dialogId, short item, short width, short height)
{
    if (Host::ListViewState* listView = ListViewOf(dialogId, item)) {
        listView->rowWidth = width;
        listView->rowHeight = height;
    }
}

void DGListViewSetImageSize(short dialogId, short item, short width, short height)
{
    if (Host::ListViewState* listView = ListViewOf(dialogId, item)) {
        listView->imageWidth = width;
        listView->imageHeight = height;
    }
}

void DGListViewSetItemText(short dialogId, short item, short listItem, const GS::UniString& text)
{
    if (Host::ListViewState* listView = ListViewOf(dialogId, item)) {
        if (Host::ListViewRow* row = RowOf(*listView, listItem))
            row->text = text.Text();
    }
}

void DGListViewSetItemImage(short dialogId, short item, short listItem, short imageType, const DG::Image& image)
{
    Host::ListViewState* listView = ListViewOf(dialogId, item);
    // Only the icon image is kept; other image types are ignored.
    if (listView == nullptr || imageType != DG_LVIT_Icon)
        return;
    if (Host::ListViewRow* row = RowOf(*listView, listItem))
        row->image = image;
}

short DGListViewGetSelCount(short dialogId, short item)
{
    const Host::ListViewState* listView = ListViewOf(dialogId, item);
    if (listView == nullptr)
        return 0;
    return static_cast<short>(
        std::count_if(listView->rows.begin(), listView->rows.end(), [](const auto& row) { return row.selected; }));
}

short DGListViewGetSelected(short dialogId, short item, short listItem)
{
    const Host::ListViewState* listView = ListViewOf(dialogId, item);
    if (listView == nullptr)
        return 0;
    // The search includes listItem itself, so a caller walking the selection passes the last
    // answer plus one. With rows 2 and 5 selected, starting at 0 gives 2, at 3 gives 5 and at 6
    // gives 0.
    for (short row = std::max<short>(listItem, 1); row <= static_cast<short>(listView->rows.size()); ++row) {
        if (listView->rows[static_cast<std::size_t>(row - 1)].selected)
            return row;
    }
    return 0;
}
