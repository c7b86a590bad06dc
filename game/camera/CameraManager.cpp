/*
 * Eases the game camera each frame towards a point built from the hero's position and the mode's
 * offsets. SetCameraMode chooses the speed and offsets; SetPlayer has to supply the hero before
 * the follow can work. The closing shot ends the follow before its tweens start, since both move
 * the same camera.
 */
#include "game/camera/CameraManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/VirtualJoystick.h"
#include "game/flow/GameManager.h"
#include "utility/core/PlovanTools.h"

#include <algorithm>

using engine::Vector3;
using PlovanLibrary::Core::PlovanTools;

void CameraManager::Awake() {
    SceneSingleton<CameraManager>::Awake();
    m_v3CurrentPositionOffset = positionOffsetTransfer;
    m_v3CurrentRotationOffset = rotationOffsetTransfer;
}

void CameraManager::Start() { SetCameraMode(CameraMode::transfer); }

void CameraManager::LateUpdate() {
    if (!canMoveCamera) return;

    // The zoom is a step per frame, not per second, and runs in both modes (it only shows in arena mode).
    m_fCameraJoystickOffset =
        std::clamp(m_fCameraJoystickOffset - JoystickVertical() / speedSlowFocus, minFocus, maxFocus);

    // Stands after the zoom step, so the zoom keeps changing even while there is no hero or
    // camera.
    if (!m_tPlayer || !GameCamera) return;
    engine::Transform& camera = GameCamera->transform();
    const bool arena = m_cameraMode == CameraMode::arena;
    // Offsets are in world axes: the hero's own turn plays no part.
    const Vector3 target =
        arena ? m_tPlayer->position() + positionOffsetArena + camera.forward() * m_fCameraJoystickOffset
              : m_tPlayer->position() + positionOffsetTransfer;
    // Share of the remaining distance covered this frame: 0.02 s at speed 10 gives 0.2. The clamp
    // keeps a long frame from overshooting the target.
    const float t = std::clamp(engine::Time::deltaTime * speedSnap, 0.0f, 1.0f);
    camera.SetPosition(glm::mix(camera.position(), target, t));
    // Set outright, not eased, so a change of mode turns the camera in one frame.
    camera.SetRotation(engine::math::Euler(arena ? rotationOffsetArena : rotationOffsetTransfer));
}

void CameraManager::EnableGameCamera() {
    if (GameCamera) GameCamera->SetEnabled(true);
    if (LabCamera) LabCamera->SetEnabled(false);
}

void CameraManager::EnableLabCamera() {
    if (GameCamera) GameCamera->SetEnabled(false);
    if (LabCamera) LabCamera->SetEnabled(true);
}

void CameraManager::SetPlayer(engine::Transform& _player) {
    m_tPlayer = _player;
    if (!GameCamera) return;
    GameCamera->transform().SetPosition(_player.position() + m_v3CurrentPositionOffset);
    GameCamera->transform().SetRotation(engine::math::Euler(m_v3CurrentRotationOffset));
}

void CameraManager::SetCameraMode(CameraMode _mode) {
    m_cameraMode = _mode;
    if (_mode == CameraMode::arena) {
        speedSnap = kSnapArena;
        m_v3CurrentPositionOffset = positionOffsetArena;
        m_v3CurrentRotationOffset = rotationOffsetArena;
    } else {
        speedSnap = kSnapTransfer;
        m_v3CurrentPositionOffset = positionOffsetTransfer;
        m_v3CurrentRotationOffset = rotationOffsetTransfer;
    }
}

void CameraManager::CameraLabAnimationForward() {
    // Without a lab camera the flag stays false, so a later call can still start the move.
    if (isCameraMovingForward || !LabCamera) return;
    // Along the parent's z: the camera's own turn plays no part.
    engine::Transform& lab = LabCamera->transform();
    const Vector3 end = lab.localPosition() + Vector3(0.0f, 0.0f, kLabForwardDistance);
    // The move ends later, when the manager may be gone, so the callback holds a Ref and tests it.
    engine::Ref<CameraManager> self(this);
    PlovanTools::LocalPosition(lab, end, kLabForwardDuration, 0.0f, std::nullopt, {}, [self] {
        if (self) self->onCameraEndAnimation.Raise();
    });
    isCameraMovingForward = true;
}

void CameraManager::CameraAnimationEnd() {
    // Comes first because LateUpdate would otherwise pull the camera away from the two tweens
    // below. The follow stops even without a hero or camera.
    canMoveCamera = false;
    if (!GameCamera || !m_tPlayer) return;
    engine::Transform& camera = GameCamera->transform();
    const engine::Transform& hero = *m_tPlayer;
    PlovanTools::Euler(camera, hero.eulerAngles(), kEndDuration);
    // Computed once from the hero's present pose, so the end point does not shift if the hero
    // moves during the glide.
    PlovanTools::Position(camera, hero.position() - kEndBehind * hero.forward() + kEndAbove * hero.up(), kEndDuration);
}

float CameraManager::JoystickVertical() const {
    auto gameManager = GameManager::Instance();
    if (!gameManager || !gameManager->variableJoystick) return 0.0f;
    return gameManager->variableJoystick->Vertical();
}
