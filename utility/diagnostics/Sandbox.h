#pragma once
// Sandbox: an empty test component; when it starts it builds a small array from constant data and drops it.

#include "engine/core/Component.h"

class Sandbox : public engine::Component {
public:
    void Start() override;
};
