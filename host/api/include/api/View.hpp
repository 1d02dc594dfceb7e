#pragma once
// The current window's view: its zoom box, and saving what it shows as a picture file.

#include "IO/Location.hpp"
#include "api/Types.hpp"

// A plan box in model coordinates.
struct API_Box {
    double xMin = 0.0;
    double yMin = 0.0;
    double xMax = 0.0;
    double yMax = 0.0;
};
static_assert(sizeof(API_Box) == 32 && offsetof(API_Box, yMin) == 8 && offsetof(API_Box, xMax) == 16 &&
              offsetof(API_Box, yMax) == 24);

// The file types a view can be saved as.
enum API_FTypeID : Int32 {
    APIFType_None = 0,
    APIFType_JPEGFile = 25,
};

// What AutomateCode::SAVE writes, and where.
struct API_FileSavePars {
    API_FTypeID fileTypeID = APIFType_None;
    IO::Location* file = nullptr;  // the file to write
};
static_assert(sizeof(API_FileSavePars) == 16 && offsetof(API_FileSavePars, file) == 8);

// How a view is saved as a picture; the host reads only the colour depth and the flags.
struct API_SavePars_Picture {
    Int32 colorDepth = 0;      // 6: true colour
    bool withGrid = false;     // draw the grid under the elements
    bool asOnScreen = false;   // draw the elements as the window shows them
    bool withMarkers = false;  // draw markers and their texts
    char reserved[33] = {};
};
static_assert(sizeof(API_SavePars_Picture) == 40 && offsetof(API_SavePars_Picture, withGrid) == 4 &&
              offsetof(API_SavePars_Picture, asOnScreen) == 5 && offsetof(API_SavePars_Picture, withMarkers) == 6 &&
              offsetof(API_SavePars_Picture, reserved) == 7);

// The host's special folders (EnvCode::GSPF).
enum API_SpecFolderID : Int32 {
    API_TemporaryFolderID = 7,
};

// A highlight colour, each component from 0 to 1.
struct API_RGBAColor {
    double f_red = 0.0;
    double f_green = 0.0;
    double f_blue = 0.0;
    double f_alpha = 0.0;
};
static_assert(sizeof(API_RGBAColor) == 32 && offsetof(API_RGBAColor, f_green) == 8 &&
              offsetof(API_RGBAColor, f_blue) == 16 && offsetof(API_RGBAColor, f_alpha) == 24);
