#pragma once
// ProgressBar: a horizontal progress bar shown by the slider on its own object (see ProgressFill for the value,
// the latch and the events).

#include "engine/ui/Slider.h"
#include "utility/widgets/ProgressFill.h"

class ProgressBar : public ProgressFill {
public:
    /// Finds the slider on its own object, then the fill image and the value text.
    void Awake() override;

protected:
    float DisplayValue() const override;
    void SetDisplay(float value) override;
    const char* WidgetName() const override { return "ProgressBar"; }

private:
    engine::Ref<engine::Slider> m_slider;
};
