#pragma once
// ArrowZone: spins a detector's arrow marker about its own up axis.
#include "engine/core/Component.h"

class ArrowZone : public engine::Component {
public:
    /// Degrees per frame (a fixed step per frame, not scaled by frame time).
    float speedRotation = 3.0f;

    void Update() override;
};
