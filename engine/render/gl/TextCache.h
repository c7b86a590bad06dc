#pragma once
// TextCache: text drawn once into a texture with SDL2_ttf (white glyphs; the image colour tints them) and kept
// while it is shown. A label that changes makes a new texture; one not shown for a while is freed. Lines break
// at newlines and where they would overflow the label's width.

#include "engine/core/Status.h"
#include "engine/ui/Text.h"

#include <epoxy/gl.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

struct _TTF_Font;

namespace engine::gl {

class TextCache {
public:
    struct Entry {
        GLuint texture = 0;
        int width = 0;  // pixels
        int height = 0;
        uint64_t lastUsed = 0;
    };

    TextCache() = default;
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    /// Opens the font file; false with the reason when it cannot be read.
    Status Init(const std::string& fontPath);
    /// The picture of `text` at `lineHeight` pixels a line, wrapped at `wrapWidth` pixels (0: only at newlines),
    /// its lines aligned by `alignment`; nullptr for an empty text or one the font cannot draw.
    const Entry* Get(std::string_view text, int lineHeight, int wrapWidth, TextAlignment alignment, uint64_t frame);
    /// Frees pictures not asked for since `frame - unusedFrames`.
    void Sweep(uint64_t frame, uint64_t unusedFrames);
    size_t size() const { return m_entries.size(); }

private:
    struct KeyView {
        std::string_view text;
        int lineHeight;
        int wrapWidth;
        int alignment;
    };
    struct Key {
        std::string text;
        int lineHeight;
        int wrapWidth;
        int alignment;
        operator KeyView() const { return {text, lineHeight, wrapWidth, alignment}; }
    };
    struct Hash {
        using is_transparent = void;
        size_t operator()(const KeyView& k) const;
        size_t operator()(const Key& k) const { return (*this)(KeyView(k)); }
    };
    struct Equal {
        using is_transparent = void;
        bool operator()(const KeyView& a, const KeyView& b) const {
            return a.text == b.text && a.lineHeight == b.lineHeight && a.wrapWidth == b.wrapWidth &&
                   a.alignment == b.alignment;
        }
    };

    _TTF_Font* FontFor(int lineHeight);

    std::string m_fontPath;
    float m_pointsPerPixel = 1.0f;  // point size that gives a line one pixel high
    bool m_started = false;
    std::map<int, _TTF_Font*> m_fonts;  // by line height
    std::unordered_map<Key, Entry, Hash, Equal> m_entries;
};

}  // namespace engine::gl
