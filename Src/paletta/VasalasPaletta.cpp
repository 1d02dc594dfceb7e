/*
 * Builds the palette's rows and turns clicks on them into commands. The constructor fills rows_ in
 * row order, so a row's index there is its row number. An event handler finds the row by the ID of
 * the item concerned and gets the number back from the row's place in the array, which then picks
 * the command or the tip. Commands go through RunWithPrologue. disabledRows_ carries the
 * switched-off rows from SaveDisabledButtons to RestoreDisabledButtons.
 */
#include "paletta/VasalasPaletta.hpp"

#include "ACAPI.hpp"
#include "ExceptionBarrier.hpp"
#include "RS/Resources.hpp"
#include "complex/CreateCommands.hpp"
#include "complex/EditCommands.hpp"
#include "frame/MessageCatalogue.hpp"
#include "frame/ResourceIds.hpp"
#include "listing/CuttingListCommand.hpp"
#include "listing/CuttingListExport.hpp"
#include "paletta/CommandPrologue.hpp"
#include "paletta/PaletteIdentity.hpp"
#include "paletta/PaletteInstance.hpp"
#include "slabwall/ReinforcementCommand.hpp"

namespace {

constexpr short kPaletteWidth = 111;
constexpr short kPaletteHeight = 350;
constexpr short kRowPitch = 49;

constexpr Int32 kFirstCreateIcon = 32620;
constexpr Int32 kFirstEditIcon = 32630;
constexpr Int32 kButtonIconBase = 32611;  // plus the row number

// Entries of the tool-tip list: the row number plus one, or plus eleven for a push menu's Edit item.
constexpr Int32 kCreateTipOffset = 1;
constexpr Int32 kEditTipOffset = 11;

// Where a new row's items go, relative to the row's position.
constexpr short kControlIndent = 11;
constexpr short kControlSize = 30;
// The left label starts at 44, just right of the control, which ends at 11 + 30 = 41. The centre
// label starts at 31, just under the control's 30, and ends at 47, within the row pitch of 49.
constexpr short kLeftLabelX = 44;
constexpr short kLeftLabelY = 8;
constexpr short kCenterLabelY = 31;
constexpr short kLabelWidth = 52;
constexpr short kLabelHeight = 16;

// Sums of short values are computed as int, and a braced Rect accepts no narrowing, so the
// conversion back is made explicit.
short Coord(Int32 value) { return static_cast<short>(value); }

// The dialog manager calls the panel's events directly; each runs behind the kit's barrier (the
// commands behind the prologue's).
template <class Work>
void GuardedPanelEvent(Work&& work)
{
    AddOnKit::Guarded("the palette's events", 0, [&work] {
        work();
        return 0;
    });
}

// After the slab and wall command has taken its hosts and cleared the selection, the rows that do
// not suit an empty selection stay off until the selection changes.
void SwitchSelectionRowsOff()
{
    // The palette is fetched anew, since this runs as a plain callback and the palette may be gone
    // by then. The empty braces stand for a selection with nothing in it.
    if (VasalasPaletta* palette = GetPalette())
        palette->DisableRowsUnsuitedTo({});
}

DG::Rect ControlRect(short x, short y) { return {{Coord(x + kControlIndent), y}, kControlSize, kControlSize}; }

GS::UniString ResourceText(Int16 listId, Int32 entry)
{
    GS::UniString text;
    RSGetIndUniString(text, listId, entry, ACAPI_GetOwnResModule());
    return text;
}

}  // namespace

VasalasPaletta::VasalasPaletta()
    : DG::Palette({0, 0}, kPaletteWidth, kPaletteHeight, PaletteGuid(), DG::GrowType::FreeGrow, DG::CloseType::CloseBox,
                  DG::CaptionType::TopCaption, DG::FrameType::NoFrame, DG::SpecialFeatures::None)
{
    SetTitle(ResourceText(ResId::kAddOnName, AddOnNameEntry::kName));
    Attach(static_cast<DG::PanelObserver&>(*this));
    // The push menu rows must be added before the icon rows, and both in ascending order, because
    // the handlers take a row's index in rows_ for its number. Row 2, for instance, is placed at y
    // = 2 * 49 = 98.
    for (Int32 row = CrowningRow; row <= ColumnRow; ++row)
        AddPushMenuButton(0, Coord(row * kRowPitch), kFirstCreateIcon + row, kFirstEditIcon + row,
                          ResourceText(ResId::kPaletteLabels, row + 1));
    for (Int32 row = SlabRow; row < RowCount; ++row)
        AddIconButton(0, Coord(row * kRowPitch), kButtonIconBase + row, ResourceText(ResId::kPaletteLabels, row + 1));
}

