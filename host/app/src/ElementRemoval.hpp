#pragma once
// Taking an element out of the project with what depends on it.

#include "HostApp/Application.hpp"

namespace Host {

// Removes the element and every link to it; a wall's windows and doors go with it, and a window or
// door leaves its wall's list. The running undo step keeps what it changes.
void RemoveElement(Application& host, const API_Guid& guid);

}  // namespace Host
