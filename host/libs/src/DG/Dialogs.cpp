#include "DG/Dialogs.hpp"

#include <algorithm>
#include <deque>
#include <string>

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

std::vector<Host::DialogRecord*>& OpenDialogs()
{
    static std::vector<Host::DialogRecord*> open;
    return open;
}

// The item of the innermost open dialog with this id, or null.
Host::DialogItemState* FindItem(short dialogId, short item)
{
    auto& open = OpenDialogs();
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
        Host::DialogRecord& dialog = **it;
        if (dialog.dialogId != dialogId)
            continue;
        if (item < 1 || item > static_cast<short>(dialog.items.size()))
            return nullptr;
        return &dialog.items[static_cast<std::size_t>(item - 1)];
    }
    return nullptr;
}

void SetValue(Host::DialogItemState& item, Int32 value)
{
    item.value = value;
    if (item.choices.empty())
        return;
    const auto chosen = std::find_if(item.choices.begin(), item.choices.end(),
                                     [value](const Host::DialogChoice& choice) { return choice.value == value; });
    item.text = chosen != item.choices.end() ? chosen->text : std::u16string();
}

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
        if (!item.text.empty() && item.visible)
            text += " [" + Host::ToUtf8(item.text) + "]";
    }
    return text;
}

// Plays the scripted user's steps until a click closes the dialog.
short PlaySteps(Host::DialogRecord& dialog, const Host::DialogAnswer& answer, DGDialCallBack callback,
                DGUserData userData)
{
    for (const auto& step : answer.steps) {
        Host::DialogItemState* item = FindItem(dialog.dialogId, step.item);
        if (item == nullptr) {
            Host::Runtime::Get().journal.Record("unanswered", "dialog " + std::to_string(dialog.dialogId) +
                                                                  " has no item " + std::to_string(step.item));
            return 0;
        }
        if (step.action == Host::DialogStep::Action::Click) {
            if (!item->enabled || !item->visible)
                continue;
            const short result = callback(DG_MSG_CLICK, dialog.dialogId, step.item, userData, 0);
            if (result != 0)
                return result;
            continue;
        }
        if (step.action == Host::DialogStep::Action::SetValue && !Offers(*item, step.value)) {
            Host::Runtime::Get().journal.Record("unanswered", "dialog " + std::to_string(dialog.dialogId) + " item " +
                                                                  std::to_string(step.item) + " offers no " +
                                                                  std::to_string(step.value));
            return 0;
        }
        if (step.action == Host::DialogStep::Action::SetText)
            item->text = step.text;
        else
            SetValue(*item, step.value);
        callback(DG_MSG_CHANGE, dialog.dialogId, step.item, userData, 0);
    }
    Host::Runtime::Get().journal.Record("unanswered", "dialog " + std::to_string(dialog.dialogId) + " left open");
    return 0;
}

}  // namespace

short DGModalDialog(GSResModule module, short dialogId, DGDialCallBack callback, DGUserData userData)
{
    auto& runtime = Host::Runtime::Get();
    if (runtime.faults.Trip("DGModalDialog") != NoError || module == nullptr || callback == nullptr)
        return 0;
    const Host::DialogResource* resource = Host::ResourcesOf(module).Dialog(dialogId);
    if (resource == nullptr)
        return 0;

    Host::DialogRecord& dialog = Records().emplace_back();
    dialog.dialogId = dialogId;
    dialog.title = resource->title;
    for (const auto& item : resource->items)
        dialog.items.push_back({item.type, item.text, 0, true, true, {}});
    OpenDialogs().push_back(&dialog);

    callback(DG_MSG_INIT, dialogId, 0, userData, 0);
    runtime.journal.Record("dialog", Describe(dialog));
    const auto answer = runtime.user.Take<Host::DialogAnswer>(
        "dialog " + std::to_string(dialogId),
        [dialogId](const Host::DialogAnswer& candidate) { return candidate.dialogId == dialogId; });
    dialog.result = answer ? PlaySteps(dialog, *answer, callback, userData) : 0;
    OpenDialogs().pop_back();
    runtime.journal.Record("dialog", std::to_string(dialogId) + " closed with " + std::to_string(dialog.result));
    return dialog.result;
}

GS::UniString DGGetItemText(short dialogId, short item)
{
    const Host::DialogItemState* state = FindItem(dialogId, item);
    return state != nullptr ? GS::UniString(state->text) : GS::UniString();
}

void DGSetItemText(short dialogId, short item, const GS::UniString& text)
{
    if (Host::DialogItemState* state = FindItem(dialogId, item))
        state->text = text.Text();
}

Int32 DGGetItemValLong(short dialogId, short item)
{
    const Host::DialogItemState* state = FindItem(dialogId, item);
    return state != nullptr ? state->value : 0;
}

void DGSetItemValLong(short dialogId, short item, Int32 value)
{
    if (Host::DialogItemState* state = FindItem(dialogId, item))
        SetValue(*state, value);
}

void DGSetItemVisible(short dialogId, short item, bool visible)
{
    if (Host::DialogItemState* state = FindItem(dialogId, item))
        state->visible = visible;
}

void DGEnableItem(short dialogId, short item)
{
    if (Host::DialogItemState* state = FindItem(dialogId, item))
        state->enabled = true;
}

void DGDisableItem(short dialogId, short item)
{
    if (Host::DialogItemState* state = FindItem(dialogId, item))
        state->enabled = false;
}

void DGRedrawItem(short, short) {}

void DGResetDialogRectangles() { Host::Runtime::Get().faults.Trip("DGResetDialogRectangles"); }

namespace Host {

std::vector<DialogRecord> ShownDialogs() { return {Records().begin(), Records().end()}; }

void ForgetShownDialogs()
{
    if (OpenDialogs().empty())
        Records().clear();
}

bool MakeChoicePopUp(short dialogId, short item, std::vector<DialogChoice> choices)
{
    DialogItemState* state = FindItem(dialogId, item);
    if (state == nullptr)
        return false;
    state->choices = std::move(choices);
    SetValue(*state, state->value);
    return true;
}

}  // namespace Host
