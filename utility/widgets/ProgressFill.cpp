/*
 * Turns a clamped value into a picture and a text, leaving the display itself to the subclass
 * through DisplayValue and SetDisplay. Awake has to find the parts before Start tints them and
 * empties the display. Each write then goes through UpdateProgressBar, which reads the display
 * back to choose between drawing and completing.
 */
#include "utility/widgets/ProgressFill.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "utility/extensions/TransformDeepChildExtension.h"

#include <fmt/format.h>

#include <cmath>

namespace {

template <class T>
engine::Ref<T> FindPart(engine::Transform& root, const char* name, const char* widget) {
    engine::Transform* found = TransformDeepChildExtension::FindDeepChildBreadth(root, name);
    T* part = found ? found->gameObject().template GetComponent<T>() : nullptr;
    // Covers both a missing object and one lacking the component; the caller then holds an empty
    // reference.
    if (!part)
        engine::Log::Error("{0}: '{1}' has no descendant '{2}' with the part it shows", widget, root.gameObject().name,
                           name);
    return engine::Ref<T>(part);
}

}  // namespace

void ProgressFill::Awake() {
    m_iFillImage = FindPart<engine::Image>(transform(), "FillBackground", WidgetName());
    m_txtUnits = FindPart<engine::Text>(transform(), "Units", WidgetName());
}

void ProgressFill::Start() { InitProgressBar(); }

void ProgressFill::SetFillValue(float value) {
    m_fFillValue = engine::math::Clamp01(value);
    UpdateProgressBar();
}

void ProgressFill::InitProgressBar() {
    if (m_iFillImage) m_iFillImage->color = mainColor;
    if (m_txtUnits) {
        m_txtUnits->color = unitsColor;
        m_txtUnits->gameObject().SetActive(displayUnits);
    }
    // Straight to the display: through fillValue a full display would stay latched.
    SetDisplay(0.0f);
    SetFillValue(0.0f);
    m_bIsCompleted = false;
}

void ProgressFill::UpdateProgressBar() {
    // Tests what was shown before this write: writing 1 draws it and raises OnUpdate, and only the
    // next write, whatever its value, reaches the else branch.
    if (DisplayValue() < 1.0f) {
        SetDisplay(m_fFillValue);
        if (m_txtUnits) {
            m_txtUnits->text = percentMode ? FormatFixed(m_fFillValue * 100.0f, 0) + "%" : FormatFixed(m_fFillValue, 2);
        }
        OnUpdate.Raise();
    } else if (!m_bIsCompleted) {
        m_bIsCompleted = true;
        OnComplete.Raise();
    }
}

std::string ProgressFill::FormatFixed(float value, int decimals) {
    // Scaled in double, where a float times a power of ten up to 100 is exact, so the rounding sees the true value.
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(double(value) * scale) / scale;
    // Adding 0.0 turns negative zero into zero: -0.001 with 2 decimals rounds to -0.0 and prints
    // "0.00", not "-0.00".
    return fmt::format("{:.{}f}", rounded + 0.0, decimals);
}
