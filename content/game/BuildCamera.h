#pragma once
// The cameras' and effects' part of the scene "Game".

#include "content/game/GameScene.h"

namespace content {

/// CameraManager sits on this object; its two cameras are its children.
inline constexpr const char* kCameraManager = "CameraManager";
inline constexpr const char* kLabCamera = "LabCamera";
inline constexpr const char* kGameCamera = "GameCamera";
/// VFXManager, with the effect templates, sits on this object.
inline constexpr const char* kVFXManager = "VFXManager";

void BuildCamera(const GameSceneBuild& build);

}  // namespace content
