/*
 * Moves pictures between memory and PNG files through libpng's simplified API, in which one
 * png_image carries the size, the pixel format and the error text. Rows go in from the bottom up
 * but come back from the top down, so a picture read back is addressed through PngPicture::At to
 * match what was written. Both directions report a failure with the file's name and a reason.
 */
#include "engine/platform/Png.h"

#include <fmt/format.h>
#include <png.h>

#include <cstring>

namespace engine {

Status WritePng(const std::filesystem::path& file, int width, int height, const std::vector<uint8_t>& rgbaBottomUp) {
    // The product is taken in size_t so that a large picture does not overflow int. A 2x2 picture
    // needs 16 bytes; a longer buffer is accepted and its tail ignored.
    if (width <= 0 || height <= 0 || rgbaBottomUp.size() < size_t(width) * size_t(height) * 4)
        return Status::Failure(fmt::format("{}: no picture to write ({}x{}, {} bytes)", file.string(), width, height,
                                           rgbaBottomUp.size()));
    png_image image;
    // libpng expects a zeroed struct with its version set before the first call.
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(width);
    image.height = png_uint_32(height);
    image.format = PNG_FORMAT_RGBA;
    // A negative stride walks the rows from the last one up: the bottom row given first ends up at the bottom.
    const png_int_32 stride = -png_int_32(width * 4);
    if (!png_image_write_to_file(&image, file.c_str(), 0, rgbaBottomUp.data(), stride, nullptr)) {
        std::string reason = image.message;
        png_image_free(&image);
        return Status::Failure(fmt::format("{}: cannot write the PNG file ({})", file.string(), reason));
    }
    return Status::Ok();
}

Result<PngPicture> ReadPng(const std::filesystem::path& file) {
    png_image image;
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str()))
        return Status::Failure(fmt::format("{}: not a readable PNG file ({})", file.string(), image.message));
    // The format is set after the header is read, since that step fills in the file's own format.
    // PNG_IMAGE_SIZE below and the final conversion both depend on it.
    image.format = PNG_FORMAT_RGBA;
    PngPicture picture;
    picture.width = int(image.width);
    picture.height = int(image.height);
    picture.rgba.assign(PNG_IMAGE_SIZE(image), 0);
    // A stride of 0 means tightly packed rows, top row first, as PngPicture stores them.
    if (!png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr)) {
        std::string reason = image.message;
        png_image_free(&image);
        return Status::Failure(fmt::format("{}: damaged PNG file ({})", file.string(), reason));
    }
    return picture;
}

}  // namespace engine
