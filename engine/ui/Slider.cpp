#include "engine/ui/Slider.h"

#include "engine/ui/RectTransform.h"

#include <cmath>

namespace engine {

void Slider::SetValue(float value) {
    const float clamped = std::isnan(value) ? 0.0f : math::Clamp01(value);
    if (clamped == m_value) return;
    m_value = clamped;
    UpdateFill();
    onValueChanged.Raise(m_value);
}

// A template sets the fill and the value before the slider wakes; the fill shows that value from the start.
void Slider::Awake() { UpdateFill(); }

void Slider::UpdateFill() const {
    if (RectTransform* fill = fillRect.get()) fill->SetAnchors({0.0f, 0.0f}, {m_value, 1.0f});
}

}  // namespace engine
