/*
 * Passes the host's messages to the add-on's modeless windows through their callbacks and journals
 * them. Both functions walk a copy of the window list, so a callback that changes the list cannot
 * invalidate the loop.
 */
#include "HostApp/PaletteMessages.hpp"

#include <string>
#include <vector>

namespace Host {

void SendPaletteMessage(Application& host, API_PaletteMessage message)
{
    Runtime::Get().journal.Record("palette", "host message " + std::to_string(static_cast<Int32>(message)));
    // A window may unregister while it handles the message.
    const std::vector<ModelessWindow> windows = host.AddOn().modelessWindows;
    for (const ModelessWindow& window : windows)
        window.callback(window.referenceId, message, 0);
}

bool AskWhetherPaletteShown(Application& host)
{
    bool anyShown = false;
    const std::vector<ModelessWindow> windows = host.AddOn().modelessWindows;
    for (const ModelessWindow& window : windows) {
        bool shown = false;
        // The window answers by writing through the address passed as the parameter; one that
        // writes nothing counts as hidden.
        window.callback(window.referenceId, APIPalMsg_IsVisible, reinterpret_cast<std::intptr_t>(&shown));
        anyShown = anyShown || shown;
    }
    Runtime::Get().journal.Record("palette",
                                  std::string("the host asks whether it is shown: ") + (anyShown ? "yes" : "no"));
    return anyShown;
}

}  // namespace Host
