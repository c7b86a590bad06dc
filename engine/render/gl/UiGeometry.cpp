#include "engine/render/gl/UiGeometry.h"

#include <algorithm>
#include <cmath>

namespace engine::gl {
namespace {

Vector2 Place(const Matrix4& toScreen, Vector2 local) { return Vector2(toScreen * Vector4(local, 0.0f, 1.0f)); }

// Corners bottom-left, top-left, top-right, bottom-right with their uv and rectangle fractions.
void AppendQuad(std::vector<UiVertex>& out, const Vector2 (&position)[4], const Vector2 (&uv)[4],
                const Vector2 (&local)[4], const Vector4& color) {
    static constexpr int kOrder[6] = {0, 1, 2, 0, 2, 3};
    for (int i : kOrder) out.push_back({position[i], uv[i], color, local[i]});
}

}  // namespace

// The part of a turn clockwise from the top that `fill` leaves shown, as a fan of triangles from the centre of the
// rectangle to its edge (in the rectangle's fractions, where the turn is measured).
int AppendRadial(std::vector<UiVertex>& out, const Matrix4& toScreen, Vector2 rectMin, Vector2 rectSize,
                 const Vector4& color, float fill) {
    const Vector2 centre(0.5f, 0.5f);
    // The edge walked clockwise from the top middle: its corners lie at these shares of the turn.
    static constexpr float kCornerTurns[4] = {0.125f, 0.375f, 0.625f, 0.875f};
    static constexpr Vector2 kCorners[4] = {{1.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 1.0f}};
    auto edgeAt = [](float turn) {
        const float angle = turn * 6.2831853f;
        const Vector2 direction(std::sin(angle), std::cos(angle));
        return Vector2(0.5f) + direction * (0.5f / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    auto vertex = [&](Vector2 f) { return UiVertex{Place(toScreen, rectMin + f * rectSize), f, color, f}; };
    Vector2 from(0.5f, 1.0f);
    int added = 0;
    for (int corner = 0; corner <= 4; ++corner) {
        const bool last = corner == 4 || kCornerTurns[corner] >= fill;
        const Vector2 to = last ? edgeAt(fill) : kCorners[corner];
        out.push_back(vertex(centre));
        out.push_back(vertex(from));
        out.push_back(vertex(to));
        added += 3;
        if (last) break;
        from = to;
    }
    return added;
}

int AppendImage(std::vector<UiVertex>& out, const Matrix4& toScreen, Vector2 rectMin, Vector2 rectSize,
                const Color& color, ImageType type, FillMethod method, float fillAmount) {
    if (rectSize.x <= 0.0f || rectSize.y <= 0.0f || color.a <= 0.0f) return 0;
    float shown = 1.0f;  // fraction of the width kept
    if (type == ImageType::Filled) {
        const float fill = std::isfinite(fillAmount) ? std::clamp(fillAmount, 0.0f, 1.0f) : 0.0f;
        if (fill <= 0.0f) return 0;
        if (method == FillMethod::Horizontal) shown = fill;
        else if (fill < 1.0f)
            return AppendRadial(out, toScreen, rectMin, rectSize, Vector4(color.r, color.g, color.b, color.a), fill);
    }
    return AppendImagePart(out, toScreen, rectMin, rectSize, color, Vector2(0.0f), Vector2(shown, 1.0f));
}

int AppendImagePart(std::vector<UiVertex>& out, const Matrix4& toScreen, Vector2 rectMin, Vector2 rectSize,
                    const Color& color, Vector2 from, Vector2 to) {
    const Vector2 lo = rectMin + from * rectSize;
    const Vector2 hi = rectMin + to * rectSize;
    const Vector2 position[4] = {Place(toScreen, lo), Place(toScreen, {lo.x, hi.y}), Place(toScreen, hi),
                                 Place(toScreen, {hi.x, lo.y})};
    const Vector2 uv[4] = {from, {from.x, to.y}, to, {to.x, from.y}};
    AppendQuad(out, position, uv, uv, Vector4(color.r, color.g, color.b, color.a));
    return 6;
}

int AppendText(std::vector<UiVertex>& out, const Matrix4& toScreen, Vector2 rectMin, Vector2 rectSize, Vector2 textSize,
               TextAlignment alignment, const Color& color) {
    if (textSize.x <= 0.0f || textSize.y <= 0.0f || color.a <= 0.0f) return 0;
    float x = rectMin.x;
    if (alignment == TextAlignment::Center) x = rectMin.x + (rectSize.x - textSize.x) * 0.5f;
    if (alignment == TextAlignment::Right) x = rectMin.x + rectSize.x - textSize.x;
    const float y = rectMin.y + (rectSize.y - textSize.y) * 0.5f;
    Vector2 lo(x, y);
    const bool straight = toScreen[0] == Vector4(1, 0, 0, 0) && toScreen[1] == Vector4(0, 1, 0, 0);
    if (straight) {
        // Snap the picture's corner (not the rectangle's) so that each texel covers one pixel.
        const Vector2 screen = Place(toScreen, lo);
        lo += Vector2(std::round(screen.x), std::round(screen.y)) - screen;
    }
    const Vector2 hi = lo + textSize;
    const Vector2 position[4] = {Place(toScreen, lo), Place(toScreen, {lo.x, hi.y}), Place(toScreen, hi),
                                 Place(toScreen, {hi.x, lo.y})};
    // The picture's first row is its top line.
    const Vector2 uv[4] = {{0.0f, 1.0f}, {0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}};
    const Vector2 local[4] = {{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}};
    AppendQuad(out, position, uv, local, Vector4(color.r, color.g, color.b, color.a));
    return 6;
}

}  // namespace engine::gl
