#pragma once
// The current window's view: its zoom box and the highlighting of elements.

#include "api/Types.hpp"

// A plan box in model coordinates.
struct API_Box {
    double xMin = 0.0;
    double yMin = 0.0;
    double xMax = 0.0;
    double yMax = 0.0;
};

// A highlight colour, each component from 0 to 1.
struct API_RGBAColor {
    double f_red = 0.0;
    double f_green = 0.0;
    double f_blue = 0.0;
    double f_alpha = 0.0;
};
