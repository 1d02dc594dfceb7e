#pragma once
// What the current window shows besides the elements: the zoom boxes it was given and the
// elements it highlights.

#include <vector>

#include "api/View.hpp"

namespace Host {

struct Highlight {
    API_Guid element;
    API_RGBAColor color;
};

struct HostView {
    std::vector<API_Box> zooms;         // every zoom, oldest first
    std::vector<Highlight> highlights;  // what is highlighted now
};

}  // namespace Host
