#pragma once
// What the host's point inputs showed: each prompt, the rubber lines drawn at each cursor position,
// and the point the user clicked.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "api/PointInput.hpp"

namespace Host {

struct FeedbackDrawing {
    API_Coord3D cursor;
    std::vector<API_RubberLineType> lines;  // in the order drawn
};

struct PointInput {
    std::u16string prompt;
    std::array<Int32, 8> cursorSettings{};
    bool useCursorSettings = false;
    std::vector<FeedbackDrawing> feedback;  // one per redraw: the cursor positions, then the click
    std::optional<API_Coord3D> clicked;     // none when the user cancelled
};

struct PointInputLog {
    std::vector<PointInput> inputs;
    bool open = false;             // a point input is waiting for the click
    bool drawingFeedback = false;  // the host is inside the feedback callback
};

}  // namespace Host
