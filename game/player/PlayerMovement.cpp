#include "game/player/PlayerMovement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/haptics/Haptics.h"
#include "game/player/PlayerAnimatorController.h"

#include <algorithm>
#include <cmath>

void PlayerMovement::Start() {
    controlsAreFreezed = false;
    isMoved = false;
    m_playerAnimatorController = gameObject().GetComponent<PlayerAnimatorController>();
    m_navMeshAgent = gameObject().GetComponent<engine::NavigationAgent>();
}

void PlayerMovement::Update() {
    if (controlsAreFreezed) {
        m_playerAnimatorController->SetCharacterIdle(false);
        return;
    }
    MoveAt();
    LookAt();
}

void PlayerMovement::MoveAt() {
    const engine::Vector2 stick = variableJoystick ? variableJoystick->Direction() : engine::Vector2(0.0f);
    m_v3DirectionMoveAt = engine::Vector3(stick.x, 0.0f, stick.y);
    const float deflection = glm::length(m_v3DirectionMoveAt);
    if (deflection < kMinDeflection) {
        m_playerAnimatorController->SetCharacterIdle(false);
        if (m_navMeshAgent) m_navMeshAgent->speed = 0.0f;
        return;
    }
    m_playerAnimatorController->SetCharacterRun(false);
    isMoved = true;

    const float dt = engine::Time::deltaTime;
    if (m_navMeshAgent && m_navMeshAgent->enabled()) {
        // The agent's speed is a ramp counter: it grows by the deflection every frame the stick is held, and the
        // clamp turns it into the running speed, so the hero starts at the lowest speed and reaches the highest.
        const float ramp = m_navMeshAgent->speed + deflection;
        m_navMeshAgent->speed = ramp;
        m_navMeshAgent->Move(m_v3DirectionMoveAt * std::clamp(ramp, minMaxPlayerSpeed.x, minMaxPlayerSpeed.y) * dt);
    } else {
        // Without an agent (it was removed at the end zone) the hero moves in its own frame, at the ramp's last
        // value, which no longer grows.
        const float agentSpeed = m_navMeshAgent ? m_navMeshAgent->speed : 0.0f;
        engine::Transform& t = transform();
        t.Translate((t.forward() * stick.y + t.right() * -1.0f * stick.x) * agentSpeed * dt, engine::Space::Self);
    }
    VibrationPath();
}

void PlayerMovement::LookAt() {
    m_v3DirectionLookAt = lookAtTarget ? lookAtTarget->position() - transform().position() : m_v3DirectionMoveAt;
    if (glm::length(m_v3DirectionLookAt) < kMinDeflection) return;
    const float yaw = std::atan2(m_v3DirectionLookAt.x, m_v3DirectionLookAt.z) * 57.29578f;
    transform().SetRotation(engine::math::Euler(0.0f, yaw, 0.0f));
}

void PlayerMovement::VibrationPath() {
    elapsed += engine::Time::deltaTime;
    if (elapsed > kVibrationPeriod) {
        elapsed = 0.0f;
        engine::Haptics::MediumImpact();
    }
}
