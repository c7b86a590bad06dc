#pragma once
// FpsCounter: a frame-rate label in a corner of the screen, on the diagnostic overlay (Overlay.h). It measures the
// rate every 0.6 s of game time and shows "Pause" while the game runs slowed or sped up. Deprecated in favour of a
// separate frame-rate package; it says so in the log when it starts.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/ui/Sprite.h"
#include "utility/diagnostics/Overlay.h"

#include <string>

/// Font size of the label in points.
enum class FpsSize { small = 12, normal = 36, big = 72 };
/// Corner of the screen the label sits in.
enum class ScreenPosition { topLeft = 0, topRight = 1, bottomLeft = 2, bottomRight = 3 };

class FpsCounter : public engine::Component {
public:
    FpsSize fpsSize = FpsSize::small;
    ScreenPosition screenPosition = ScreenPosition::topLeft;
    engine::Color labelColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color backgroundColor{0.0f, 0.0f, 0.0f, 0.0f};

    /// Logs the deprecation warning and starts measuring.
    void Start() override;
    /// Draws the label on the overlay (OnGUI).
    void LateUpdate() override { OnGUI(); }
    /// Queues this frame's label.
    void OnGUI();

    /// "", "Pause" or "FPS: <rate>".
    const std::string& label() const { return m_strLabel; }
    /// Last measured rate, frames per second.
    float count() const { return m_fCount; }
    /// The label as last queued on the overlay.
    const OverlayLabel& drawnLabel() const { return m_drawn; }

private:
    engine::Routine Measure();

    std::string m_strLabel;
    float m_fCount = 0.0f;
    float m_fLabelWidth = 50.0f;
    float m_fLabelHeight = 20.0f;
    float m_fLabelSpace = 5.0f;
    float m_fScreenRight = 0.0f;
    float m_fScreenBottom = 0.0f;
    engine::SpritePtr m_background;  // 1 × 1 of backgroundColor, made once (again only if the colour changes)
    engine::Color m_backgroundColorMade;
    OverlayLabel m_drawn;
};
