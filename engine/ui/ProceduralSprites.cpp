/*
 * Rasterises white shapes into RGBA sprites. Each Make function builds a distance function in
 * pixels about the sprite's centre, y up, and hands it to Draw, which evaluates it once per pixel
 * and stores the result as alpha. Shapes made of several parts take the std::min of their
 * distances, which gives the union. Sizes are clamped to 1 to 4096 both in Draw and where a
 * shape's own dimensions are worked out, so the two limits must stay equal or the shape no longer
 * fits its sprite.
 */
#include "engine/ui/ProceduralSprites.h"

#include "engine/core/Math.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace engine {
namespace {

constexpr float kPi = 3.14159265f;

// Fills a sprite from a signed distance in pixels (negative inside): a pixel is as opaque as the share of it the
// shape covers, which a distance of ±0.5 pixel around the edge approximates well.
SpritePtr Draw(std::string name, int width, int height, const std::function<float(Vector2)>& distance) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::move(name);
    sprite->width = std::clamp(width, 1, 4096);
    sprite->height = std::clamp(height, 1, 4096);
    // Four bytes per pixel, rows packed without padding; a sprite at the size limit takes 64 MiB.
    sprite->rgba.resize(size_t(sprite->width) * size_t(sprite->height) * 4);
    const Vector2 centre(float(sprite->width) * 0.5f, float(sprite->height) * 0.5f);
    for (int y = 0; y < sprite->height; ++y) {
        for (int x = 0; x < sprite->width; ++x) {
            // Pixel centres about the middle of the sprite, y up (rows run from the bottom).
            const Vector2 p(float(x) + 0.5f - centre.x, float(y) + 0.5f - centre.y);
            // A distance of 0 gives half coverage, -0.5 or less full coverage, and 0.5 or more
            // none.
            const float coverage = std::clamp(0.5f - distance(p), 0.0f, 1.0f);
            uint8_t* px = &sprite->rgba[(size_t(y) * size_t(sprite->width) + size_t(x)) * 4];
            // Colour is white even where alpha is 0, so blending neighbouring pixels brings in no
            // dark fringe.
            px[0] = px[1] = px[2] = 255;
            px[3] = uint8_t(std::lround(coverage * 255.0f));
        }
    }
    return sprite;
}

