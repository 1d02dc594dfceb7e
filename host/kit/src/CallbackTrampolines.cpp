/*
 * Stands between the host and the add-on's handlers. A Guard function stores the handler in the
 * state below and answers a trampoline; when the host calls that, the trampoline looks the handler
 * up and runs it through Guarded, so an exception ends as a report and a failure value. Menu and
 * palette handlers are kept by id, while the observer, the selection handler and the feedback have
 * one slot each, where a later one replaces the earlier.
 */
#include "CallbackTrampolines.hpp"

#include <functional>
#include <map>
#include <optional>

#include "ExceptionBarrier.hpp"
#include "ModalDialog.hpp"

namespace AddOnKit {
namespace {

std::map<Int16, APIMenuCommandProc*> g_menuHandlers;
APIElementEventHandlerProc* g_elementObserver = nullptr;
APISelectionChangeHandlerProc* g_selectionHandler = nullptr;
std::map<Int32, APIPaletteControlCallBackProc*> g_paletteCallBacks;
APIRubberLineFeedbackProc* g_feedback = nullptr;

// A modal dialog run through the kit: the add-on's callback, and whether it let an exception out.
struct GuardedDialog {
    DGDialCallBack callback = nullptr;
    bool escaped = false;
};
std::map<short, GuardedDialog> g_dialogs;  // the open ones, by dialog id

GSErrCode MenuTrampoline(const API_MenuParams* menuParams)
{
    return Guarded("the menu command handler", APIERR_GENERAL, [&] {
        // Null parameters and an unknown menu id take the same path: no handler is found and the
        // command fails.
        const auto handler =
            menuParams != nullptr ? g_menuHandlers.find(menuParams->menuItemRef.menuResID) : g_menuHandlers.end();
        return handler != g_menuHandlers.end() ? handler->second(menuParams) : APIERR_GENERAL;
    });
}

GSErrCode ElementObserverTrampoline(const API_NotifyElementType* elemType)
{
    return Guarded("the element observer", APIERR_GENERAL,
                   [&] { return g_elementObserver != nullptr ? g_elementObserver(elemType) : NoError; });
}

GSErrCode SelectionTrampoline(const API_Neig* selElemNeig)
{
    return Guarded("the selection-change handler", APIERR_GENERAL,
                   [&] { return g_selectionHandler != nullptr ? g_selectionHandler(selElemNeig) : NoError; });
}

GSErrCode PaletteTrampoline(Int32 referenceID, Int32 messageID, std::intptr_t param)
{
    return Guarded("the palette callback", APIERR_GENERAL, [&] {
        // Unlike an unknown menu, a palette without a callback answers NoError, so a message that
        // comes after ForgetPaletteCallBack is no failure.
        const auto callBack = g_paletteCallBacks.find(referenceID);
        return callBack != g_paletteCallBacks.end() ? callBack->second(referenceID, messageID, param) : NoError;
    });
}

void FeedbackTrampoline(const API_Coord3D* cursor)
{
    // The callback has no result, but Guarded needs one, so the 0 is a dummy. An exception is
    // reported and the point input goes on.
    Guarded("the point input's feedback", 0, [&] {
        if (g_feedback != nullptr)
            g_feedback(cursor);
        return 0;
    });
}

// After an escape the dialog closes at its next click, and its callback is left alone.
short DialogTrampoline(short message, short dialogId, short item, DGUserData userData, DGMessageData messageData)
{
    const auto dialog = g_dialogs.find(dialogId);
    if (dialog == g_dialogs.end() || dialog->second.escaped)
        return DG_DIALOG_ERROR;
    // The answer alone can't show an escape, since a callback may itself return DG_DIALOG_ERROR;
    // this flag is set only when the callback returned.
    bool answered = false;
    const short answer = Guarded("the modal dialog's callback", DG_DIALOG_ERROR, [&] {
        const short result = dialog->second.callback(message, dialogId, item, userData, messageData);
        answered = true;
        return result;
    });
    // The iterator is still good if the callback opened the same dialog again: ModalDialog then
    // overwrites this entry and restores it, but doesn't erase it.
    dialog->second.escaped = !answered;
    return answer;
}

}  // namespace

short ModalDialog(GSResModule module, short dialogId, DGDialCallBack callback, DGUserData userData)
{
    if (callback == nullptr)
        return DGModalDialog(module, dialogId, nullptr, userData);
    // A dialog opened again from its own callback has its own entry while it runs.
    const auto outer = g_dialogs.find(dialogId);
    // A copy, because the next assignment overwrites the entry that outer points to.
    const std::optional<GuardedDialog> outerDialog =
        outer != g_dialogs.end() ? std::optional<GuardedDialog>(outer->second) : std::nullopt;
    g_dialogs[dialogId] = {callback, false};
    const short result = DGModalDialog(module, dialogId, DialogTrampoline, userData);
    // Read before the entry is restored or erased below, which would lose the flag.
    const bool escaped = g_dialogs[dialogId].escaped;
    if (outerDialog)
        g_dialogs[dialogId] = *outerDialog;
    else
        g_dialogs.erase(dialogId);
    return escaped ? DG_DIALOG_ERROR : result;
}

APIMenuCommandProc* GuardMenuHandler(Int16 menuStrResID, APIMenuCommandProc* handler)
{
    if (handler == nullptr)
        return nullptr;
    g_menuHandlers[menuStrResID] = handler;
    return MenuTrampoline;
}

APIElementEventHandlerProc* GuardElementObserver(APIElementEventHandlerProc* handler)
{
    g_elementObserver = handler;
    return handler != nullptr ? ElementObserverTrampoline : nullptr;
}

APISelectionChangeHandlerProc* GuardSelectionHandler(APISelectionChangeHandlerProc* handler)
{
    g_selectionHandler = handler;
    return handler != nullptr ? SelectionTrampoline : nullptr;
}

APIPaletteControlCallBackProc* GuardPaletteCallBack(Int32 referenceID, APIPaletteControlCallBackProc* callBack)
{
    if (callBack == nullptr)
        return nullptr;
    g_paletteCallBacks[referenceID] = callBack;
    return PaletteTrampoline;
}

void ForgetPaletteCallBack(Int32 referenceID) { g_paletteCallBacks.erase(referenceID); }

GSErrCode RunUndoableBody(const void* closure)
{
    // An empty std::function throws when called, so it too ends as APIERR_GENERAL with a report.
    return Guarded("the undoable command", APIERR_GENERAL,
                   [&] { return (*static_cast<const std::function<GSErrCode()>*>(closure))(); });
}

// Saves both the record's callback and the one now active before changing either. If feedback A
// opens a second point input with feedback B, g_feedback goes from A to B and back to A when the
// inner guard goes.
GuardedFeedback::GuardedFeedback(API_GetPointType& pointInput)
    : pointInput_(pointInput), feedback_(pointInput.feedback), outerFeedback_(g_feedback)
{
    if (feedback_ != nullptr) {
        g_feedback = feedback_;
        pointInput_.feedback = FeedbackTrampoline;
    }
}

GuardedFeedback::~GuardedFeedback()
{
    pointInput_.feedback = feedback_;
    g_feedback = outerFeedback_;
}

}  // namespace AddOnKit