// The rows go with the members, and their items with the last row that refers to them.
VasalasPaletta::~VasalasPaletta() { Detach(static_cast<DG::PanelObserver&>(*this)); }

void VasalasPaletta::AddPushMenuButton(short x, short y, Int32 createIcon, Int32 editIcon, const GS::UniString& label)
{
    const GSResModule resources = ACAPI_GetOwnResModule();
    PaletteRow row;
    row.pushMenu = std::make_shared<DG::PushMenuCheck>(*this, ControlRect(x, y), DG::ButtonForm::BevelEdge);
    // The two entries start out empty and must exist before SetItemIcon can give them their Create
    // and Edit icons.
    row.pushMenu->AppendItem();
    row.pushMenu->AppendItem();
    row.pushMenu->SetItemIcon(CreateItem, DG::Icon(resources, createIcon));
    row.pushMenu->SetItemIcon(EditItem, DG::Icon(resources, editIcon));
    row.pushMenu->Check();
    row.pushMenu->Enable();
    row.pushMenu->SelectItem(CreateItem);
    // The observer is attached after the check state and the selection are set, so this set-up
    // cannot reach PushMenuCheckChanged and start a command.
    row.pushMenu->Attach(static_cast<DG::PushMenuObserver&>(*this));
    AddLabels(row, x, y, label);
    // The row is moved into rows_ only when its control and labels are in place; RowOfItem uses
    // both labels without a null check.
    rows_.push_back(std::move(row));
}

void VasalasPaletta::AddIconButton(short x, short y, Int32 icon, const GS::UniString& label)
{
    PaletteRow row;
    row.iconButton =
        std::make_shared<DG::IconButton>(*this, ControlRect(x, y), DG::ButtonForm::BevelEdge, DG::FrameType::NoFrame);
    row.iconButton->SetIcon(DG::Icon(ACAPI_GetOwnResModule(), icon));
    row.iconButton->Enable();
    row.iconButton->Attach(static_cast<DG::ButtonItemObserver&>(*this));
    AddLabels(row, x, y, label);
    rows_.push_back(std::move(row));
}

void VasalasPaletta::AddLabels(PaletteRow& row, short x, short y, const GS::UniString& label)
{
    row.leftLabel = std::make_shared<DG::LeftText>(
        *this, DG::Rect{{Coord(x + kLeftLabelX), Coord(y + kLeftLabelY)}, kLabelWidth, kLabelHeight},
        DG::FrameType::NoFrame, DG::VAlign::Top, DG::Truncation::End);
    row.centerLabel =
        std::make_shared<DG::CenterText>(*this, DG::Rect{{x, Coord(y + kCenterLabelY)}, kLabelWidth, kLabelHeight},
                                         DG::FrameType::NoFrame, DG::VAlign::Top, DG::Truncation::End);
    // Both labels get the same text and font, so the layout can switch between them without
    // setting the text again.
    for (DG::StaticText* text :
         {static_cast<DG::StaticText*>(row.leftLabel.get()), static_cast<DG::StaticText*>(row.centerLabel.get())}) {
        text->SetText(label);
        text->SetFontSize(DG::FontSize::Large);
    }
}

// The row number is used as an index unchecked, so it must be from 0 to below rows_.size().
void VasalasPaletta::SetRowStatus(Int32 row, bool enable) { rows_[row].Control().SetStatus(enable); }

void VasalasPaletta::SaveDisabledButtons()
{
    // Each save starts afresh, so a row disabled at an earlier save but enabled now is not
    // switched off by the next restore.
    disabledRows_.clear();
    for (Int32 row = 0; row < static_cast<Int32>(rows_.size()); ++row) {
        if (!rows_[row].Control().IsEnabled())
            disabledRows_.push_back(row);
    }
}

// Only switches rows off and never on, so the caller has to enable the items first. The list is
// kept afterwards until the next save.
void VasalasPaletta::RestoreDisabledButtons()
{
    for (const Int32 row : disabledRows_)
        SetRowStatus(row, false);
}

// The result points into rows_, which lets callers subtract rows_.data() to get the row number. It
// would dangle if rows_ grew, so it must not be kept across an added row.
const PaletteRow* VasalasPaletta::RowOfControl(short itemId) const
{
    for (const PaletteRow& row : rows_) {
        if (row.Control().GetId() == itemId)
            return &row;
    }
    return nullptr;
}

