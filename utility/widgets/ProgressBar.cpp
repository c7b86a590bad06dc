#include "utility/widgets/ProgressBar.h"

#include "engine/core/Log.h"

void ProgressBar::Awake() {
    m_slider = gameObject().GetComponent<engine::Slider>();
    if (!m_slider) engine::Log::Error("ProgressBar: '{0}' has no Slider", gameObject().name);
    ProgressFill::Awake();
}

// Without its slider the bar shows nothing and never fills.
float ProgressBar::DisplayValue() const { return m_slider ? m_slider->value() : 0.0f; }

void ProgressBar::SetDisplay(float value) {
    if (m_slider) m_slider->SetValue(value);
}
