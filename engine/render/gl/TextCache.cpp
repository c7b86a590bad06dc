/*
 * Renders labels to textures on first request and hands out the stored picture afterwards. Init
 * starts the font library and measures the font; Get looks a label up by text, line height, wrap
 * width and alignment, and draws it on a miss with a font opened per line height. Each Get stamps
 * the entry with the caller's frame number, which Sweep compares to decide what to free. Drawing,
 * sweeping and destruction need a current GL context.
 */
#include "engine/render/gl/TextCache.h"

#include "engine/core/Log.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace engine::gl {

// Owned keys are hashed through the same view type, so a lookup by string_view finds them without
// building a string. Multiplying before each xor makes the order of the three numbers count.
size_t TextCache::Hash::operator()(const KeyView& k) const {
    size_t h = std::hash<std::string_view>()(k.text);
    for (int part : {k.lineHeight, k.wrapWidth, k.alignment}) h = h * 1000003u ^ std::hash<int>()(part);
    return h;
}

TextCache::~TextCache() {
    for (auto& [key, entry] : m_entries) glDeleteTextures(1, &entry.texture);
    // Fonts are closed before TTF_Quit because they depend on the library it shuts down.
    for (auto& [size, font] : m_fonts) TTF_CloseFont(font);
    if (m_started) TTF_Quit();
}

Status TextCache::Init(const std::string& fontPath) {
    // The flag lets Init be tried again after a font failure without starting the library twice,
    // so the single TTF_Quit stays balanced.
    if (!m_started) {
        if (TTF_Init() != 0) return Status::Failure(fmt::format("cannot start SDL_ttf: {}", TTF_GetError()));
        m_started = true;
    }
    // Text sizes are line heights in pixels; fonts are opened by point size, so measure the ratio once.
    constexpr int kProbe = 64;
    TTF_Font* probe = TTF_OpenFont(fontPath.c_str(), kProbe);
    if (!probe) return Status::Failure(fmt::format("cannot open the font {}: {}", fontPath, TTF_GetError()));
    // If 64 points give a height of 80 pixels, the ratio is 0.8, and FontFor opens a 40-pixel line
    // at 32 points.
    m_pointsPerPixel = float(kProbe) / float(std::max(TTF_FontHeight(probe), 1));
    TTF_CloseFont(probe);
    // Set only on success; Get takes an empty path to mean there is no font and returns nullptr.
    m_fontPath = fontPath;
    return Status::Ok();
}

_TTF_Font* TextCache::FontFor(int lineHeight) {
    if (auto found = m_fonts.find(lineHeight); found != m_fonts.end()) return found->second;
    const int points = std::max(1, int(std::lround(float(lineHeight) * m_pointsPerPixel)));
    TTF_Font* font = TTF_OpenFont(m_fontPath.c_str(), points);
    if (!font) Log::Error("Renderer: cannot open the font {0} at {1} points: {2}", m_fontPath, points, TTF_GetError());
    m_fonts.emplace(lineHeight, font);  // a failure is kept too, so it is reported once
    return font;
}

const TextCache::Entry* TextCache::Get(std::string_view text, int lineHeight, int wrapWidth, TextAlignment alignment,
                                       uint64_t frame) {
    if (text.empty() || m_fontPath.empty()) return nullptr;
    // Limits are applied before the key is made, so heights of 512 and 600 share one entry.
    lineHeight = std::clamp(lineHeight, 1, 512);
    wrapWidth = std::max(wrapWidth, 0);
    const KeyView view{text, lineHeight, wrapWidth, int(alignment)};
    if (auto found = m_entries.find(view); found != m_entries.end()) {
        found->second.lastUsed = frame;
        // An entry without a texture records an earlier failure, which is answered without drawing
        // again.
        return found->second.texture ? &found->second : nullptr;
    }
    // Inserted before drawing so that a failure is remembered as well. Map entries do not move
    // when others are added, so the returned pointer holds until Sweep erases the entry.
    Entry& entry = m_entries[Key{std::string(text), lineHeight, wrapWidth, int(alignment)}];
    entry.lastUsed = frame;
    TTF_Font* font = FontFor(lineHeight);
    if (!font) return nullptr;
    const int align = alignment == TextAlignment::Left    ? TTF_WRAPPED_ALIGN_LEFT
                      : alignment == TextAlignment::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                          : TTF_WRAPPED_ALIGN_CENTER;
    // Alignment is a setting of the font, which labels of the same line height share, so it is set
    // before each drawing.
    TTF_SetFontWrappedAlign(font, align);
    // SDL_ttf reads up to a terminating zero, which a string_view does not promise.
    const std::string owned(text);
    SDL_Surface* drawn =
        TTF_RenderUTF8_Blended_Wrapped(font, owned.c_str(), SDL_Color{255, 255, 255, 255}, Uint32(wrapWidth));
    if (!drawn) return nullptr;  // nothing drawable (only spaces, say)
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(drawn);
    if (!rgba) return nullptr;
    glGenTextures(1, &entry.texture);
    glBindTexture(GL_TEXTURE_2D, entry.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // Rows may be padded, so the stride is given in pixels: a pitch of 512 bytes is 128 pixels. It
    // is reset after the upload because the setting would affect later ones.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rgba->w, rgba->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba->pixels);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    // The default minifying filter expects mipmaps; with only level 0 present the texture would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    entry.width = rgba->w;
    entry.height = rgba->h;
    SDL_FreeSurface(rgba);
    return &entry;
}

void TextCache::Sweep(uint64_t frame, uint64_t unusedFrames) {
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        // Adding instead of subtracting avoids unsigned wrap-around in the first frames. With 60
        // unused frames, an entry last used at 100 survives frame 160 and goes at 161. A
        // remembered drawing failure expires the same way and is then tried again.
        if (it->second.lastUsed + unusedFrames < frame) {
            if (it->second.texture) glDeleteTextures(1, &it->second.texture);
            it = m_entries.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::gl
