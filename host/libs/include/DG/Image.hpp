#pragma once
// The dialog manager's pictures: a native picture made from an image, and the image handle that
// dialog items show.

#include <memory>

#include "GX/Jpeg.hpp"

namespace DG {

// A picture in the form the dialog manager draws.
class NativeImage {
public:
    NativeImage() = default;
    explicit NativeImage(Host::RgbPicture picture)
        : picture_(std::make_shared<const Host::RgbPicture>(std::move(picture)))
    {
    }

    bool IsEmpty() const { return picture_ == nullptr; }
    const std::shared_ptr<const Host::RgbPicture>& Picture() const { return picture_; }

private:
    std::shared_ptr<const Host::RgbPicture> picture_;
};

// A picture a dialog item shows; an empty one shows nothing.
class Image {
public:
    Image() = default;
    explicit Image(const NativeImage& native) : picture_(native.Picture()) {}

    bool IsEmpty() const { return picture_ == nullptr; }
    Int32 GetWidth() const { return picture_ ? picture_->width : 0; }
    Int32 GetHeight() const { return picture_ ? picture_->height : 0; }

private:
    std::shared_ptr<const Host::RgbPicture> picture_;
};

}  // namespace DG
