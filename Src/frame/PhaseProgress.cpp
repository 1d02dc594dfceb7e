/*
 * Passes one listing phase's title, maximum and values to the host's progress window, which a
 * ProgressWindow opens beforehand. With silent_ set, no host call is made.
 */
#include "frame/PhaseProgress.hpp"

#include "ACAPI.hpp"
#include "frame/ProgressWindow.hpp"
#include "frame/ResString.hpp"
#include "frame/ResourceIds.hpp"

PhaseProgress::PhaseProgress(bool silent, Int16 titleEntry, Int32 maximum, bool showPercent) : silent_(silent)
{
    if (silent_)
        return;
    GS::UniString title(GetResString(ResId::kOtherTexts, titleEntry), CC_Default);
    // The percentage argument is a null pointer unless showPercent is true, so a false flag is
    // never passed by address.
    ACAPI_Interface(InterfaceCode::SPRP, &title, &maximum, showPercent ? &showPercent : nullptr);
}

void PhaseProgress::Show(Int32 value) const
{
    if (!silent_)
        ACAPI_Interface(InterfaceCode::SPRV, &value);
}

bool PhaseProgress::Continue(Int32 value) const
{
    if (silent_)
        return true;
    Show(value);
    if (ACAPI_Interface(InterfaceCode::CANC) == NoError)
        return true;
    CloseWindow();
    return false;
}

void PhaseProgress::CloseWindow() const
{
    if (!silent_)
        ProgressWindow::Close();
}
