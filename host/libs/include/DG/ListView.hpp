#pragma once
// The list view items of modal dialogs, addressed by dialog id and item number. Rows count from 1.

#include "DG/Image.hpp"
#include "GS/UniString.hpp"

inline constexpr short DG_LIST_BOTTOM = -1;  // insert after the last row; or: the last row
inline constexpr short DG_ALL_ITEMS = 0;     // delete every row
inline constexpr short DG_LVIT_Icon = 1;     // the image kind of a row's picture

void DGListViewDisableDraw(short dialogId, short item);
void DGListViewEnableDraw(short dialogId, short item);
// Inserts an empty row before this one, or after the last one at DG_LIST_BOTTOM.
bool DGListViewInsertItem(short dialogId, short item, short listItem);
// Deletes a row, or every row with DG_ALL_ITEMS.
void DGListViewDeleteItem(short dialogId, short item, short listItem);
void DGListViewSetItemSize(short dialogId, short item, short width, short height);
void DGListViewSetImageSize(short dialogId, short item, short width, short height);
void DGListViewSetItemText(short dialogId, short item, short listItem, const GS::UniString& text);
void DGListViewSetItemImage(short dialogId, short item, short listItem, short imageType, const DG::Image& image);
short DGListViewGetSelCount(short dialogId, short item);
// The first selected row from this one on, or 0 when none is.
short DGListViewGetSelected(short dialogId, short item, short listItem);
