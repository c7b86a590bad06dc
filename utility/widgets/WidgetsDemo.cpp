/*
 * Advances two progress fills each frame and turns arrow key presses into dot steps, skipping any
 * widget whose reference is unset.
 */
#include "utility/widgets/WidgetsDemo.h"

#include "engine/input/Input.h"

namespace {

void Advance(ProgressFill& widget) {
    widget.SetFillValue(widget.fillValue() + 0.001f);
    // Once the display is full, this second write is what first raises OnComplete.
    if (widget.fillValue() >= 1.0f) widget.SetFillValue(0.0f);
}

}  // namespace

void WidgetsDemo::Update() {
    if (progressBar) Advance(*progressBar);
    if (progressCircle) Advance(*progressCircle);
    if (!progressDots) return;
    if (engine::Input::GetKeyDown(engine::Key::Left)) progressDots->PreviousStep();
    if (engine::Input::GetKeyDown(engine::Key::Right)) progressDots->NextStep();
}
