#include "frame/ProgressWindow.hpp"

#include "ACAPI.hpp"
#include "frame/RetryOnce.hpp"

ProgressWindow::ProgressWindow(GS::UniString title, Int32 phaseCount, bool silent) : silent_(silent)
{
    if (!silent_)
        ACAPI_Interface(InterfaceCode::IPWD, &title, &phaseCount);
}

// A close the host refuses is tried once more: the window must not outlive the command.
ProgressWindow::~ProgressWindow()
{
    if (!silent_)
        RetryOnce(Close);
}

void ProgressWindow::BeginPhase(GS::UniString title, Int32 maximum, bool showPercent)
{
    if (!silent_)
        ACAPI_Interface(InterfaceCode::SPRP, &title, &maximum, &showPercent);
}

bool ProgressWindow::StepAndCheckCancel()
{
    if (silent_)
        return false;
    ACAPI_Interface(InterfaceCode::IPRV);
    return ACAPI_Interface(InterfaceCode::CANC) != NoError;
}

GSErrCode ProgressWindow::Close() { return ACAPI_Interface(InterfaceCode::CPWD); }
