/*
 * Keeps GL objects keyed by sprite address, each entry holding a weak reference that tells whether
 * the sprite at that address is still the one it was made for. Find uploads on the first request
 * and measures the picture's opaque middle then, so MiddleOf only has an answer afterwards.
 * TargetFor builds framebuffers whose colour texture Find prefers over the sprite's own pixels.
 * The white texture from Init is shared by entries without usable pixels, so code that frees an
 * entry must spare it.
 */
#include "engine/render/gl/TextureCache.h"

#include "engine/core/Log.h"
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <cstring>

namespace engine::gl {
namespace {

// Leaves the new texture bound to the active unit. A null rgba allocates storage with undefined
// contents, which is how TargetFor gets its colour attachment.
GLuint MakeTexture(int width, int height, const void* rgba) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Rows are tightly packed. With an alignment of 8 left over from elsewhere, a row of 3 pixels
    // (12 bytes) would be read as 16 and the picture would shear.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // The default minifying filter needs mipmaps; only level 0 exists, so without this the texture
    // would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

// The fewest pixels in from every edge past which the whole middle of the picture is one opaque colour, plus one
// (linear filtering reaches half a pixel out), as fractions of the size; none when no middle of a tenth of the
// picture either way is.
TextureCache::OpaqueMiddle OpaqueMiddleOf(const Sprite& sprite) {
    const int w = sprite.width, h = sprite.height;
    const uint8_t* centre = &sprite.rgba[(size_t(h / 2) * size_t(w) + size_t(w / 2)) * 4];
    // If inset d passes, any larger one does too, since it tests a part of the same area. The
    // binary search below relies on that.
    const auto uniformInside = [&](int d) {
        if (centre[3] != 255) return false;
        for (int y = d; y < h - d; ++y)
            for (int x = d; x < w - d; ++x)
                if (std::memcmp(&sprite.rgba[(size_t(y) * size_t(w) + size_t(x)) * 4], centre, 4) != 0) return false;
        return true;
    };
    // For 200x100 pixels this is 45, leaving 10 rows in the middle. A side under 3 pixels gives 0,
    // so such a picture has no middle.
    const int most = (std::min(w, h) * 9) / 20;  // leaves a tenth
    if (most < 1 || !uniformInside(most)) return {};
    int lo = 0, hi = most;  // uniformInside(hi) holds; find the smallest such inset
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (uniformInside(mid)) hi = mid;
        else lo = mid + 1;
    }
    // If 8 is the smallest uniform inset of a 200x100 picture, this gives 9, returned as (0.045,
    // 0.09). The cap keeps the extra pixel from passing the largest inset tested.
    const int inset = std::min(hi + 1, most);
    return {Vector2(float(inset) / float(w), float(inset) / float(h)),
            Color(float(centre[0]) / 255.0f, float(centre[1]) / 255.0f, float(centre[2]) / 255.0f, 1.0f)};
}

}  // namespace

// Needs the GL context still current. The white texture may stand in several entries, so it is
// skipped in the loop and deleted once at the end.
TextureCache::~TextureCache() {
    for (auto& [key, entry] : m_textures)
        if (entry.texture != m_white) glDeleteTextures(1, &entry.texture);
    for (auto& [key, target] : m_targets) Release(target);
    if (m_white) glDeleteTextures(1, &m_white);
}

void TextureCache::Init() {
    const unsigned char white[4] = {255, 255, 255, 255};
    m_white = MakeTexture(1, 1, white);
}

// Resetting to an empty Target zeroes the names, so a second call deletes nothing and TargetFor
// sees that there is no framebuffer.
void TextureCache::Release(Target& target) {
    if (target.framebuffer) glDeleteFramebuffers(1, &target.framebuffer);
    if (target.color) glDeleteTextures(1, &target.color);
    if (target.depth) glDeleteRenderbuffers(1, &target.depth);
    target = Target{};
}