// Unlike RowOfControl, this also matches the two labels, so the tool tip appears over a row's text
// as well as over its control.
const PaletteRow* VasalasPaletta::RowOfItem(short itemId) const
{
    for (const PaletteRow& row : rows_) {
        if (row.leftLabel->GetId() == itemId || row.centerLabel->GetId() == itemId || row.Control().GetId() == itemId)
            return &row;
    }
    return nullptr;
}

void VasalasPaletta::PanelCloseRequested(const DG::PanelCloseRequestEvent&, bool*)
{
    GuardedPanelEvent([] {
        // Closing by the user only hides the palette; the object stays, and OpenPalette can show
        // it again.
        if (VasalasPaletta* palette = GetPalette())
            palette->Hide();
    });
}

void VasalasPaletta::PanelOpened(const DG::PanelOpenEvent&)
{
    GuardedPanelEvent([this] {
        // The layout and the match with the current selection are both redone at each opening,
        // since either may have changed while the palette was hidden.
        LayOutRows();
        DisableRowsUnsuitedToSelection();
    });
}

void VasalasPaletta::PanelResized(const DG::PanelResizeEvent&)
{
    GuardedPanelEvent([this] { LayOutRows(); });
}

void VasalasPaletta::PanelToolTipRequested(const DG::PanelHelpEvent& ev, GS::UniString* toolTipText)
{
    const PaletteRow* row = RowOfItem(ev.GetItemId());
    if (row == nullptr || toolTipText == nullptr)
        return;
    // The tip follows the item the menu shows: row 2 asks for entry 2 + 1 = 3 while Create is
    // selected and for 2 + 11 = 13 while Edit is. Icon buttons use the first form.
    const bool showsEdit = row->pushMenu != nullptr && row->pushMenu->GetSelectedItem() == EditItem;
    const Int32 rowNumber = static_cast<Int32>(row - rows_.data());
    GuardedPanelEvent([&] {
        RSGetIndUniString(*toolTipText, ResId::kPaletteTips,
                          rowNumber + (showsEdit ? kEditTipOffset : kCreateTipOffset), ACAPI_GetOwnResModule());
    });
}

// Runs the command of the clicked button's row after the palette's prologue.
void VasalasPaletta::ButtonClicked(const DG::ButtonClickEvent& ev)
{
    // An event without a source, or from an item that is no row's control, finds no row and runs
    // nothing.
    const PaletteRow* row = ev.GetSource() != nullptr ? RowOfControl(ev.GetSource()->GetId()) : nullptr;
    if (row == nullptr)
        return;
    switch (static_cast<Int32>(row - rows_.data())) {
    case SlabRow:
        // The callback is handed over rather than called here, because the command decides when
        // the selection has been cleared.
        RunWithPrologue([] { ReinforceSelectedElements(API_SlabID, SwitchSelectionRowsOff); });
        break;
    case WallRow:
        RunWithPrologue([] { ReinforceSelectedElements(API_WallID, SwitchSelectionRowsOff); });
        break;
    case CuttingListRow:
        RunWithPrologue([] { RunCuttingListPlacement(CollectionScope::SelectionOrEvery, false); });
        break;
    case ExportRow:
        RunWithPrologue(ExportCuttingList);
        break;
    default:
        break;
    }
}

// Runs the command of the clicked push menu's row that its shown item selects, after the palette's
// prologue: Create starts the row's create command, Edit its edit command. A click toggles the
// check state, which is set again: the push menus stay checked.
void VasalasPaletta::PushMenuCheckChanged(const DG::PushMenuCheckChangeEvent& ev)
{
    const PaletteRow* row = ev.GetSource() != nullptr ? RowOfControl(ev.GetSource()->GetId()) : nullptr;
    if (row == nullptr || row->pushMenu == nullptr)
        return;
    if (ev.WasStateChange())
        row->pushMenu->Check();
    // The shared pointer is copied so that the menu item outlives the palette, should the palette
    // be deleted while the command runs. For the same reason the lambda takes the row number and
    // not the pointer into rows_.
    const std::shared_ptr<DG::PushMenuCheck> pushMenu = row->pushMenu;
    const Int32 rowNumber = static_cast<Int32>(row - rows_.data());
    RunWithPrologue([pushMenu, rowNumber] {
        // The selected item is read once the prologue has passed, just before the command is
        // chosen, and not at the moment of the click.
        const bool create = pushMenu->GetSelectedItem() == CreateItem;
        switch (rowNumber) {
        case CrowningRow:
            create ? CreateCrowning() : EditCrowning();
            break;
        case BeamRow:
            create ? CreateBeam() : EditBeam();
            break;
        case ColumnRow:
            create ? CreateColumn() : EditColumn();
            break;
        default:
            break;
        }
    });
}
