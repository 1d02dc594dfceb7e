#pragma once
// Loading the add-on's object library: its container file, beside the add-on, into the project's
// libraries.

#include "api/Types.hpp"

// Adds the container to the project's libraries unless they hold it already; 0 when they hold it
// afterwards, otherwise the host's error.
GSErrCode EnsureLibraryLoaded();

// The menu step: loads the library and says "Library loading failed!" when that fails.
void LoadLibraryCommand();
