/*
 * Runs modal dialogs without a screen: a dialog is a record of item states, and a scripted user
 * acts on it. DGModalDialog builds the record from the resources, puts it on the stack of open
 * dialogs, lets the callback initialise it, journals what it shows and then plays the answer's
 * steps. The item functions reach a record through that stack, so they take effect only while its
 * dialog is open. Records outlive their dialogs for later inspection, until they are forgotten.
 */
#include "DG/Dialogs.hpp"

#include <algorithm>
#include <deque>
#include <string>

#include "DialogItems.hpp"
#include "Host/CodePage.hpp"
#include "Host/DialogRecord.hpp"
#include "Host/ResourceSet.hpp"
#include "Host/Runtime.hpp"

namespace {

// Records live in a deque so that a dialog opened from inside another keeps its parent's record in place.
std::deque<Host::DialogRecord>& Records()
{
    static std::deque<Host::DialogRecord> records;
    return records;
}

// The stack of dialogs now running, innermost last. It points into Records(), whose elements must
// therefore stay where they are while a dialog is open.
std::vector<Host::DialogRecord*>& OpenDialogs()
{
    static std::vector<Host::DialogRecord*> open;
    return open;
}

using DG::FindOpenDialogItem;

// Stores the value and, for an item with choices, makes the text follow it. A value that matches
// no choice is still stored, but the text becomes empty. Items without choices keep their text.
void SetValue(Host::DialogItemState& item, Int32 value)
{
    item.value = value;
    if (item.choices.empty())
        return;
    const auto chosen = std::find_if(item.choices.begin(), item.choices.end(),
                                     [value](const Host::DialogChoice& choice) { return choice.value == value; });
    item.text = chosen != item.choices.end() ? chosen->text : std::u16string();
}

// An item without choices takes any value; one with choices takes only theirs.
bool Offers(const Host::DialogItemState& item, Int32 value)
{
    return item.choices.empty() ||
           std::any_of(item.choices.begin(), item.choices.end(),
                       [value](const Host::DialogChoice& choice) { return choice.value == value; });
}

std::string Describe(const Host::DialogRecord& dialog)
{
    std::string text = std::to_string(dialog.dialogId) + " \"" + Host::ToUtf8(dialog.title) + "\"";
    for (const auto& item : dialog.items) {
        // Hidden items and items without text are left out, so the journal line holds only what a
        // user could read.
        if (!item.text.empty() && item.visible)
            text += " [" + Host::ToUtf8(item.text) + "]";
    }
    return text;
}

// The user selects this row of a list view, and only this one; 0 or a row it does not have empties
// the selection.
void SelectRow(Host::ListViewState& listView, Int32 selected)
{
    for (std::size_t row = 0; row < listView.rows.size(); ++row)
        listView.rows[row].selected = static_cast<Int32>(row + 1) == selected;
}

// The rows of every list view of the dialog, as the user sees them: texts and picture sizes.
void RecordListViews(const Host::DialogRecord& dialog)
{
    auto& journal = Host::Runtime::Get().journal;
    for (std::size_t index = 0; index < dialog.items.size(); ++index) {
        const Host::DialogItemState& item = dialog.items[index];
        if (item.type != "listview")
            continue;
        const Host::ListViewState& listView = item.listView;
        const std::string name = std::to_string(dialog.dialogId) + " item " + std::to_string(index + 1);
        journal.Record("list view", name + ": " + std::to_string(listView.rows.size()) + " rows of " +
                                        std::to_string(listView.rowWidth) + " x " + std::to_string(listView.rowHeight) +
                                        ", pictures " + std::to_string(listView.imageWidth) + " x " +
                                        std::to_string(listView.imageHeight));
        for (std::size_t row = 0; row < listView.rows.size(); ++row) {
            const Host::ListViewRow& shown = listView.rows[row];
            const std::string picture = shown.image.IsEmpty() ? "no picture"
                                                              : "picture " + std::to_string(shown.image.GetWidth()) +
                                                                    " x " + std::to_string(shown.image.GetHeight());
            journal.Record("list view", name + " row " + std::to_string(row + 1) + ": \"" + Host::ToUtf8(shown.text) +
                                            "\", " + picture);
        }
    }
}

// Plays the scripted user's steps until a click closes the dialog.
short PlaySteps(Host::DialogRecord& dialog, const Host::DialogAnswer& answer, DGDialCallBack callback,
                DGUserData userData)
{
    for (const auto& step : answer.steps) {
        // Looked up afresh for each step by dialog id and item number. A step for an item the
        // dialog lacks ends the play with result 0.
        Host::DialogItemState* item = FindOpenDialogItem(dialog.dialogId, step.item);
        if (item == nullptr) {
            Host::Runtime::Get().journal.Record("unanswered", "dialog " + std::to_string(dialog.dialogId) +
                                                                  " has no item " + std::to_string(step.item));
            return 0;
        }
        if (step.action == Host::DialogStep::Action::Click) {
            // A click on a disabled or hidden item does nothing and the play goes on with the next
            // step, as a real click there would have no effect.
            if (!item->enabled || !item->visible)
                continue;
            // The callback decides whether a click closes the dialog: 0 keeps it open, and any
            // other value ends the play and becomes the dialog's result.
            const short result = callback(DG_MSG_CLICK, dialog.dialogId, step.item, userData, 0);
            if (result != 0)
                return result;
            continue;
        }
        // Checked before anything changes, so a value the item does not offer leaves its state
        // untouched and sends no change message.
        if (step.action == Host::DialogStep::Action::SetValue && !Offers(*item, step.value)) {
            Host::Runtime::Get().journal.Record("unanswered", "dialog " + std::to_string(dialog.dialogId) + " item " +
                                                                  std::to_string(step.item) + " offers no " +
                                                                  std::to_string(step.value));
            return 0;
        }
        if (step.action == Host::DialogStep::Action::SetText)
            item->text = step.text;
        else if (item->type == "listview")
            SelectRow(item->listView, step.value);
        else
            SetValue(*item, step.value);
        // Sent after the new state is stored, so the callback reads the new text, value or
        // selection. Its answer is ignored: a change cannot close the dialog.
        callback(DG_MSG_CHANGE, dialog.dialogId, step.item, userData, 0);
    }
    // The steps ran out before a click closed the dialog, so it ends with 0.
    Host::Runtime::Get().journal.Record("unanswered", "dialog " + std::to_string(dialog.dialogId) + " left open");
    return 0;
}

}  // namespace

