#pragma once
// WidgetsDemo: drives the three progress widgets for a look at them. Every frame the bar and the circle gain
// 0.001 and start over from 0 once full; the Left and Right arrow keys step the dots back and forth.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "utility/widgets/ProgressBar.h"
#include "utility/widgets/ProgressCircle.h"
#include "utility/widgets/ProgressDots.h"

class WidgetsDemo : public engine::Component {
public:
    engine::Ref<ProgressBar> progressBar;
    engine::Ref<ProgressCircle> progressCircle;
    engine::Ref<ProgressDots> progressDots;

    void Update() override;
};
