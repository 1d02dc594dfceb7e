#pragma once
// Messages shown to the user through the host's report, with its dialog flag.

#include "api/Types.hpp"

// Shows an 8-bit text in the default code page.
void ReportText(const char* text);
// Shows an entry of the message list.
void ReportMessage(Int16 entry);
