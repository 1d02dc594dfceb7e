#include "frame/ProgressWindow.hpp"

#include "ACAPI.hpp"

ProgressWindow::ProgressWindow(GS::UniString title, Int32 phaseCount)
{
    ACAPI_Interface(InterfaceCode::IPWD, &title, &phaseCount);
}

// A close the host refuses is tried once more: the window must not outlive the command. Closing a
// closed window is harmless.
ProgressWindow::~ProgressWindow()
{
    if (ACAPI_Interface(InterfaceCode::CPWD) != NoError)
        ACAPI_Interface(InterfaceCode::CPWD);
}

void ProgressWindow::BeginPhase(GS::UniString title, Int32 maximum, bool showPercent)
{
    ACAPI_Interface(InterfaceCode::SPRP, &title, &maximum, &showPercent);
}

bool ProgressWindow::StepAndCheckCancel()
{
    ACAPI_Interface(InterfaceCode::IPRV);
    return ACAPI_Interface(InterfaceCode::CANC) != NoError;
}
