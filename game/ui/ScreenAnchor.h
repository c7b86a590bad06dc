#pragma once
// Where a point of the 3D world shows on screen, for the widgets that follow mobs and the hero on the overlay.

#include "engine/core/Math.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

namespace ScreenAnchor {

/// The screen point of `anchor`'s position through the game camera: pixels from the bottom-left, z the distance
/// in front of the camera. Without a game camera, (0, 0, 0).
engine::Vector3 ScreenPoint(const engine::Transform& anchor);

/// Puts the pivot of `widget`, an element of an overlay canvas, at `screenPoint` (pixels from the bottom-left,
/// z kept), as RectTransform::SetPosition does, without laying out the elements above it first.
void PlaceAt(engine::RectTransform& widget, const engine::Vector3& screenPoint);

}  // namespace ScreenAnchor
