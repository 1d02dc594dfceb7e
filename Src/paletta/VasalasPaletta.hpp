#pragma once
// The reinforcement palette: seven rows, each a control with its label, through which the user starts
// the add-on's commands. It lays its rows out to fit its client area and enables them by the selection.

#include <vector>

#include "DG/Button.hpp"
#include "DG/Palette.hpp"
#include "DG/PushMenu.hpp"
#include "api/AddOn.hpp"
#include "paletta/PaletteRow.hpp"

// A grid of cells for the rows, the cells 2 units apart.
struct PaletteGrid {
    Int32 columns = 0;
    Int32 rows = 0;
    Int32 cellWidth = 0;
    Int32 cellHeight = 0;
    bool allRowsFit = false;
};

class VasalasPaletta : public DG::Palette,
                       public DG::PanelObserver,
                       public DG::PushMenuObserver,
                       public DG::ButtonItemObserver {
public:
    enum RowNumber : Int32 { CrowningRow, BeamRow, ColumnRow, SlabRow, WallRow, CuttingListRow, ExportRow, RowCount };
    // The items of the push menus.
    static constexpr short CreateItem = 1;
    static constexpr short EditItem = 2;

    VasalasPaletta();
    ~VasalasPaletta() override;

    const std::vector<PaletteRow>& Rows() const { return rows_; }

    // Each appends a row at the panel position (x, y).
    void AddPushMenuButton(short x, short y, Int32 createIcon, Int32 editIcon, const GS::UniString& label);
    void AddIconButton(short x, short y, Int32 icon, const GS::UniString& label);

    // Each enables (true) or disables (false) one row's control.
    void SetCrowningStatus(bool enable) { SetRowStatus(CrowningRow, enable); }
    void SetBeamStatus(bool enable) { SetRowStatus(BeamRow, enable); }
    void SetColumnStatus(bool enable) { SetRowStatus(ColumnRow, enable); }
    void SetSlabStatus(bool enable) { SetRowStatus(SlabRow, enable); }
    void SetWallStatus(bool enable) { SetRowStatus(WallRow, enable); }
    void SetCuttingListStatus(bool enable) { SetRowStatus(CuttingListRow, enable); }
    void SetExportStatus(bool enable) { SetRowStatus(ExportRow, enable); }

    // Sets each row to whether it suits a selection of elements of these types (the first selected
    // element's, at a selection change), or only disables the rows that do not suit it.
    void EnableRowsFor(const std::vector<API_ElemTypeID>& selected);
    void DisableRowsUnsuitedTo(const std::vector<API_ElemTypeID>& selected);

    // Remembers which rows are disabled, and disables them again, around the host's disabling.
    void SaveDisabledButtons();
    void RestoreDisabledButtons();

private:
    enum class LabelPlacement { None, Right, Below };

    // Panel and item events, delivered by the dialog manager.
    void PanelCloseRequested(const DG::PanelCloseRequestEvent& ev, bool* accepted) override;
    void PanelOpened(const DG::PanelOpenEvent& ev) override;
    void PanelResized(const DG::PanelResizeEvent& ev) override;
    void PanelToolTipRequested(const DG::PanelHelpEvent& ev, GS::UniString* toolTipText) override;
    void ButtonClicked(const DG::ButtonClickEvent& ev) override;
    void PushMenuCheckChanged(const DG::PushMenuCheckChangeEvent& ev) override;

    void AddLabels(PaletteRow& row, short x, short y, const GS::UniString& label);
    void SetRowStatus(Int32 row, bool enable);
    // The first row one of whose items has the id: its left label, centred label or control.
    const PaletteRow* RowOfItem(short itemId) const;
    // The row whose control (its icon button, or its push menu) has the id.
    const PaletteRow* RowOfControl(short itemId) const;

    // Disables the rows that do not suit the selection when the palette opens.
    void DisableRowsUnsuitedToSelection();

    // Lays the rows out: wide when they all fit so, else tall, else as a grid of icons.
    void LayOutRows();
    PaletteGrid ComputeGrid(Int32 itemWidth, Int32 itemHeight) const;
    bool LayoutWide();
    bool LayoutTall();
    void LayoutIconGrid();
    // Places the rows on the grid's cells of the given size and hides the rows that find no cell.
    void PlaceButtons(Int32 columns, Int32 rows, Int32 cellWidth, Int32 cellHeight, LabelPlacement labels,
                      Int32 xOffset, Int32 yOffset);
    void PlaceButton(Int32 row, Int32 x, Int32 y, LabelPlacement labels, Int32 cellWidth);
    void HideRow(Int32 row);
    void ShowLeftLabels();
    void HideLeftLabels();
    void ShowCenterLabels();
    void HideCenterLabels();

    std::vector<PaletteRow> rows_;
    std::vector<Int32> disabledRows_;
};

// The host's selection-change handler: enables the palette's rows that make sense for the selected
// element the host passes; answers 0.
GSErrCode SelectionChangeHandler(const API_Neig* selElemNeig);
