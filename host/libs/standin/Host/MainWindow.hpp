#pragma once

#include "Win/System.hpp"

namespace Host {

// The host's main window, the parent of the windows the add-on opens.
HWND MainWindow();

}  // namespace Host
