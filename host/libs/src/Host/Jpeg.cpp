#include "GX/Jpeg.hpp"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

// clang-format off
#include <jpeglib.h>
// clang-format on

namespace Host {
namespace {

constexpr int kQuality = 90;

// libjpeg reports a fatal error by calling error_exit, which must not return: it jumps back to the
// call that began the work. The functions that set the jump point hold no object with a destructor,
// so the jump skips none.
struct ErrorTrap {
    jpeg_error_mgr manager;
    std::jmp_buf jumpBack;
};

void JumpBack(j_common_ptr info) { std::longjmp(reinterpret_cast<ErrorTrap*>(info->err)->jumpBack, 1); }

void SilenceMessages(j_common_ptr) {}

jpeg_error_mgr* TrapErrors(ErrorTrap& trap)
{
    jpeg_error_mgr* manager = jpeg_std_error(&trap.manager);
    manager->error_exit = JumpBack;
    manager->output_message = SilenceMessages;
    return manager;
}

// Compresses the picture into a buffer that libjpeg allocates; the caller frees it with free().
bool Compress(const RgbPicture& picture, unsigned char** bytes, unsigned long* size)
{
    jpeg_compress_struct info;
    ErrorTrap trap;
    info.err = TrapErrors(trap);
    if (setjmp(trap.jumpBack) != 0) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, bytes, size);
    info.image_width = static_cast<JDIMENSION>(picture.width);
    info.image_height = static_cast<JDIMENSION>(picture.height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, kQuality, TRUE);
    jpeg_start_compress(&info, TRUE);
    const std::size_t stride = static_cast<std::size_t>(picture.width) * 3;
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(picture.pixels.data() + info.next_scanline * stride);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

// Reads the size of the picture in the bytes; false when they are no JPEG data.
bool ReadHeader(const std::vector<unsigned char>& bytes, Int32* width, Int32* height)
{
    jpeg_decompress_struct info;
    ErrorTrap trap;
    info.err = TrapErrors(trap);
    if (setjmp(trap.jumpBack) != 0) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    const bool isJpeg = jpeg_read_header(&info, TRUE) == JPEG_HEADER_OK;
    *width = static_cast<Int32>(info.image_width);
    *height = static_cast<Int32>(info.image_height);
    jpeg_destroy_decompress(&info);
    return isJpeg;
}

// Decompresses the bytes as RGB into pixels, which hold room for the whole picture.
bool Decompress(const std::vector<unsigned char>& bytes, UInt8* pixels, Int32 width, Int32 height)
{
    jpeg_decompress_struct info;
    ErrorTrap trap;
    info.err = TrapErrors(trap);
    if (setjmp(trap.jumpBack) != 0) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    if (static_cast<Int32>(info.output_width) != width || static_cast<Int32>(info.output_height) != height ||
        info.output_components != 3) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    const std::size_t stride = static_cast<std::size_t>(width) * 3;
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = pixels + info.output_scanline * stride;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

// Pictures larger than this many pixels are refused as broken files.
constexpr Int64 kMaxPixels = 64ll * 1024 * 1024;

}  // namespace

RgbPicture::Pixel RgbPicture::At(Int32 x, Int32 y) const
{
    const std::size_t offset = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x) * 3;
    return {pixels.at(offset), pixels.at(offset + 1), pixels.at(offset + 2)};
}

bool WriteJpeg(const std::filesystem::path& file, const RgbPicture& picture)
{
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.pixels.size() != static_cast<std::size_t>(picture.width) * picture.height * 3)
        return false;
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    const bool compressed = Compress(picture, &bytes, &size);
    bool written = false;
    if (compressed) {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(size));
        written = static_cast<bool>(out.flush());
    }
    std::free(bytes);
    return written;
}

std::optional<RgbPicture> ReadJpeg(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    RgbPicture picture;
    if (bytes.empty() || !ReadHeader(bytes, &picture.width, &picture.height) || picture.width <= 0 ||
        picture.height <= 0 || static_cast<Int64>(picture.width) * picture.height > kMaxPixels)
        return std::nullopt;
    picture.pixels.resize(static_cast<std::size_t>(picture.width) * picture.height * 3);
    if (!Decompress(bytes, picture.pixels.data(), picture.width, picture.height))
        return std::nullopt;
    return picture;
}

}  // namespace Host
