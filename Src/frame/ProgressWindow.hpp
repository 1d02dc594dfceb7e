#pragma once
// The host's progress window, open for the object's lifetime.

#include "GS/UniString.hpp"
#include "api/Types.hpp"

class ProgressWindow {
public:
    ProgressWindow(GS::UniString title, Int32 phaseCount);
    ~ProgressWindow();
    ProgressWindow(const ProgressWindow&) = delete;
    ProgressWindow& operator=(const ProgressWindow&) = delete;

    void BeginPhase(GS::UniString title, Int32 maximum, bool showPercent);
    // Advances the phase by one and answers whether the user cancelled.
    bool StepAndCheckCancel();
};
