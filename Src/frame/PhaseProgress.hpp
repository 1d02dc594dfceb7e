#pragma once
// One phase of the progress window (ProgressWindow.hpp), as a listing phase shows it. A silent run
// shows nothing and is never cancelled.

#include "api/Types.hpp"

class PhaseProgress {
public:
    // Starts the phase titled by an entry of the add-on's other texts, with its maximum, showing
    // the percentage when asked.
    PhaseProgress(bool silent, Int16 titleEntry, Int32 maximum, bool showPercent = false);

    void Show(Int32 value) const;
    // Shows the value and asks whether the user cancelled; a cancel closes the progress window.
    // Answers false on a cancel.
    bool Continue(Int32 value) const;
    void CloseWindow() const;

private:
    bool silent_;
};
