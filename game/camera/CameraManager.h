#pragma once
// CameraManager: the scene's two cameras. The lab camera looks at the hero in the lab and makes one forward move
// when the outfit choice is over; the game camera follows the hero from an offset that depends on where it is:
// inside an arena (mode arena) it snaps slowly and the joystick's vertical axis pushes it nearer or farther; on
// bridges and in the start zone (mode transfer) it snaps faster. At the end of a level it glides to a closing
// shot behind the hero and follows no more.
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "utility/core/SceneSingleton.h"

class CameraManager : public PlovanLibrary::Core::SceneSingleton<CameraManager> {
public:
    enum class CameraMode : int32_t {
        arena = 0,
        transfer = 1,
    };

    engine::Ref<engine::Camera> GameCamera;
    engine::Ref<engine::Camera> LabCamera;
    /// Follow the hero every frame.
    bool canMoveCamera = true;
    /// The lab camera's forward move ended.
    engine::Event<> onCameraEndAnimation;
    /// Camera position relative to the hero in mode arena, world axes, world units.
    engine::Vector3 positionOffsetArena{0.0f, 14.0f, -9.0f};
    /// Camera rotation in mode arena, Euler degrees.
    engine::Vector3 rotationOffsetArena{55.0f, 0.0f, 0.0f};
    engine::Vector3 positionOffsetTransfer{0.0f, 11.0f, -7.0f};
    engine::Vector3 rotationOffsetTransfer{55.0f, 0.0f, 0.0f};
    /// Factor of the per-frame interpolation towards the target (set by the mode).
    float speedSnap = 1.0f;
    /// Divisor of the joystick input for the arena zoom. [Limit: != 0]
    float speedSlowFocus = 5.0f;
    /// Bounds of the zoom offset along the camera's forward axis, world units.
    float minFocus = -3.0f;
    float maxFocus = 3.0f;
    /// The lab forward move has been started.
    bool isCameraMovingForward = false;

    static constexpr float kSnapArena = 4.0f;
    static constexpr float kSnapTransfer = 10.0f;
    /// The lab camera's forward move: distance along its parent's z, world units, and seconds.
    static constexpr float kLabForwardDistance = 10.0f;
    static constexpr float kLabForwardDuration = 0.5f;
    /// The closing shot: distances behind and above the hero, world units, and the glide's seconds.
    static constexpr float kEndBehind = 4.0f;
    static constexpr float kEndAbove = 2.0f;
    static constexpr float kEndDuration = 0.5f;

    /// Registers the singleton, then takes the transfer offsets as the current ones.
    void Awake() override;
    /// Mode transfer.
    void Start() override;
    /// The follow and the joystick zoom, after the hero has moved this frame.
    void LateUpdate() override;

    void EnableGameCamera();
    void EnableLabCamera();
    /// Follows `_player` from now on; the game camera jumps to it at once.
    void SetPlayer(engine::Transform& _player);
    /// Installs a mode's snap speed and offsets; any value but arena is transfer.
    void SetCameraMode(CameraMode _mode);
    /// The lab camera moves 10 units forward in 0.5 s, then raises onCameraEndAnimation. At most once.
    void CameraLabAnimationForward();
    /// Stops following and glides the game camera to the closing shot behind the hero.
    void CameraAnimationEnd();
    void DisableFollowPlayer() { canMoveCamera = false; }

    CameraMode cameraMode() const { return m_cameraMode; }
    float cameraJoystickOffset() const { return m_fCameraJoystickOffset; }
    engine::Vector3 currentPositionOffset() const { return m_v3CurrentPositionOffset; }
    engine::Vector3 currentRotationOffset() const { return m_v3CurrentRotationOffset; }

private:
    /// The joystick's vertical axis in [-1, 1]; 0 without a joystick.
    float JoystickVertical() const;

    engine::Ref<engine::Transform> m_tPlayer;
    CameraMode m_cameraMode = CameraMode::transfer;
    engine::Vector3 m_v3CurrentPositionOffset{0.0f};
    engine::Vector3 m_v3CurrentRotationOffset{0.0f};
    float m_fCameraJoystickOffset = 0.0f;
};