GLuint TextureCache::Find(const SpritePtr& sprite) {
    if (!sprite) return m_white;
    // Targets come first so that a render texture's sprite shows what its camera drew. An expired
    // reference means the address now belongs to a different sprite.
    if (auto target = m_targets.find(sprite.get()); target != m_targets.end() && !target->second.sprite.expired())
        return target->second.color;
    auto found = m_textures.find(sprite.get());
    if (found != m_textures.end() && !found->second.sprite.expired()) return found->second.texture;
    // Reached with an entry only when its sprite died and a new one took the address; the old
    // texture goes before the entry is refilled.
    if (found != m_textures.end() && found->second.texture != m_white) glDeleteTextures(1, &found->second.texture);

    Entry& entry = m_textures[sprite.get()];
    entry.sprite = sprite;
    // Negative sizes count as 0 here, as they would wrap to huge values in size_t. A 2x3 picture
    // needs 24 bytes.
    const size_t needed = size_t(std::max(sprite->width, 0)) * size_t(std::max(sprite->height, 0)) * 4;
    if (sprite->rgba.empty()) {
        entry.texture = m_white;  // a sprite without pixels is a plain white picture
        entry.middle = {Vector2(0.0f), Color(1.0f, 1.0f, 1.0f, 1.0f)};
    } else if (sprite->width <= 0 || sprite->height <= 0 || sprite->rgba.size() < needed) {
        Log::Warning("Renderer: sprite '{0}' has {1} bytes for {2}x{3} pixels; drawn plain", sprite->name,
                     sprite->rgba.size(), sprite->width, sprite->height);
        entry.texture = m_white;
    } else {
        // Rows run from the bottom, as GL's texture rows do.
        entry.texture = MakeTexture(sprite->width, sprite->height, sprite->rgba.data());
        entry.middle = OpaqueMiddleOf(*sprite);
    }
    return entry.texture;
}

TextureCache::OpaqueMiddle TextureCache::MiddleOf(const SpritePtr& sprite) const {
    if (!sprite) return {Vector2(0.0f), Color(1.0f, 1.0f, 1.0f, 1.0f)};
    if (m_targets.contains(sprite.get())) return {};  // a camera's picture: anything may be in it
    const auto found = m_textures.find(sprite.get());
    // A sprite not yet uploaded reports no middle, which makes the caller draw it whole.
    return found != m_textures.end() && !found->second.sprite.expired() ? found->second.middle : OpaqueMiddle{};
}

const TextureCache::Target* TextureCache::TargetFor(const RenderTexture& renderTexture) {
    const SpritePtr sprite = renderTexture.sprite();
    // A size of 0 becomes 1 and 8000 becomes 4096. The clamped values are the ones stored, so an
    // out-of-range request still matches on the next call.
    const int width = std::clamp(renderTexture.width, 1, 4096);
    const int height = std::clamp(renderTexture.height, 1, 4096);
    // References into an unordered_map survive rehashing, so the returned pointer stays valid
    // until this entry is erased.
    Target& target = m_targets[sprite.get()];
    if (target.framebuffer && !target.sprite.expired() && target.width == width && target.height == height)
        return &target;
    Release(target);
    target.sprite = sprite;
    target.width = width;
    target.height = height;
    target.color = MakeTexture(width, height, nullptr);
    glGenRenderbuffers(1, &target.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, target.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glGenFramebuffers(1, &target.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target.depth);
    // Checked while the framebuffer is still bound, then unbound on both paths so later drawing
    // does not land in it.
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("Renderer: cannot draw into a {0}x{1} picture (framebuffer status {2:#x})", width, height, status);
        Release(target);
        m_targets.erase(sprite.get());
        return nullptr;
    }
    return &target;
}

// The weak references do not keep sprites alive, so GL objects outlast their sprites until this
// runs. Erasing returns the next iterator, which keeps the walk valid.
void TextureCache::Sweep() {
    for (auto it = m_textures.begin(); it != m_textures.end();) {
        if (it->second.sprite.expired()) {
            if (it->second.texture != m_white) glDeleteTextures(1, &it->second.texture);
            it = m_textures.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = m_targets.begin(); it != m_targets.end();) {
        if (it->second.sprite.expired()) {
            Release(it->second);
            it = m_targets.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::gl
