#pragma once
// Sprite: a picture an image shows. Sprites are made in code (procedural art) and shared between images; an
// image compares its sprite by identity, so the game can ask which of two sprites a button shows.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct Sprite {
    std::string name;
    /// Pixels.
    int width = 0;
    int height = 0;
    /// Row by row from the bottom, four bytes (r, g, b, a) per pixel; empty: a plain white picture.
    std::vector<uint8_t> rgba;
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace engine
