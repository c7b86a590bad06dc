/*
 * Samples the frame rate in a routine and queues it each frame as a corner label on the overlay.
 * Start launches Measure, which keeps rewriting m_strLabel between waits, while OnGUI, called from
 * LateUpdate, only reads that text and lays it out. The two share no timing, so the label is
 * redrawn every frame although its text changes far less often.
 */
#include "utility/diagnostics/FpsCounter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"

#include <cmath>
#include <cstdint>
#include <memory>

namespace {

// Clamping first keeps out-of-range channels from wrapping in the byte; 0.5 gives 127.5, which
// lround takes to 128.
uint8_t ToByte(float channel) { return static_cast<uint8_t>(std::lround(engine::math::Clamp01(channel) * 255.0f)); }

}  // namespace

void FpsCounter::Start() {
    engine::Log::Warning(
        "{0} ({1}) : ce module est obsolète, utilisez plutôt le paquet dédié au compteur d'images "
        "par seconde",
        gameObject().name, engine::TypeName(typeid(*this)));
    StartRoutine(Measure());
}

engine::Routine FpsCounter::Measure() {
    for (;;) {
        if (engine::Time::timeScale != 1.0f) {
            m_strLabel = "Pause";
            co_await engine::Wait(0.5f);
            continue;
        }
        // The rate comes from the single frame in which this wait ends, not from an average: a
        // 0.02 s frame gives "FPS: 50".
        co_await engine::Wait(0.1f);
        // A frame of no time (a paused step) has no rate; keep the last one rather than divide by zero.
        if (engine::Time::deltaTime > 0.0f) m_fCount = 1.0f / engine::Time::deltaTime;
        // nearbyint rounds halves to even under the default rounding mode.
        m_strLabel = "FPS: " + std::to_string(static_cast<long long>(std::nearbyint(m_fCount)));
        co_await engine::Wait(0.5f);
    }
}

void FpsCounter::OnGUI() {
    // A changed colour gets a new sprite instead of an edit to the old one, which labels already
    // queued may still share.
    if (!m_background || !(m_backgroundColorMade == backgroundColor)) {
        auto pixel = std::make_shared<engine::Sprite>();
        pixel->name = "FpsCounter background";
        pixel->width = 1;
        pixel->height = 1;
        pixel->rgba = {ToByte(backgroundColor.r), ToByte(backgroundColor.g), ToByte(backgroundColor.b),
                       ToByte(backgroundColor.a)};
        m_background = std::move(pixel);
        m_backgroundColorMade = backgroundColor;
    }
    // Recomputed each call so that the label follows a resized screen: at a width of 1920, x is
    // 1920 - 50 - 5 = 1865.
    m_fScreenRight = float(engine::Screen::width) - m_fLabelWidth - m_fLabelSpace;
    m_fScreenBottom = float(engine::Screen::height) - m_fLabelHeight - m_fLabelSpace;

    float x = m_fLabelSpace;
    float y = m_fLabelSpace;
    switch (screenPosition) {
        case ScreenPosition::topLeft: break;
        case ScreenPosition::topRight: x = m_fScreenRight; break;
        case ScreenPosition::bottomLeft: y = m_fScreenBottom; break;
        case ScreenPosition::bottomRight:
            x = m_fScreenRight;
            y = m_fScreenBottom;
            break;
    }
    // The corners are worked out for the small label, so the bigger ones reach past the right and bottom edges.
    const float scale = fpsSize == FpsSize::big ? 6.0f : fpsSize == FpsSize::normal ? 3.0f : 1.0f;

    m_drawn.x = x;
    m_drawn.y = y;
    m_drawn.width = m_fLabelWidth * scale;
    m_drawn.height = m_fLabelHeight * scale;
    m_drawn.text = m_strLabel;
    m_drawn.textColor = labelColor;
    // The enumerator's value is the point size, and the scale above matches it: 12, 36 and 72 are
    // 1, 3 and 6 times 12.
    m_drawn.fontSize = static_cast<int>(fpsSize);
    m_drawn.background = m_background;
    m_drawn.depth = 2;
    Overlay::Label(m_drawn);
}