namespace DG {

Host::DialogItemState* FindOpenDialogItem(short dialogId, short item)
{
    auto& open = OpenDialogs();
    // Searches from the innermost dialog outwards, so when two open dialogs share an id the later
    // one is meant. The first match settles it: an item number outside that dialog gives null, and
    // outer ones are not tried.
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
        Host::DialogRecord& dialog = **it;
        if (dialog.dialogId != dialogId)
            continue;
        if (item < 1 || item > static_cast<short>(dialog.items.size()))
            return nullptr;
        // Item numbers start at 1, so item 3 is items[2].
        return &dialog.items[static_cast<std::size_t>(item - 1)];
    }
    return nullptr;
}

}  // namespace DG

// Answers DG_DIALOG_ERROR before any record exists when a fault trips, an argument is null or the
// resource is absent. Otherwise the result is what the closing click's callback gave, or 0 when no
// click closed the dialog.
short DGModalDialog(GSResModule module, short dialogId, DGDialCallBack callback, DGUserData userData)
{
    auto& runtime = Host::Runtime::Get();
    if (runtime.faults.Trip("DGModalDialog") != NoError || module == nullptr || callback == nullptr)
        return DG_DIALOG_ERROR;
    const Host::DialogResource* resource = Host::ResourcesOf(module).Dialog(dialogId);
    if (resource == nullptr) {
        runtime.journal.Record("error", "dialog " + std::to_string(dialogId) + " is not in the add-on's resources");
        return DG_DIALOG_ERROR;
    }

    Host::DialogRecord& dialog = Records().emplace_back();
    dialog.dialogId = dialogId;
    dialog.title = resource->title;
    for (const auto& item : resource->items) {
        Host::DialogItemState& state = dialog.items.emplace_back();
        state.type = item.type;
        state.text = item.text;
    }
    // Must come before the init message, because the callback fills in items through functions
    // that search this stack.
    OpenDialogs().push_back(&dialog);

    // Runs before the journal entries, so they show the texts and rows the callback set up rather
    // than the bare resource.
    callback(DG_MSG_INIT, dialogId, 0, userData, 0);
    runtime.journal.Record("dialog", Describe(dialog));
    RecordListViews(dialog);
    const auto answer = runtime.user.Take<Host::DialogAnswer>(
        "dialog " + std::to_string(dialogId),
        [dialogId](const Host::DialogAnswer& candidate) { return candidate.dialogId == dialogId; });
    dialog.result = answer ? PlaySteps(dialog, *answer, callback, userData) : 0;
    // Dialogs opened by the callback have been popped by the time it returns, so the last entry is
    // this one. The record itself stays in Records().
    OpenDialogs().pop_back();
    runtime.journal.Record("dialog", std::to_string(dialogId) + " closed with " + std::to_string(dialog.result));
    return dialog.result;
}

