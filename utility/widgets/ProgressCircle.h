#pragma once
// ProgressCircle: a radial progress shown by the fill amount of its "FillBackground" image (see ProgressFill for
// the value, the latch and the events).

#include "utility/widgets/ProgressFill.h"

class ProgressCircle : public ProgressFill {
protected:
    float DisplayValue() const override;
    void SetDisplay(float value) override;
    const char* WidgetName() const override { return "ProgressCircle"; }
};