// Signed distance to a box of half-size `half` about the origin. Taking abs folds the four
// quadrants into one, and q is the offset from the centre of that corner's arc. The length term
// measures points beyond the arc centre, the min term points deeper inside. With half (10, 10) and
// radius 4, the point (10, 0) gives q = (4, -6) and 4 + 0 - 4 = 0, exactly on the edge. The radius
// is held to the shorter half side, so an oversized one gives fully round ends.
float RoundedBox(Vector2 p, Vector2 half, float radius) {
    radius = std::clamp(radius, 0.0f, std::min(half.x, half.y));
    const Vector2 q = glm::abs(p) - half + Vector2(radius);
    return glm::length(glm::max(q, Vector2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

// Distance to the segment a-b, less half the stroke: a stroke with round ends.
float Stroke(Vector2 p, Vector2 a, Vector2 b, float thickness) {
    const Vector2 pa = p - a, ba = b - a;
    // h is how far along the segment the nearest point lies, 0 at a and 1 at b. Clamping it makes
    // the round ends, and the floor under the divisor covers a equal to b.
    const float h = std::clamp(glm::dot(pa, ba) / std::max(glm::dot(ba, ba), 1e-6f), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - thickness * 0.5f;
}

// Signed distance to a closed polygon (any winding), after Inigo Quilez's sdPolygon.
float Polygon(Vector2 p, const std::vector<Vector2>& v) {
    // Needs at least one vertex. d holds the squared distance throughout, so a single square root
    // at the end is enough.
    float d = glm::dot(p - v[0], p - v[0]);
    float s = 1.0f;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        const Vector2 e = v[j] - v[i];
        const Vector2 w = p - v[i];
        const Vector2 b = w - e * std::clamp(glm::dot(w, e) / std::max(glm::dot(e, e), 1e-9f), 0.0f, 1.0f);
        d = std::min(d, glm::dot(b, b));
        const bool c1 = p.y >= v[i].y;
        const bool c2 = p.y < v[j].y;
        const bool c3 = e.x * w.y > e.y * w.x;
        // The sign flips for each edge that crosses the horizontal ray from p towards +x, so an
        // odd number of crossings means inside. Using >= at one end and < at the other counts a
        // vertex shared by two edges once when the outline passes through it.
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}

std::vector<Vector2> StarPoints(float outer, float inner) {
    std::vector<Vector2> points;
    for (int i = 0; i < 10; ++i) {
        // Points lie 36 degrees apart with alternating radii: i = 0 is at 90 degrees on the outer
        // one, i = 1 at 126 degrees on the inner one.
        const float angle = kPi * 0.5f + float(i) * kPi / 5.0f;  // first point straight up
        const float r = (i % 2 == 0) ? outer : inner;
        points.emplace_back(std::cos(angle) * r, std::sin(angle) * r);
    }
    return points;
}

std::vector<Vector2> HeartPoints(float scale) {
    // The classic heart curve, sampled; it spans about 32 × 29 units before scaling.
    std::vector<Vector2> points;
    for (int i = 0; i < 64; ++i) {
        const float t = 2.0f * kPi * float(i) / 64.0f;
        const float x = 16.0f * std::pow(std::sin(t), 3.0f);
        const float y = 13.0f * std::cos(t) - 5.0f * std::cos(2 * t) - 2.0f * std::cos(3 * t) - std::cos(4 * t);
        // The curve runs from y = -17 at the tip to about 12 at the lobes, so adding 2.5 centres
        // it vertically.
        points.emplace_back(x * scale, (y + 2.5f) * scale);
    }
    return points;
}

}  // namespace

std::string_view SpriteIconName(SpriteIcon icon) {
    // Must keep the order of SpriteIcon, whose value is the index.
    static constexpr std::array<std::string_view, 9> kNames{"Check", "Cross", "Plus",  "Minus", "Play",
                                                            "Pause", "Star",  "Heart", "Arrow"};
    const size_t index = size_t(icon);
    return index < kNames.size() ? kNames[index] : std::string_view("?");
}

SpritePtr MakeRoundedRectSprite(int width, int height, float cornerRadius, float outline) {
    // Half a pixel in from the edge so that the border pixels are soft rather than cut.
    const Vector2 half(float(std::clamp(width, 1, 4096)) * 0.5f - 0.5f,
                       float(std::clamp(height, 1, 4096)) * 0.5f - 0.5f);
    const float radius = std::max(cornerRadius, 0.0f);
    const float thickness = std::max(outline, 0.0f);
    // The name shows width and height as requested, before clamping.
    return Draw(fmt::format("RoundedRect {}x{} r{}{}", width, height, radius,
                            thickness > 0.0f ? fmt::format(" outline {}", thickness) : std::string()),
                width, height, [=](Vector2 p) {
                    const float d = RoundedBox(p, half, radius);
                    // The border grows inwards from the outer edge: with thickness 4, d = 0 and d
                    // = -4 both give 0, and d = -2 gives -2, the middle of the band.
                    return thickness > 0.0f ? std::abs(d + thickness * 0.5f) - thickness * 0.5f : d;
                });
}

SpritePtr MakeCircleSprite(int diameter) {
    // A diameter of 64 gives radius 31.5, leaving half a pixel for the soft edge.
    const float r = float(std::clamp(diameter, 1, 4096)) * 0.5f - 0.5f;
    return Draw(fmt::format("Circle {}", diameter), diameter, diameter, [=](Vector2 p) { return glm::length(p) - r; });
}

SpritePtr MakeRingSprite(int diameter, float thickness) {
    const float t = std::max(thickness, 0.5f);
    // r is the middle of the band: diameter 64 and thickness 4 give 29.5, so the ring covers radii
    // 27.5 to 31.5.
    const float r = float(std::clamp(diameter, 1, 4096)) * 0.5f - 0.5f - t * 0.5f;
    return Draw(fmt::format("Ring {} t{}", diameter, thickness), diameter, diameter,
                [=](Vector2 p) { return std::abs(glm::length(p) - r) - t * 0.5f; });
}

SpritePtr MakeIconSprite(SpriteIcon icon, int size) {
    const float s = float(std::clamp(size, 1, 4096));
    const float u = s / 100.0f;  // icons are laid out on a 100 × 100 grid about the centre
    // Scales with the icon: at size 50, u is 0.5 and strokes are 7 pixels thick.
    const float stroke = 14.0f * u;
    std::function<float(Vector2)> shape;
    switch (icon) {
        case SpriteIcon::Check:
            shape = [=](Vector2 p) {
                return std::min(Stroke(p, {-30 * u, 0}, {-10 * u, -22 * u}, stroke),
                                Stroke(p, {-10 * u, -22 * u}, {32 * u, 26 * u}, stroke));
            };
            break;
        case SpriteIcon::Cross:
            shape = [=](Vector2 p) {
                return std::min(Stroke(p, {-28 * u, -28 * u}, {28 * u, 28 * u}, stroke),
                                Stroke(p, {-28 * u, 28 * u}, {28 * u, -28 * u}, stroke));
            };
            break;
        case SpriteIcon::Plus:
            shape = [=](Vector2 p) {
                return std::min(Stroke(p, {-32 * u, 0}, {32 * u, 0}, stroke),
                                Stroke(p, {0, -32 * u}, {0, 32 * u}, stroke));
            };
            break;
        case SpriteIcon::Minus: shape = [=](Vector2 p) { return Stroke(p, {-32 * u, 0}, {32 * u, 0}, stroke); }; break;
        case SpriteIcon::Play: {
            const std::vector<Vector2> triangle{{-26 * u, -34 * u}, {-26 * u, 34 * u}, {34 * u, 0}};
            // Subtracting from the distance grows the outline by 2 units and rounds its corners.
            // The lambda holds its own copy of the points, which go out of scope with this case.
            shape = [=](Vector2 p) { return Polygon(p, triangle) - 2.0f * u; };
            break;
        }
        case SpriteIcon::Pause:
            shape = [=](Vector2 p) {
                return std::min(RoundedBox(p - Vector2(-16 * u, 0), {9 * u, 32 * u}, 3 * u),
                                RoundedBox(p - Vector2(16 * u, 0), {9 * u, 32 * u}, 3 * u));
            };
            break;
        case SpriteIcon::Star: {
            const std::vector<Vector2> star = StarPoints(44 * u, 18 * u);
            // The star reaches 44 units up but only about 36 down, so it is moved down by 3 to
            // look centred.
            shape = [=](Vector2 p) { return Polygon(p - Vector2(0, -3 * u), star) - 1.5f * u; };
            break;
        }
        case SpriteIcon::Heart: {
            const std::vector<Vector2> heart = HeartPoints(2.6f * u);
            shape = [=](Vector2 p) { return Polygon(p, heart); };
            break;
        }
        case SpriteIcon::Arrow:
            shape = [=](Vector2 p) {
                return std::min({Stroke(p, {-32 * u, 0}, {30 * u, 0}, stroke),
                                 Stroke(p, {30 * u, 0}, {6 * u, 24 * u}, stroke),
                                 Stroke(p, {30 * u, 0}, {6 * u, -24 * u}, stroke)});
            };
            break;
    }
    // A value outside the enum leaves shape empty, and calling an empty std::function throws; a
    // constant distance of 1 gives a fully transparent sprite instead.
    if (!shape) shape = [](Vector2) { return 1.0f; };
    return Draw(fmt::format("Icon {} {}", SpriteIconName(icon), size), size, size, shape);
}

}  // namespace engine
