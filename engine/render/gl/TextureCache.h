#pragma once
// TextureCache: the GL textures behind interface sprites, uploaded on first use and kept while the sprite lives,
// and the framebuffers that cameras with a RenderTexture draw into (whose colour texture is what an image with
// that sprite shows).

#include "engine/core/Math.h"
#include "engine/ui/Sprite.h"

#include <epoxy/gl.h>

#include <memory>
#include <unordered_map>

namespace engine {
class RenderTexture;
}

namespace engine::gl {

class TextureCache {
public:
    struct Target {
        std::weak_ptr<const Sprite> sprite;
        GLuint framebuffer = 0;
        GLuint color = 0;
        GLuint depth = 0;
        int width = 0;
        int height = 0;
    };

    TextureCache() = default;
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    void Init();
    /// A 1 × 1 white texture: what images without a sprite are drawn with.
    GLuint white() const { return m_white; }
    /// The texture that shows `sprite`: a render texture's picture, else the sprite's pixels.
    GLuint Find(const SpritePtr& sprite);
    /// Where a picture is one opaque colour: from `inset` in from each edge (fractions of its width and height, the
    /// same number of pixels on every side, as round corners give it) inwards.
    struct OpaqueMiddle {
        Vector2 inset{-1.0f};  // negative: the picture has no such middle
        Color colour{1.0f, 1.0f, 1.0f, 1.0f};
    };
    /// The opaque middle of `sprite`'s picture, known once `Find` has made its texture.
    OpaqueMiddle MiddleOf(const SpritePtr& sprite) const;
    /// The framebuffer `target`'s camera draws into, made (or remade at a new size) when needed; nullptr when it
    /// cannot be made.
    const Target* TargetFor(const RenderTexture& target);
    /// Frees textures and framebuffers whose sprite is gone.
    void Sweep();
    size_t textureCount() const { return m_textures.size(); }

private:
    struct Entry {
        std::weak_ptr<const Sprite> sprite;
        GLuint texture = 0;
        OpaqueMiddle middle;
    };
    static void Release(Target& target);

    GLuint m_white = 0;
    std::unordered_map<const Sprite*, Entry> m_textures;
    std::unordered_map<const Sprite*, Target> m_targets;
};

}  // namespace engine::gl
