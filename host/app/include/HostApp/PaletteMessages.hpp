#pragma once
// The host's messages to the add-on's registered modeless windows.

#include "HostApp/Application.hpp"

namespace Host {

// Sends a palette message to every registered modeless window, with a null parameter.
void SendPaletteMessage(Application& host, API_PaletteMessage message);
// Asks every registered modeless window whether it is shown; true when one of them answers so.
bool AskWhetherPaletteShown(Application& host);

}  // namespace Host
