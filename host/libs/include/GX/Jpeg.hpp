#pragma once
// JPEG files of 8-bit RGB pictures, written and read with libjpeg.

#include <filesystem>
#include <optional>
#include <vector>

#include "GS/Definitions.hpp"

namespace Host {

struct RgbPicture {
    Int32 width = 0;
    Int32 height = 0;
    std::vector<UInt8> pixels;  // row by row from the top, three bytes (red, green, blue) a pixel

    struct Pixel {
        UInt8 red = 0;
        UInt8 green = 0;
        UInt8 blue = 0;
    };
    Pixel At(Int32 x, Int32 y) const;
};

// Writes the picture as a JPEG file; false when it has no pixels or the file cannot be written.
bool WriteJpeg(const std::filesystem::path& file, const RgbPicture& picture);
// The picture of a JPEG file; nothing when the file is missing or is not a JPEG file.
std::optional<RgbPicture> ReadJpeg(const std::filesystem::path& file);

}  // namespace Host
