#pragma once
// The vertices of interface quads, built without GL: an image over its rectangle (cut by a horizontal fill, or
// marked for the shader's radial fill) and a text picture placed in its rectangle. Positions are screen pixels
// from the bottom-left corner.

#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <vector>

namespace engine::gl {

struct UiVertex {
    Vector2 position;  // screen pixels
    Vector2 uv;
    Vector4 color;
    /// Where the vertex lies across the element's rectangle (0 to 1, from the bottom-left), for gradients.
    Vector2 local;
};

/// The image's part of its rectangle: all of it, the left `fillAmount` for a horizontal fill, or `fillAmount` of a
/// turn clockwise from the top for a radial one (a fan of triangles from the centre; the turn is measured across the
/// rectangle's fractions). `toScreen` places the rectangle's own space (pixels about the pivot) on the screen;
/// `rectMin` and `rectSize` are the rectangle in that space. Appends whole triangles, or none when nothing of the
/// image shows; returns how many vertices.
int AppendImage(std::vector<UiVertex>& out, const Matrix4& toScreen, Vector2 rectMin, Vector2 rectSize,
                const Color& color, ImageType type, FillMethod method, float fillAmount);

/// The part of an image's rectangle between the fractions `from` and `to` (0 to 1 from its bottom-left corner),
/// textured with the same part of its picture: six vertices; returns how many.
int AppendImagePart(std::vector<UiVertex>& out, const Matrix4& toScreen, Vector2 rectMin, Vector2 rectSize,
                    const Color& color, Vector2 from, Vector2 to);

/// A text picture `textSize` pixels across, placed in the rectangle by `alignment` and centred vertically. The
/// picture's rows run from the top (as fonts are drawn); on an unturned, unscaled element the corner is put on a
/// whole pixel so that glyphs stay sharp. Appends six vertices; returns how many.
int AppendText(std::vector<UiVertex>& out, const Matrix4& toScreen, Vector2 rectMin, Vector2 rectSize, Vector2 textSize,
               TextAlignment alignment, const Color& color);

}  // namespace engine::gl
