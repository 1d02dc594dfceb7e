/*
 * Switches the host's suspend-groups setting on for the guard's lifetime; the destructor toggles
 * it back only if the constructor's own toggle succeeded, so a setting that was already on stays
 * on.
 */
#include "vasalas/SuspendGroupsGuard.hpp"

#include "ACAPI.hpp"

namespace {

GSErrCode ToggleSuspendGroups() { return ACAPI_Element_Tool(nullptr, 0, ElementToolCode::SUSP); }

}  // namespace

SuspendGroupsGuard::SuspendGroupsGuard()
{
    bool isOn = false;
    if (ACAPI_Environment(EnvCode::ISSG, &isOn) != NoError)
        return;
    if (!isOn)
        switchedOn_ = ToggleSuspendGroups() == NoError;
}

SuspendGroupsGuard::~SuspendGroupsGuard()
{
    if (switchedOn_)
        ToggleSuspendGroups();
}
