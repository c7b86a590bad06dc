#pragma once
// Where a point of the 3D world shows on screen, for the widgets that follow mobs and the hero on the overlay.

#include "engine/core/Math.h"

namespace engine {
class Transform;
}

namespace ScreenAnchor {

/// The screen point of `anchor`'s position through the game camera: pixels from the bottom-left, z the distance
/// in front of the camera. Without a game camera, (0, 0, 0).
engine::Vector3 ScreenPoint(const engine::Transform& anchor);

}  // namespace ScreenAnchor
