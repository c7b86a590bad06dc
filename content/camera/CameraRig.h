#pragma once
// The scene's two cameras and their manager: the game camera follows the hero from above and behind, tilted
// down so a portrait screen shows the hero in its lower half and the arena ahead; the lab camera faces the lab.

#include "content/camera/CameraSettings.h"
#include "engine/core/GameObject.h"

namespace content {

/// "CameraManager" with "GameCamera" and "LabCamera" under it (both tagged "MainCamera"; one is enabled at a
/// time), tuned by `settings`. Returns the manager's object.
engine::GameObject& BuildCameraRig(const CameraSettings& settings = {});

}  // namespace content
