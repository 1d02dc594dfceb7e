#pragma once
// The check before every palette command: the nine library parts are found, and every selected
// object of one of them accepts this add-on's version.

#include "api/Types.hpp"

// Answers 0 when the command may run. A missing part or a version outside a selected object's
// bracket is reported and answers 0x81060001; so does a cancel of the check's progress window,
// silently, and a failed selection query answers its own code, silently. A selected object whose
// parameter script fails is reported as "Error: %d" and answers the script's code. The flags would
// have the host redraw or rebuild the view after a successful check; no caller asks for it, and the
// check leaves the view alone.
GSErrCode CheckLibraryParts(bool redraw, bool rebuild);
