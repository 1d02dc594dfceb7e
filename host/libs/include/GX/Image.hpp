#pragma once
// The graphics library's images, read from picture files.

#include <optional>

#include "DG/Image.hpp"
#include "IO/Location.hpp"

namespace GX {

class Image {
public:
    Image() = default;
    // Reads the picture file; a file that is missing or holds no picture the library reads gives
    // an empty image.
    explicit Image(const IO::Location& file);

    bool IsEmpty() const { return !picture_.has_value(); }
    Int32 GetWidth() const { return picture_ ? picture_->width : 0; }
    Int32 GetHeight() const { return picture_ ? picture_->height : 0; }
    // The image as the dialog manager draws it; empty when the image is.
    DG::NativeImage ToDGPicture() const;

private:
    std::optional<Host::RgbPicture> picture_;
};

}  // namespace GX
