#pragma once
// ReferenceFrame: the screens are laid out in pixels of the reference portrait screen (540 × 960); on a phone of
// another size this element, over the whole safe area, scales them up or down to fit it. It keeps the safe
// area's shape, so what is anchored to an edge stays on that edge, and it follows the safe area when it changes.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace content::ui {

class ReferenceFrame : public engine::Component {
public:
    /// The screen the screens are laid out for, pixels.
    engine::Vector2 referenceSize{540.0f, 960.0f};

    void Awake() override { Fit(); }
    /// After the canvas helper re-fitted the safe area this frame (a phone turned, a window resized).
    void LateUpdate() override { Fit(); }

    /// Scale of reference pixels to screen pixels now.
    float scale() const { return m_scale; }

private:
    void Fit();

    float m_scale = 1.0f;
    engine::Vector2 m_fitted{0.0f};
};

}  // namespace content::ui