GS::UniString DGGetItemText(short dialogId, short item)
{
    const Host::DialogItemState* state = FindOpenDialogItem(dialogId, item);
    return state != nullptr ? GS::UniString(state->text) : GS::UniString();
}

void DGSetItemText(short dialogId, short item, const GS::UniString& text)
{
    if (Host::DialogItemState* state = FindOpenDialogItem(dialogId, item))
        state->text = text.Text();
}

Int32 DGGetItemValLong(short dialogId, short item)
{
    const Host::DialogItemState* state = FindOpenDialogItem(dialogId, item);
    return state != nullptr ? state->value : 0;
}

// Goes through SetValue, so a pop-up's text changes along with its value. No change message is
// sent, unlike when the user sets a value.
void DGSetItemValLong(short dialogId, short item, Int32 value)
{
    if (Host::DialogItemState* state = FindOpenDialogItem(dialogId, item))
        SetValue(*state, value);
}

void DGSetItemVisible(short dialogId, short item, bool visible)
{
    if (Host::DialogItemState* state = FindOpenDialogItem(dialogId, item))
        state->visible = visible;
}

void DGEnableItem(short dialogId, short item)
{
    if (Host::DialogItemState* state = FindOpenDialogItem(dialogId, item))
        state->enabled = true;
}

void DGDisableItem(short dialogId, short item)
{
    if (Host::DialogItemState* state = FindOpenDialogItem(dialogId, item))
        state->enabled = false;
}

void DGRedrawItem(short dialogId, short item)
{
    // Nothing is drawn; the request is only counted in the item's state.
    if (Host::DialogItemState* state = FindOpenDialogItem(dialogId, item))
        ++state->redraws;
}

void DGResetDialogRectangles() { Host::Runtime::Get().faults.Trip("DGResetDialogRectangles"); }

namespace Host {

// Returns copies, open dialogs included, so the caller's list does not follow later changes.
std::vector<DialogRecord> ShownDialogs() { return {Records().begin(), Records().end()}; }

void ForgetShownDialogs()
{
    // While a dialog is open its record is still referenced from the stack and from DGModalDialog,
    // so clearing would leave dangling pointers; the call then does nothing.
    if (OpenDialogs().empty())
        Records().clear();
}

// Gives an item of an open dialog its list of choices, replacing earlier ones. Answers false when
// no open dialog has that item.
bool MakeChoicePopUp(short dialogId, short item, std::vector<DialogChoice> choices)
{
    DialogItemState* state = FindOpenDialogItem(dialogId, item);
    if (state == nullptr)
        return false;
    state->choices = std::move(choices);
    // Sets the present value again to bring the text in line with the new choices: an item already
    // at 2 now shows the text of choice 2.
    SetValue(*state, state->value);
    return true;
}

}  // namespace Host
