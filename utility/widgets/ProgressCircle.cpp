#include "utility/widgets/ProgressCircle.h"

// Without its fill image the circle shows nothing and never fills.
float ProgressCircle::DisplayValue() const { return m_iFillImage ? m_iFillImage->fillAmount() : 0.0f; }

void ProgressCircle::SetDisplay(float value) {
    if (m_iFillImage) m_iFillImage->SetFillAmount(value);
}
