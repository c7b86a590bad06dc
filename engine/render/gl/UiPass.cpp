/*
 * Turns the canvases' graphics into one vertex array and a list of batches, then draws them over
 * the picture. Prepare must run first each frame: it fills the vertices, batches and gradient keys
 * and uploads the vertices. DrawOccluders and Draw then walk the same batches, the first before
 * the world and the second after it. Batches stay in the order the graphics were added, because
 * blending depends on it. Three programs share one vertex shader and one vertex layout: textured,
 * gradient and flat.
 */
#include "engine/render/gl/UiPass.h"

#include "engine/core/GameObject.h"
#include "engine/render/gl/GlShaders.h"
#include "engine/render/gl/TextCache.h"
#include "engine/render/gl/TextureCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>

namespace engine::gl {
namespace {

Color Multiply(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// A button tints the graphic it names; it usually sits on the graphic's object or just above it.
Color TintOf(const Graphic& graphic) {
    // Looks at the graphic's own object first, then its parent. A button that names some other
    // graphic is passed over rather than ending the search.
    for (const Transform* t = &graphic.transform(); t; t = t->parent()) {
        if (const Button* button = t->gameObject().GetComponent<Button>();
            button && button->targetGraphic.get() == &graphic)
            return button->tint();
        if (t != &graphic.transform()) break;  // the object and its parent only
    }
    return Color{};
}

}  // namespace

UiPass::~UiPass() {
    if (m_vao) glDeleteVertexArrays(1, &m_vao);
    if (m_buffer) glDeleteBuffers(1, &m_buffer);
}

// Returns the first build failure, before any GL buffer is made; the names are then still 0 and
// the destructor skips them.
Status UiPass::Init() {
    if (Status built = m_program.Build("ui", shaders::kUiVertex, shaders::kUiFragment); !built) return built;
    if (Status built = m_gradientProgram.Build("ui gradient", shaders::kUiVertex, shaders::kUiGradientFragment); !built)
        return built;
    m_uScreen = m_program.Uniform("uScreen");
    m_uTexture = m_program.Uniform("uTexture");
    m_uDepth = m_program.Uniform("uDepth");
    if (Status built = m_flatProgram.Build("ui flat", shaders::kUiVertex, shaders::kUiFlatFragment); !built)
        return built;
    m_uFlatScreen = m_flatProgram.Uniform("uScreen");
    m_uGradientScreen = m_gradientProgram.Uniform("uScreen");
    m_uGradientTexture = m_gradientProgram.Uniform("uTexture");
    m_gradientUniforms.Locate(m_gradientProgram);
    glGenVertexArrays(1, &m_vao);
    glGenBuffers(1, &m_buffer);
    glBindVertexArray(m_vao);
    constexpr VertexAttribute kLayout[] = {{0, 2, offsetof(UiVertex, position)},
                                           {1, 2, offsetof(UiVertex, uv)},
                                           {2, 4, offsetof(UiVertex, color)},
                                           {3, 2, offsetof(UiVertex, local)}};
    // The attribute setup is recorded in the bound vertex array, so drawing later needs only that
    // array bound.
    PointAttributes(m_buffer, sizeof(UiVertex), kLayout);
    glBindVertexArray(0);
    return Status::Ok();
}

// The vertices must already be at the end of m_vertices, as their start is counted back from
// there: with 18 stored and 6 new, first is 12.
void UiPass::Add(GLuint texture, int gradient, int vertices, bool opaque) {
    if (vertices <= 0) return;
    const GLint first = GLint(m_vertices.size()) - vertices;
    if (!m_batches.empty()) {
        Batch& last = m_batches.back();
        // Only the last batch is considered, so merging never changes the drawing order. Two
        // neighbouring quads at 0 and 6 with one texture become a single batch of 12 vertices.
        if (last.texture == texture && last.gradient < 0 && gradient < 0 && last.opaque == opaque &&
            last.first + last.count == first) {
            last.count += vertices;
            return;
        }
    }
    m_batches.push_back({texture, gradient, first, vertices, opaque});
}

void UiPass::AddImage(const Image& image, const Matrix4& toScreen, const RectTransform::Rect& r, const Color& shown,
                      int gradient, TextureCache& textures, FrameCounters& counters) {
    // Must come before MiddleOf, since the upload is what measures the middle.
    const GLuint texture = textures.Find(image.sprite);
    // Worth splitting: a plain opaque image, unturned, whose opaque middle is a sizeable area of the screen.
    const TextureCache::OpaqueMiddle picture = textures.MiddleOf(image.sprite);
    const Vector2 inset = picture.inset;
    // Scaling and moving are allowed; any turn or skew puts a value in these two cells.
    const bool straight = toScreen[0].y == 0.0f && toScreen[1].x == 0.0f;
    // The middle's size in screen pixels. A 200x100 image at scale 1 with inset (0.045, 0.09)
    // gives 182x82 and is split; at 200x50 the height is 41 and it is drawn whole. A mirrored axis
    // comes out negative and is also drawn whole.
    const Vector2 middle = r.size * (Vector2(1.0f) - 2.0f * inset) * Vector2(toScreen[0].x, toScreen[1].y);
    if (image.type != ImageType::Simple || gradient >= 0 || shown.a < 1.0f || inset.x < 0.0f || !straight ||
        middle.x < 48.0f || middle.y < 48.0f) {
        const int added =
            AppendImage(m_vertices, toScreen, r.min, r.size, shown, image.type, image.fillMethod, image.fillAmount());
        Add(texture, gradient, added);
        counters.graphics += added > 0;
        return;
    }
    // The rim (round corners and edges) blended, as four bands round the middle, then the middle in its one colour,
    // neither blended nor textured: the cheapest pixels a software renderer can fill.
    const Vector2 a = inset, b = Vector2(1.0f) - inset;
    // The bottom and top bands take the full width and the side bands only the height between
    // them, so no pixel is blended twice. Without a sprite the inset is 0: the bands have no area
    // and the middle covers the whole rectangle.
    int rim = 0;
    rim += AppendImagePart(m_vertices, toScreen, r.min, r.size, shown, {0.0f, 0.0f}, {1.0f, a.y});
    rim += AppendImagePart(m_vertices, toScreen, r.min, r.size, shown, {0.0f, b.y}, {1.0f, 1.0f});
    rim += AppendImagePart(m_vertices, toScreen, r.min, r.size, shown, {0.0f, a.y}, {a.x, b.y});
    rim += AppendImagePart(m_vertices, toScreen, r.min, r.size, shown, {b.x, a.y}, {1.0f, b.y});
    Add(texture, -1, rim);
    // The flat program samples no texture, so the picture's colour is multiplied in here.
    const Color flat{shown.r * picture.colour.r, shown.g * picture.colour.g, shown.b * picture.colour.b, 1.0f};
    // The quad is appended while the arguments are evaluated, so Add already sees it at the end of
    // the array.
    Add(0, -1, AppendImagePart(m_vertices, toScreen, r.min, r.size, flat, a, b), true);
    ++counters.graphics;
}

void UiPass::Prepare(const SceneLists& lists, TextureCache& textures, TextCache& texts, int width, int height,
                     uint64_t frame, FrameCounters& counters) {
    // The three lists index into each other and are cleared together.
    m_vertices.clear();
    m_batches.clear();
    m_gradients.clear();
    for (const CanvasItem& canvas : lists.canvases) {
        for (uint32_t i = canvas.first; i < canvas.first + canvas.count; ++i) {
            const Graphic& graphic = *lists.graphics[i];
            RectTransform* rect = graphic.rectTransform();
            if (!rect) continue;
            // Must precede reading the matrix and rectangle below.
            rect->UpdateLayout();  // widgets moved since the frame's layout pass are drawn where they are now
            const Matrix4 toScreen = graphic.transform().localToWorldMatrix();
            const RectTransform::Rect r = rect->rect();
            const Color color = Multiply(graphic.color, TintOf(graphic));
            if (const auto* image = dynamic_cast<const Image*>(&graphic)) {
                Color shown = color;
                int gradient = -1;
                if (image->material) {
                    // Applied before AddImage, so a translucent material also keeps the image from
                    // being split.
                    shown = Multiply(shown, image->material->color);
                    if (GradientModeOf(image->material->shaderName) != GradientMode::None) {
                        // Taken before the push, so it is the index the new keys will have.
                        gradient = int(m_gradients.size());
                        m_gradients.push_back(GradientKeysOf(*image->material));
                    }
                }
                AddImage(*image, toScreen, r, shown, gradient, textures, counters);
            } else if (const auto* text = dynamic_cast<const Text*>(&graphic)) {
                // Whole pixels: 120.7 wraps at 120, and a rectangle narrower than one pixel passes
                // 0.
                const int wrap = r.size.x >= 1.0f ? int(std::floor(r.size.x)) : 0;
                const TextCache::Entry* picture = texts.Get(text->text, text->fontSize, wrap, text->alignment, frame);
                if (!picture) continue;
                const int added =
                    AppendText(m_vertices, toScreen, r.min, r.size,
                               Vector2(float(picture->width), float(picture->height)), text->alignment, color);
                Add(picture->texture, -1, added);
                counters.graphics += added > 0;
            }
        }
    }
    // Nothing to upload; Draw and DrawOccluders also stop on an empty list.
    if (m_batches.empty()) return;

    glBindBuffer(GL_ARRAY_BUFFER, m_buffer);
    if (m_vertices.size() > m_capacity) {
        // At least doubles, so slow growth does not reallocate every frame: room for 100 and a
        // need of 130 gives 200.
        m_capacity = std::max(m_vertices.size(), m_capacity * 2);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(m_capacity * sizeof(UiVertex)), nullptr, GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(m_vertices.size() * sizeof(UiVertex)), m_vertices.data());
    m_screen = Vector2(float(std::max(width, 1)), float(std::max(height, 1)));
}

void UiPass::DrawOccluders() {
    // Without an opaque batch the GL state is left untouched.
    if (std::none_of(m_batches.begin(), m_batches.end(), [](const Batch& b) { return b.opaque; })) return;
    m_program.Use();
    glUniform2f(m_uScreen, m_screen.x, m_screen.y);
    glUniform1f(m_uDepth, -1.0f);  // the near plane: nothing of the world is in front of it
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    // Depth is written only while the test is enabled, so it is turned on with a comparison that
    // always passes.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_ALWAYS);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(m_vao);
    for (const Batch& batch : m_batches)
        if (batch.opaque) glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
    glBindVertexArray(0);
    // World pixels behind a middle now fail this comparison against the near plane. Depth testing
    // and depth writes stay on.
    glDepthFunc(GL_LESS);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // The textured program is still in use, and Draw shares it without setting this uniform
    // itself.
    glUniform1f(m_uDepth, 0.0f);
}

void UiPass::Draw(FrameCounters& counters) {
    if (m_batches.empty()) return;
    const Vector2 screen = m_screen;
    // The occluders left the near plane in the depth buffer, which would otherwise reject
    // interface pixels drawn there.
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that it builds up as coverage: half over opaque gives 0.5 + 0.5
    // = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Uniforms go to the program in use, so each is activated in turn. The textured one comes
    // last, to match gradientSet starting at -1.
    m_gradientProgram.Use();
    glUniform2f(m_uGradientScreen, screen.x, screen.y);
    glUniform1i(m_uGradientTexture, 0);
    m_flatProgram.Use();
    glUniform2f(m_uFlatScreen, screen.x, screen.y);
    m_program.Use();
    glUniform2f(m_uScreen, screen.x, screen.y);
    glUniform1i(m_uTexture, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(m_vao);
    int gradientSet = -1;  // the batch whose keys the gradient program holds; -1: the plain program is in use
    for (const Batch& batch : m_batches) {
        if (batch.opaque) {  // an opaque middle: one colour, neither textured nor blended
            m_flatProgram.Use();
            glDisable(GL_BLEND);
            glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
            glEnable(GL_BLEND);
            // Returns to the textured program and records that, so a following plain batch needs
            // no switch and a gradient one makes it.
            m_program.Use();
            gradientSet = -1;
            ++counters.drawCalls;
            continue;
        }
        // Plain batches in a row share -1 and skip the switch; a new gradient index loads its own
        // keys.
        if (batch.gradient != gradientSet) {
            if (batch.gradient < 0) {
                m_program.Use();
            } else {
                m_gradientProgram.Use();
                const GradientKeys& keys = m_gradients[size_t(batch.gradient)];
                m_gradientUniforms.Apply(keys);
            }
            gradientSet = batch.gradient;
        }
        glBindTexture(GL_TEXTURE_2D, batch.texture);
        glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
        ++counters.drawCalls;
    }
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    // Clearing depth also obeys this mask, so leaving it off would stop a later clear from
    // working.
    glDepthMask(GL_TRUE);
}

}  // namespace engine::gl
