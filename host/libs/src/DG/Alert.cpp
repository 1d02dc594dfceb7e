/*
 * Shows an alert by recording its text in the journal and taking the answer from the scripted
 * user. The first click step of that answer decides the result, which is the button's number from
 * 1. A result of 0 covers each case without a valid button: a tripped fault, a null module, an
 * unknown alert, no answer or no usable click.
 */
#include "DG/Alert.hpp"

#include <string>

#include "Host/CodePage.hpp"
#include "Host/ResourceSet.hpp"
#include "Host/Runtime.hpp"

namespace {

std::string Describe(short alertId, const Host::AlertResource& alert)
{
    // Alert 5 with one button reads: 5 "Title": "Message" (Explanation) [1 OK].
    std::string text = std::to_string(alertId) + " \"" + Host::ToUtf8(alert.title) + "\": \"" +
                       Host::ToUtf8(alert.message) + "\" (" + Host::ToUtf8(alert.explanation) + ")";
    for (std::size_t button = 0; button < alert.buttons.size(); ++button)
        text += " [" + std::to_string(button + 1) + " " + Host::ToUtf8(alert.buttons[button]) + "]";
    return text;
}

}  // namespace

// The scripted user answers an alert as a dialog of the alert's id: its first click names the button.
short DGAlert(GSResModule module, short alertId)
{
    auto& runtime = Host::Runtime::Get();
    if (runtime.faults.Trip("DGAlert") != NoError || module == nullptr)
        return 0;
    const Host::AlertResource* alert = Host::ResourcesOf(module).Alert(alertId);
    if (alert == nullptr)
        return 0;
    runtime.journal.Record("alert", Describe(alertId, *alert));
    const auto answer = runtime.user.Take<Host::DialogAnswer>(
        "alert " + std::to_string(alertId),
        [alertId](const Host::DialogAnswer& candidate) { return candidate.dialogId == alertId; });
    if (!answer)
        return 0;
    for (const Host::DialogStep& step : answer->steps) {
        if (step.action != Host::DialogStep::Action::Click)
            continue;
        // Ends the search instead of trying later clicks, so a wrong button number is journalled
        // as unanswered.
        if (step.item < 1 || static_cast<std::size_t>(step.item) > alert->buttons.size())
            break;
        runtime.journal.Record("alert", std::to_string(alertId) + " closed with " + std::to_string(step.item));
        return step.item;
    }
    runtime.journal.Record("unanswered", "alert " + std::to_string(alertId) + " has no such button");
    return 0;
}
