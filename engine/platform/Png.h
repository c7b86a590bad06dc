#pragma once
// PNG files of 8-bit RGBA pixels: screenshots are written with WritePng; tests read them back with ReadPng.

#include "engine/core/Status.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

/// Pixels of a picture, row by row from the top, four bytes (r, g, b, a) each.
struct PngPicture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    /// Pixel at x from the left and y from the bottom (the engine's screen convention). [Limit: inside the picture]
    const uint8_t* At(int x, int yFromBottom) const {
        return rgba.data() + (size_t(height - 1 - yFromBottom) * size_t(width) + size_t(x)) * 4;
    }
};

/// Writes `width` × `height` RGBA pixels given row by row from the bottom (as GL reads them back).
Status WritePng(const std::filesystem::path& file, int width, int height, const std::vector<uint8_t>& rgbaBottomUp);
/// Reads a PNG file of any colour type, as 8-bit RGBA.
Result<PngPicture> ReadPng(const std::filesystem::path& file);

}  // namespace engine
