#pragma once
// What the current window shows: its zoom box and the size it has on the screen, and every zoom,
// zoom reset and rebuild the add-on asked for, and the elements it highlights.

#include <optional>
#include <vector>

#include "api/View.hpp"

namespace Host {

struct Highlight {
    API_Guid element;
    API_RGBAColor color;
};

struct ViewState {
    std::optional<API_Box> zoom;  // none: the window shows everything it holds
    std::vector<API_Box> zooms;   // every zoom box asked for, in order
    Int32 zoomResets = 0;
    Int32 rebuilds = 0;
    // The window's size in pixels; a picture saved from it has this size.
    Int32 pixelWidth = 400;
    Int32 pixelHeight = 300;
    std::vector<Highlight> highlights;  // what is highlighted now
};

}  // namespace Host
