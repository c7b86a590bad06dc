#pragma once
// Slider: a value in [0, 1] shown by a fill rectangle that spans that much of the slider from the left (the
// game's life bars). It is set by code; dragging it with the pointer is not offered.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

class RectTransform;

class Slider final : public Component {
public:
    /// The rectangle that shows the value: its anchors become (0, 0) to (value, 1) of its parent.
    Ref<RectTransform> fillRect;
    /// Raised with the new value after each change.
    Event<float> onValueChanged;

    /// In [0, 1].
    float value() const { return m_value; }
    /// Clamps to [0, 1] (a value that is not a number counts as 0), moves the fill and raises onValueChanged when
    /// the value changed.
    void SetValue(float value);

    void Awake() override;

private:
    void UpdateFill() const;

    float m_value = 0.0f;
};

}  // namespace engine
