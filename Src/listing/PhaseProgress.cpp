/*
 * Drives the host's progress window for one phase: construction opens it, Continue moves it on and
 * reports a cancel, and a silent phase does neither.
 */
#include "listing/PhaseProgress.hpp"

#include "ACAPI.hpp"
#include "frame/ResString.hpp"
#include "frame/ResourceIds.hpp"

PhaseProgress::PhaseProgress(bool silent, Int16 titleEntry, Int32 maximum) : silent_(silent)
{
    if (silent_)
        return;
    GS::UniString title(GetResString(ResId::kOtherTexts, titleEntry), CC_Default);
    ACAPI_Interface(InterfaceCode::SPRP, &title, &maximum);
}

bool PhaseProgress::Continue(Int32 value) const
{
    if (silent_)
        return true;
    ACAPI_Interface(InterfaceCode::SPRV, &value);
    if (ACAPI_Interface(InterfaceCode::CANC) == NoError)
        return true;
    // Closed here on cancel, so the caller only has to leave its loop.
    ACAPI_Interface(InterfaceCode::CPWD);
    return false;
}
