/*
 * Stores a fill fraction, testing for NaN first because clamping comparisons miss it.
 */
#include "engine/ui/Image.h"

#include <cmath>

namespace engine {

void Image::SetFillAmount(float amount) { m_fillAmount = std::isnan(amount) ? 0.0f : math::Clamp01(amount); }

}  // namespace engine
