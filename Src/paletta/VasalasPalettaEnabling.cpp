// The enabling of the palette's rows by what is selected: when the palette opens, and at every change
// of the selection.

#include "ACAPI.hpp"
#include "frame/SelectionReader.hpp"
#include "paletta/PaletteInstance.hpp"
#include "paletta/VasalasPaletta.hpp"

namespace {

// The element type of a selection entry; an entry the host cannot turn into an element stands for none.
API_ElemTypeID ElementTypeOf(const API_Neig& entry)
{
    API_Neig neig = entry;
    API_Elem_Head head;
    if (ACAPI_Goodies(GoodiesCode::NTOE, &neig, &head) != NoError)
        return API_ZombieElemID;
    return head.typeID;
}

}  // namespace

void VasalasPaletta::DisableAllRowsButCuttingList()
{
    for (Int32 row = 0; row < RowCount; ++row) {
        if (row != CuttingListRow)
            SetRowStatus(row, false);
    }
}

void VasalasPaletta::DisableRowsBySelection()
{
    const SelectionRead selection = ReadSelection();
    if (selection.error != NoError) {
        DisableAllRowsButCuttingList();
        return;
    }
    if (selection.type == API_SelEmpty)
        return;
    if (selection.entries.empty()) {
        DisableAllRowsButCuttingList();
        return;
    }
    bool allSlabs = true;
    bool allWalls = true;
    bool allObjects = true;
    for (const API_Neig& entry : selection.entries) {
        const API_ElemTypeID type = ElementTypeOf(entry);
        allSlabs = allSlabs && type == API_SlabID;
        allWalls = allWalls && type == API_WallID;
        allObjects = allObjects && type == API_ObjectID;
    }
    if (!allSlabs)
        SetSlabStatus(false);
    if (!allWalls)
        SetWallStatus(false);
    if (!allObjects)
        SetExportStatus(false);
}

GSErrCode SelectionChangeHandler(const API_Neig* selElemNeig)
{
    VasalasPaletta* palette = GetPalette();
    if (palette == nullptr)
        return NoError;
    palette->SetCuttingListStatus(true);
    const bool anything = selElemNeig != nullptr && selElemNeig->neigID != 0;
    const API_ElemTypeID type = anything ? ElementTypeOf(*selElemNeig) : API_ZombieElemID;
    palette->SetCrowningStatus(anything);
    palette->SetBeamStatus(anything);
    palette->SetColumnStatus(anything);
    palette->SetSlabStatus(type == API_SlabID);
    palette->SetWallStatus(type == API_WallID);
    palette->SetExportStatus(type == API_ObjectID);
    return NoError;
}
