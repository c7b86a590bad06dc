#pragma once
// CoinGravity: extra gravity on a coin's body, so a burst of coins falls back quickly.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"

class CoinGravity : public engine::Component {
public:
    /// Multiplies the world gravity added each frame on top of the body's own.
    float gravityFactor = 1.0f;

    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Rigidbody> m_rigidbody;
};
