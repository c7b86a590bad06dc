#pragma once
// ProgressFill: what ProgressBar and ProgressCircle share. A value in [0, 1] shown by a display (the bar's slider,
// the circle's fill image) and an optional value text. The display latches once it has shown 1: later values no
// longer change it or the text, and the first write after that raises OnComplete, once. Starting (or
// InitProgressBar) empties it again.
//
// Scene layout: a descendant "FillBackground" with an Image (tinted `mainColor`) and a descendant "Units" with a
// Text (tinted `unitsColor`).

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

class ProgressFill : public engine::Component {
public:
    /// Raised after each change of the display.
    engine::Event<> OnUpdate;
    /// Raised once, on the first write of fillValue after the display has reached full.
    engine::Event<> OnComplete;
    /// Colour of the fill image (setting).
    engine::Color mainColor;
    /// Show the value text (setting).
    bool displayUnits = true;
    /// Value text as a whole percentage ("43%") instead of a fraction with two decimals ("0.43") (setting).
    bool percentMode = false;
    /// Colour of the value text (setting).
    engine::Color unitsColor;

    /// The last value written, in [0, 1].
    float fillValue() const { return m_fFillValue; }
    /// Clamps to [0, 1], stores it and updates the display (see the header comment).
    void SetFillValue(float value);
    /// OnComplete has been raised since the last InitProgressBar.
    bool isCompleted() const { return m_bIsCompleted; }

    /// Finds the fill image and the value text.
    void Awake() override;
    /// InitProgressBar.
    void Start() override;

    /// `value` with `decimals` digits after the point, halves rounded away from zero ("F0", "F2").
    static std::string FormatFixed(float value, int decimals);

protected:
    /// What the display shows now, in [0, 1].
    virtual float DisplayValue() const = 0;
    /// Shows `value` on the display.
    virtual void SetDisplay(float value) = 0;
    /// Type name for the log lines of a missing part.
    virtual const char* WidgetName() const = 0;

    engine::Ref<engine::Image> m_iFillImage;
    engine::Ref<engine::Text> m_txtUnits;

private:
    void InitProgressBar();
    void UpdateProgressBar();

    bool m_bIsCompleted = false;
    float m_fFillValue = 0.0f;
};
