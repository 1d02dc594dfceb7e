// The palette's layouts: its rows on a grid that fits the client area, wide (the label right of the
// icon), tall (the label below the icon) or as a grid of icons alone.

#include <algorithm>

#include "paletta/VasalasPaletta.hpp"

namespace {

constexpr Int32 kGap = 2;
constexpr Int32 kMaxOffset = 6;

// The size of a row's items in a layout, and the largest cell the layout gives them.
struct LayoutShape {
    Int32 itemWidth;
    Int32 itemHeight;
    Int32 maxCellWidth;
    Int32 maxCellHeight;
};

constexpr LayoutShape kWide{85, 30, 137, 42};
constexpr LayoutShape kTall{52, 47, 64, 59};
constexpr LayoutShape kIcons{30, 30, 42, 42};

// Where the parts of a row go within its cell.
constexpr Int32 kTallControlIndent = 11;
constexpr Int32 kCenterLabelY = 31;
constexpr Int32 kRightLabelX = 33;
constexpr Int32 kRightLabelY = 8;
constexpr Int32 kRightLabelShrink = 31;

// Centres an item in its cell, but never more than a few units in; a cell smaller than the item gives
// a negative or zero offset.
Int32 Offset(Int32 cellSize, Int32 itemSize) { return std::min((cellSize - itemSize) / 2, kMaxOffset); }

// The size of each of `count` cells that share a length with gaps between them.
Int32 CellSize(Int32 length, Int32 count) { return (length - kGap * count + kGap) / count; }

Int32 CeilDiv(Int32 a, Int32 b) { return (a + b - 1) / b; }

short Coord(Int32 value) { return static_cast<short>(value); }

}  // namespace

void VasalasPaletta::LayOutRows()
{
    if (!rows_.front().Control().IsVisible())
        ShowItems();
    if (!LayoutWide() && !LayoutTall())
        LayoutIconGrid();
    RedrawItems();
}

PaletteGrid VasalasPaletta::ComputeGrid(Int32 itemWidth, Int32 itemHeight) const
{
    const Int32 n = static_cast<Int32>(rows_.size());
    const Int32 width = GetClientWidth();
    const Int32 height = GetClientHeight();
    const double across = static_cast<double>(width) / (itemWidth + kGap);
    const double down = static_cast<double>(height) / (itemHeight + kGap);
    const Int32 wholeAcross = static_cast<Int32>(across);
    const Int32 wholeDown = static_cast<Int32>(down);

    PaletteGrid grid;
    for (Int32 i = 1; i < n; ++i) {
        if (across > i && i * wholeDown >= n) {
            grid.columns = i;
            grid.rows = CeilDiv(n, i);
            break;
        }
        if (down > i && i * wholeAcross >= n) {
            grid.rows = i;
            grid.columns = CeilDiv(n, i);
            break;
        }
        if (i == n / 2) {
            grid.columns = wholeAcross;
            grid.rows = wholeDown;
            break;
        }
    }

    grid.allRowsFit = wholeAcross * wholeDown >= n && grid.columns > 0 && grid.rows > 0;
    if (grid.allRowsFit) {
        grid.cellWidth = CellSize(width, grid.columns);
        grid.cellHeight = CellSize(height, grid.rows);
    } else if (grid.columns >= grid.rows) {
        grid.cellWidth = itemWidth;
        grid.cellHeight = grid.rows < 1 ? itemHeight : CellSize(height, grid.rows);
    } else {
        grid.cellWidth = grid.columns < 1 ? itemWidth : CellSize(width, grid.columns);
        grid.cellHeight = itemHeight;
    }
    return grid;
}

bool VasalasPaletta::LayoutWide()
{
    const PaletteGrid grid = ComputeGrid(kWide.itemWidth, kWide.itemHeight);
    if (!grid.allRowsFit)
        return false;
    ShowLeftLabels();
    HideCenterLabels();
    PlaceButtons(grid.columns, grid.rows, std::min(grid.cellWidth, kWide.maxCellWidth),
                 std::min(grid.cellHeight, kWide.maxCellHeight), LabelPlacement::Right, 0,
                 Offset(grid.cellHeight, kWide.itemHeight));
    return true;
}

