#pragma once
// An undoable command whose refusal is said: nothing was written, so no command may go on as if it had.

#include <functional>

#include "GS/UniString.hpp"
#include "api/Types.hpp"

// Runs the body as the host's undoable command with this name. When the host refuses the command and
// the body never ran, shows "The project could not be changed; nothing was written!" and answers
// false; otherwise answers true, whatever the body answered.
bool RunUndoableStep(const GS::UniString& name, const std::function<GSErrCode()>& body);
