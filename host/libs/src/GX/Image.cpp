/*
 * Reads the JPEG once, at construction; a failed read yields an empty native image.
 */
#include "GX/Image.hpp"

namespace GX {

Image::Image(const IO::Location& file) : picture_(Host::ReadJpeg(file.Path())) {}

DG::NativeImage Image::ToDGPicture() const { return picture_ ? DG::NativeImage(*picture_) : DG::NativeImage(); }

}  // namespace GX
