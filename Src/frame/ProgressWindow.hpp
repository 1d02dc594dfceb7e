#pragma once
// The host's progress window, open for the object's lifetime: the one owner of the window, which
// opens it and closes it. The phases a listing run shows in it are PhaseProgress's. A silent run
// opens no window.

#include "GS/UniString.hpp"
#include "api/Types.hpp"

class ProgressWindow {
public:
    ProgressWindow(GS::UniString title, Int32 phaseCount, bool silent = false);
    ~ProgressWindow();
    ProgressWindow(const ProgressWindow&) = delete;
    ProgressWindow& operator=(const ProgressWindow&) = delete;

    void BeginPhase(GS::UniString title, Int32 maximum, bool showPercent);
    // Advances the phase by one and answers whether the user cancelled.
    bool StepAndCheckCancel();

    // Closes the host's window once, before its owner goes (on a cancel); closing a closed window
    // is harmless. Answers the host's answer.
    static GSErrCode Close();

private:
    bool silent_;
};
