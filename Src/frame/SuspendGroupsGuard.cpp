#include "frame/SuspendGroupsGuard.hpp"

#include <optional>

#include "ACAPI.hpp"
#include "frame/RetryOnce.hpp"

namespace {

GSErrCode ToggleSuspendGroups() { return ACAPI_Element_Tool(nullptr, 0, ElementToolCode::SUSP); }

std::optional<bool> IsSuspendGroupsOn()
{
    bool isOn = false;
    if (ACAPI_Environment(EnvCode::ISSG, &isOn) != NoError)
        return std::nullopt;
    return isOn;
}

}  // namespace

SuspendGroupsGuard::SuspendGroupsGuard()
{
    const std::optional<bool> isOn = IsSuspendGroupsOn();
    if (isOn && !*isOn)
        switchedOn_ = ToggleSuspendGroups() == NoError;
}

SuspendGroupsGuard::~SuspendGroupsGuard()
{
    if (!switchedOn_)
        return;
    // The mode must go back off: a switch the host refused is tried once more while the mode is on,
    // or cannot be read.
    RetryOnce(ToggleSuspendGroups, [] { return IsSuspendGroupsOn().value_or(true); });
}