bool VasalasPaletta::LayoutTall()
{
    const PaletteGrid grid = ComputeGrid(kTall.itemWidth, kTall.itemHeight);
    if (!grid.allRowsFit)
        return false;
    ShowCenterLabels();
    HideLeftLabels();
    PlaceButtons(grid.columns, grid.rows, std::min(grid.cellWidth, kTall.maxCellWidth),
                 std::min(grid.cellHeight, kTall.maxCellHeight), LabelPlacement::Below,
                 Offset(grid.cellWidth, kTall.itemWidth), Offset(grid.cellHeight, kTall.itemHeight));
    return true;
}

void VasalasPaletta::LayoutIconGrid()
{
    const PaletteGrid grid = ComputeGrid(kIcons.itemWidth, kIcons.itemHeight);
    HideLeftLabels();
    HideCenterLabels();
    Int32 cellWidth = std::min(grid.cellWidth, kIcons.maxCellWidth);
    Int32 xOffset = Offset(grid.cellWidth, kIcons.itemWidth);
    LabelPlacement labels = LabelPlacement::None;
    // A single column wider than an icon cell has room for the labels beside the icons.
    if (grid.columns == 1 && grid.rows >= static_cast<Int32>(rows_.size()) && GetClientWidth() > kIcons.maxCellWidth) {
        xOffset = 0;
        labels = LabelPlacement::Right;
        ShowLeftLabels();
        cellWidth = GetClientWidth();
    }
    PlaceButtons(grid.columns, grid.rows, cellWidth, std::min(grid.cellHeight, kIcons.maxCellHeight), labels, xOffset,
                 Offset(grid.cellHeight, kIcons.itemHeight));
}

void VasalasPaletta::PlaceButtons(Int32 columns, Int32 rows, Int32 cellWidth, Int32 cellHeight, LabelPlacement labels,
                                  Int32 xOffset, Int32 yOffset)
{
    // Fewer columns than rows fill column by column, the others line by line; the x offset applies only
    // to the first, the y offset only to the second.
    if (columns < rows) {
        for (Int32 c = 0; c < columns; ++c) {
            for (Int32 r = 0; r < rows; ++r)
                PlaceButton(c * rows + r, c * (cellWidth + kGap) + xOffset, r * (cellHeight + kGap), labels, cellWidth);
        }
    } else {
        for (Int32 r = 0; r < rows; ++r) {
            for (Int32 c = 0; c < columns; ++c)
                PlaceButton(r * columns + c, c * (cellWidth + kGap), r * (cellHeight + kGap) + yOffset, labels,
                            cellWidth);
        }
    }
    const Int32 lastPlaced = std::max(columns * rows - 1, 0);
    for (Int32 row = lastPlaced + 1; row < static_cast<Int32>(rows_.size()); ++row)
        HideRow(row);
}

void VasalasPaletta::PlaceButton(Int32 row, Int32 x, Int32 y, LabelPlacement labels, Int32 cellWidth)
{
    if (row >= static_cast<Int32>(rows_.size()))
        return;
    const PaletteRow& placed = rows_[row];
    DG::Item& control = placed.Control();
    control.Show();
    if (labels == LabelPlacement::Below) {
        control.SetPosition({Coord(x + kTallControlIndent), Coord(y)});
        placed.centerLabel->SetPosition({Coord(x), Coord(y + kCenterLabelY)});
        return;
    }
    control.SetPosition({Coord(x), Coord(y)});
    if (labels == LabelPlacement::Right) {
        placed.leftLabel->SetPosition({Coord(x + kRightLabelX), Coord(y + kRightLabelY)});
        placed.leftLabel->SetWidth(Coord(cellWidth - kRightLabelShrink));
    }
}

void VasalasPaletta::HideRow(Int32 row)
{
    rows_[row].Control().Hide();
    rows_[row].leftLabel->Hide();
    rows_[row].centerLabel->Hide();
}

void VasalasPaletta::ShowLeftLabels()
{
    for (const PaletteRow& row : rows_)
        row.leftLabel->Show();
}

void VasalasPaletta::HideLeftLabels()
{
    for (const PaletteRow& row : rows_)
        row.leftLabel->Hide();
}

void VasalasPaletta::ShowCenterLabels()
{
    for (const PaletteRow& row : rows_)
        row.centerLabel->Show();
}

void VasalasPaletta::HideCenterLabels()
{
    for (const PaletteRow& row : rows_)
        row.centerLabel->Hide();
}
