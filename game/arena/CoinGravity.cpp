/*
 * Adds the extra pull as an acceleration, so heavy and light bodies gain the same speed from it.
 */
#include "game/arena/CoinGravity.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"

void CoinGravity::Start() {
    if (auto* body = gameObject().GetComponent<engine::Rigidbody>()) m_rigidbody = *body;
}

void CoinGravity::Update() {
    if (m_rigidbody) m_rigidbody->AddForce(engine::Physics::gravity * gravityFactor, engine::ForceMode::Acceleration);
}
