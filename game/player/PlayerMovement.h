#pragma once
// PlayerMovement: the hero runs under the thumb. The virtual joystick gives a direction in the ground plane; the
// hero ramps its speed along it on the navigation surface and faces either that direction or, while the
// auto-target holds a mob, that mob. A medium haptic tick repeats while it runs. Frozen, it stands idle.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/ui/VirtualJoystick.h"

class PlayerAnimatorController;

class PlayerMovement : public engine::Component {
public:
    /// The hero stands idle and ignores the joystick.
    bool controlsAreFreezed = false;
    /// Kept for the scene; nothing reads it.
    engine::Vector3 direction{0.0f};
    /// The mob to face, set and cleared by the auto-target; empty: face the running direction.
    engine::Ref<engine::Transform> lookAtTarget;
    /// The hero ran during a frame; the tap input clears it after reading it.
    bool isMoved = false;
    /// Seconds since the last running haptic tick.
    float elapsed = 0.0f;

    // GameManager's variableJoystick and minMaxPlayerSpeed: read here until game/flow/GameManager.h is in this
    // branch; the game flow fills them when it creates the hero.
    /// The on-screen stick; empty: the hero stands.
    engine::Ref<engine::VirtualJoystick> variableJoystick;
    /// Lowest (x) and highest (y) running speed, world units per second. [Limit: 0 <= x <= y]
    engine::Vector2 minMaxPlayerSpeed{2.0f, 6.0f};

    /// Deflections shorter than this stand the hero (a fraction of full deflection).
    static constexpr float kMinDeflection = 0.1f;
    /// Seconds between two running haptic ticks.
    static constexpr float kVibrationPeriod = 0.3f;

    /// Clears the freeze and the moved flag, finds the animation facade and the navigation agent.
    void Start() override;
    /// Frozen: idle. Otherwise the joystick move, then the facing.
    void Update() override;

    /// The joystick direction of this frame, (h, 0, v) in world axes.
    engine::Vector3 directionMoveAt() const { return m_v3DirectionMoveAt; }
    /// The facing direction of this frame.
    engine::Vector3 directionLookAt() const { return m_v3DirectionLookAt; }

private:
    void MoveAt();
    void LookAt();
    void VibrationPath();

    engine::Ref<PlayerAnimatorController> m_playerAnimatorController;
    engine::Ref<engine::NavigationAgent> m_navMeshAgent;
    engine::Vector3 m_v3DirectionLookAt{0.0f};
    engine::Vector3 m_v3DirectionMoveAt{0.0f};
    [[maybe_unused]] bool m_bMoved = false;  // nothing reads it
};
