#pragma once
// CursorMove: a pointer image on the overlay that follows the touch or mouse, tilts while pressed and changes
// colour while Space is held (for screen recordings).

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <array>

class CursorMove : public engine::Component {
public:
    /// Offsets from the pointer, pixels: x added, y subtracted.
    float x = 0.0f;
    float y = 0.0f;
    /// Element 0 the normal colour, element 1 the colour while Space is held.
    std::array<engine::Color, 2> c{engine::Color{}, engine::Color{1.0f, 0.85f, 0.2f, 1.0f}};

    /// Degrees the image tilts while the pointer is held.
    static constexpr float kPressedTilt = 40.0f;

    void Update() override;
};
