/*
 * Paints the hero portraits and card frames pixel by pixel, without image files. A picture is a
 * list of layers, each a signed distance function with a colour, which Paint evaluates at every
 * pixel centre and blends into an RGBA sprite. HeroPortrait and CardFrame keep finished sprites in
 * function-local maps, so each theme or frame size is painted on its first request and shared
 * afterwards. The maps have no lock, so these functions must not be called from several threads at
 * once.
 */
#include "content/ui/HeroArt.h"

#include "content/lab/ThemeLooks.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>

namespace content::ui {

namespace {

using engine::Color;
using engine::Vector2;

constexpr float kPi = 3.14159265f;
constexpr Color kSkin{0.98f, 0.82f, 0.68f, 1.0f};
constexpr Color kEye{0.08f, 0.08f, 0.12f, 1.0f};

// One layer of a picture: a signed distance in pixels (negative inside) and the colour it paints.
struct Layer {
    std::function<float(Vector2)> distance;
    Color color;
};

// Paints the layers over one another, back to front, with soft edges; what no layer covers stays clear.
engine::SpritePtr Paint(std::string name, int width, int height, const std::vector<Layer>& layers) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = std::move(name);
    sprite->width = width;
    sprite->height = height;
    sprite->rgba.resize(size_t(width) * size_t(height) * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Takes the pixel's centre relative to the picture's middle: for a width of 128, x
            // runs from -63.5 to 63.5. Shapes treat positive y as up, so row 0 is the bottom of
            // the picture.
            const Vector2 p(float(x) + 0.5f - float(width) * 0.5f, float(y) + 0.5f - float(height) * 0.5f);
            Color out{0.0f, 0.0f, 0.0f, 0.0f};
            for (const Layer& layer : layers) {
                // Turns distance into coverage across one pixel: half a pixel outside gives 0, on
                // the edge 0.5, half a pixel inside 1. This is the soft edge, and it is why
                // distances must be in pixels.
                const float a = std::clamp(0.5f - layer.distance(p), 0.0f, 1.0f) * layer.color.a;
                out.r = out.r * (1.0f - a) + layer.color.r * a;
                out.g = out.g * (1.0f - a) + layer.color.g * a;
                out.b = out.b * (1.0f - a) + layer.color.b * a;
                out.a = out.a + a * (1.0f - out.a);
            }
            // The blend above is premultiplied; sprites store straight colour.
            const float k = out.a > 0.0f ? 1.0f / out.a : 0.0f;
            uint8_t* px = &sprite->rgba[(size_t(y) * size_t(width) + size_t(x)) * 4];
            // Rounds to the nearest byte. A pure red pixel covered by half over nothing holds r
            // 0.5 and a 0.5; k is then 2, and it is stored as 255, 0, 0, 128. On an uncovered
            // pixel k is 0, which avoids dividing by zero.
            const auto byte = [](float v) { return uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
            px[0] = byte(out.r * k);
            px[1] = byte(out.g * k);
            px[2] = byte(out.b * k);
            px[3] = byte(out.a);
        }
    }
    return sprite;
}

float Disc(Vector2 p, Vector2 centre, float radius) { return glm::length(p - centre) - radius; }

// Signed distance to a rounded box, where half is half its width and height. The length term
// measures outside the box, the min term inside it. With half (10, 5) and radius 2, the point (13,
// 0) gives q = (5, -3) and 5 + 0 - 2 = 3; the centre gives q = (-8, -3) and 0 - 3 - 2 = -5.
float Box(Vector2 p, Vector2 centre, Vector2 half, float radius) {
    radius = std::min(radius, std::min(half.x, half.y));
    const Vector2 q = glm::abs(p - centre) - half + Vector2(radius);
    return glm::length(glm::max(q, Vector2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

Color Darker(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// Layers are listed back to front, so the skin disc covers the lower part of the hair cap, and the
// fringe, band, eyes and mouth go over the skin. Lengths are written for a picture 128 pixels
// across, and s scales them to kPortraitSize.
engine::SpritePtr DrawPortrait(Constants::AnimeType theme) {
    const ThemeLook& look = LookOf(theme);
    const float s = float(kPortraitSize) / 128.0f;
    // Hair spikes differ by theme, so two themes of close colours still read apart.
    const int spikes = 3 + int(theme) % 4;
    // The spike count repeats every 4 themes and the length every 3, so a pair recurs only after
    // 12 consecutive values. Value 5 gets 3 + 1 = 4 spikes of length 14 + 8 = 22, before scaling.
    const float spikeLength = (14.0f + 4.0f * float(int(theme) % 3)) * s;
    const float headRadius = 34.0f * s;
    const Vector2 head(0.0f, -6.0f * s);
    std::vector<Layer> layers;
    layers.push_back({[s](Vector2 p) { return Disc(p, {0.0f, 0.0f}, 62.0f * s); }, Darker(look.secondary, 0.8f)});
    layers.push_back({[s](Vector2 p) {
                          return Box(p, {0.0f, -58.0f * s}, {44.0f * s, 22.0f * s}, 18.0f * s);
                      },
                      look.primary});  // shoulders
    layers.push_back({[=](Vector2 p) {
                          // A hair cap over the head's top with spikes fanned across it.
                          float d = Disc(p, head + Vector2(0.0f, 8.0f * s), headRadius + 4.0f * s);
                          for (int i = 0; i < spikes; ++i) {
                              // Fans the tips evenly from 0.2 to 0.8 of a half turn; four spikes
                              // stand at 36, 72, 108 and 144 degrees. Taking the smallest distance
                              // joins cap and tips into one shape.
                              const float a = kPi * (0.2f + 0.6f * float(i) / float(std::max(spikes - 1, 1)));
                              const Vector2 tip = head + Vector2(std::cos(a), std::sin(a)) * (headRadius + spikeLength);
                              d = std::min(d, Disc(p, tip, 9.0f * s));
                          }
                          return d;
                      },
                      look.primary});
    layers.push_back({[=](Vector2 p) { return Disc(p, head, headRadius); }, kSkin});
    layers.push_back({[=](Vector2 p) {
                          // The hair's fringe over the forehead.
                          return std::max(Disc(p, head + Vector2(0.0f, 6.0f * s), headRadius + 1.0f * s),
                                          -(p.y - (head.y + 16.0f * s)));
                      },
                      look.primary});
    layers.push_back({[=](Vector2 p) {
                          return Box(p, head + Vector2(0.0f, 12.0f * s), {35.0f * s, 4.0f * s}, 2.0f);
                      },
                      look.secondary});  // band
    // Each eye's function copies side. A reference would dangle, because Paint calls these
    // functions after the loop has ended.
    for (float side : {-1.0f, 1.0f})
        layers.push_back(
            {[=](Vector2 p) { return Disc(p, head + Vector2(side * 12.0f * s, -2.0f * s), 4.5f * s); }, kEye});
    layers.push_back({[=](Vector2 p) {
                          return Box(p, head + Vector2(0.0f, -18.0f * s), {8.0f * s, 1.5f * s}, 1.5f);
                      },
                      Darker(kSkin, 0.55f)});  // mouth
    return Paint("Portrait_" + Constants::ToString(theme), kPortraitSize, kPortraitSize, layers);
}

// The rim is inset by 1 pixel and the face by 7, so painting the face over the rim leaves a border
// 6 pixels wide at any card size.
engine::SpritePtr DrawCardFrame(bool firstUnlock, int width, int height) {
    const Color rim = firstUnlock ? Color{1.0f, 0.78f, 0.18f, 1.0f} : Color{0.62f, 0.70f, 0.82f, 1.0f};
    const Color face = firstUnlock ? Color{0.36f, 0.20f, 0.05f, 1.0f} : Color{0.14f, 0.17f, 0.25f, 1.0f};
    const Color shine = firstUnlock ? Color{1.0f, 0.95f, 0.6f, 0.9f} : Color{0.85f, 0.90f, 1.0f, 0.5f};
    const Vector2 half(float(width) * 0.5f, float(height) * 0.5f);
    const float radius = std::min(half.x, half.y) * 0.18f;
    std::vector<Layer> layers;
    layers.push_back({[=](Vector2 p) { return Box(p, {0.0f, 0.0f}, half - Vector2(1.0f), radius); }, rim});
    layers.push_back({[=](Vector2 p) { return Box(p, {0.0f, 0.0f}, half - Vector2(7.0f), radius - 4.0f); }, face});
    // A thin bright line inside the rim, along the top.
    layers.push_back({[=](Vector2 p) {
                          return std::max(std::abs(Box(p, {0.0f, 0.0f}, half - Vector2(4.0f), radius - 2.0f)) - 1.0f,
                                          -(p.y - half.y * 0.3f));
                      },
                      shine});
    return Paint(firstUnlock ? "FirstUnlock" : "NormalUnlock", width, height, layers);
}

}  // namespace

// Drawn once per run of the program and shared: every scene load builds the screens anew, and sprites never
// change once drawn.
engine::SpritePtr HeroPortrait(Constants::AnimeType theme) {
    static std::map<Constants::AnimeType, engine::SpritePtr> drawn;
    // Indexing the map adds a null pointer for a new theme, and the null marks it as not drawn
    // yet.
    engine::SpritePtr& sprite = drawn[theme];
    if (!sprite) sprite = DrawPortrait(theme);
    return sprite;
}

engine::SpritePtr CardFrame(bool firstUnlock, int width, int height) {
    static std::map<std::tuple<bool, int, int>, engine::SpritePtr> drawn;
    // The size belongs to the key because the border widths are fixed in pixels: a frame stretched
    // from another size would have a different rim.
    engine::SpritePtr& sprite = drawn[{firstUnlock, width, height}];
    if (!sprite) sprite = DrawCardFrame(firstUnlock, width, height);
    return sprite;
}

std::vector<UIManager::HeroSprites> HeroSpritesTable() {
    std::vector<UIManager::HeroSprites> table;
    // Steps through the enum by integer value, so the themes must be numbered without gaps between
    // these two. The first call paints every portrait not yet drawn; later calls build a new table
    // around the same sprites.
    for (int value = int(Constants::AnimeType::DRAGONBALL); value <= int(Constants::AnimeType::MY_HERO_ACADEMIA);
         ++value) {
        const auto theme = Constants::AnimeType(value);
        table.push_back({theme, HeroPortrait(theme)});
    }
    return table;
}

}  // namespace content::ui
