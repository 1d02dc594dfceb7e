#pragma once
// The add-on's element observer: the reinforcement linked from a slab or wall follows it when it
// changes and goes with it when it is deleted.

#include "api/Elements.hpp"

// Answers 0 for every event; events other than a change (3, 4) or a deletion (5) change nothing.
GSErrCode HostElementEventHandler(const API_NotifyElementType* event);
