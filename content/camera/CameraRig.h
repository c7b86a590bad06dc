#pragma once
// The scene's two cameras and their manager: the game camera follows the hero from above and behind, tilted
// down so a portrait screen shows the hero in its lower half and the arena ahead; the lab camera faces the lab.

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace content {

struct CameraRigDef {
    /// Offsets from the hero, world axes and units, and the view's tilts, Euler degrees.
    engine::Vector3 positionOffsetArena{0.0f, 13.0f, -8.0f};
    engine::Vector3 rotationOffsetArena{55.0f, 0.0f, 0.0f};
    engine::Vector3 positionOffsetTransfer{0.0f, 10.0f, -6.5f};
    engine::Vector3 rotationOffsetTransfer{52.0f, 0.0f, 0.0f};
    /// The joystick zoom: divisor of the stick's vertical axis, and its bounds along the view axis.
    float speedSlowFocus = 5.0f;
    float minFocus = -3.0f;
    float maxFocus = 3.0f;
    /// Vertical field of view, degrees.
    float fieldOfView = 60.0f;
    /// Where the lab camera stands and looks, world units and Euler degrees.
    engine::Vector3 labPosition{0.0f, 1.6f, -5.0f};
    engine::Vector3 labRotation{8.0f, 0.0f, 0.0f};
};

/// "CameraManager" with "GameCamera" and "LabCamera" under it (both tagged "MainCamera"; one is enabled at a
/// time). Returns the manager's object.
engine::GameObject& BuildCameraRig(const CameraRigDef& def = {});

}  // namespace content
