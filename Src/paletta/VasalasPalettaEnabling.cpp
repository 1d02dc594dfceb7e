// The enabling of the palette's rows by what is selected. One rule says which rows suit a selection;
// the palette applies it when it opens, at every change of the selection, and after the slab and
// wall command has cleared the selection.

#include <algorithm>
#include <vector>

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

// Whether the row's command suits a selection of elements of these types: Cutting List suits any
// (with nothing selected it lists everything), the complex-element rows need a selection, and Slab,
// Wall and Export a selection of slabs, walls or objects only.
bool RowSuits(Int32 row, const std::vector<API_ElemTypeID>& selected)
{
    const auto onlyOf = [&selected](API_ElemTypeID type) {
        return !selected.empty() && std::ranges::all_of(selected, [type](API_ElemTypeID t) { return t == type; });
    };
    switch (row) {
    case VasalasPaletta::CuttingListRow:
        return true;
    case VasalasPaletta::SlabRow:
        return onlyOf(API_SlabID);
    case VasalasPaletta::WallRow:
        return onlyOf(API_WallID);
    case VasalasPaletta::ExportRow:
        return onlyOf(API_ObjectID);
    default:
        return !selected.empty();
    }
}

}  // namespace

void VasalasPaletta::EnableRowsFor(const std::vector<API_ElemTypeID>& selected)
{
    for (Int32 row = 0; row < RowCount; ++row)
        SetRowStatus(row, RowSuits(row, selected));
}

void VasalasPaletta::DisableRowsUnsuitedTo(const std::vector<API_ElemTypeID>& selected)
{
    for (Int32 row = 0; row < RowCount; ++row) {
        if (!RowSuits(row, selected))
            SetRowStatus(row, false);
    }
}

// When the palette opens an empty selection leaves every row as it is; a selection the host cannot
// read counts as one of nothing.
void VasalasPaletta::DisableRowsUnsuitedToSelection()
{
    const SelectionRead selection = ReadSelection();
    if (selection.error == NoError && selection.type == API_SelEmpty)
        return;
    std::vector<API_ElemTypeID> selected;
    if (selection.error == NoError) {
        for (const API_Neig& entry : selection.entries)
            selected.push_back(ElementTypeOf(entry));
    }
    DisableRowsUnsuitedTo(selected);
}

GSErrCode SelectionChangeHandler(const API_Neig* selElemNeig)
{
    VasalasPaletta* palette = GetPalette();
    if (palette == nullptr)
        return NoError;
    const bool anything = selElemNeig != nullptr && selElemNeig->neigID != 0;
    palette->EnableRowsFor(anything ? std::vector<API_ElemTypeID>{ElementTypeOf(*selElemNeig)}
                                    : std::vector<API_ElemTypeID>{});
    return NoError;
}
