#include "complex/WindowSwitch.hpp"

#include "ACAPI.hpp"
#include "frame/RetryOnce.hpp"

// Without the current window's record there is no way back, so the switch is not made.
WindowSwitch::WindowSwitch(const API_DatabaseInfo& target)
{
    if (ACAPI_Database(DatabaseCode::GDAT, &previous_) != NoError)
        return;
    API_DatabaseInfo window = target;
    switched_ = ACAPI_Automate(AutomateCode::CHWD, &window) == NoError;
}

// A switch back the host refuses is tried once more: the command must not leave the user in the
// detail drawing.
WindowSwitch::~WindowSwitch()
{
    if (!switched_)
        return;
    RetryOnce([this] { return ACAPI_Automate(AutomateCode::CHWD, &previous_); });
}
