#include "game/ui/ScreenAnchor.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/camera/CameraManager.h"

namespace ScreenAnchor {

engine::Vector3 ScreenPoint(const engine::Transform& anchor) {
    auto cameras = CameraManager::Instance();
    if (!cameras || !cameras->GameCamera) return engine::Vector3(0.0f);
    return cameras->GameCamera->WorldToScreenPoint(anchor.position());
}

void PlaceAt(engine::RectTransform& widget, const engine::Vector3& screenPoint) {
    // The overlay's own layout pass runs at the start of every frame, so the canvas above a widget is in place;
    // moving the Transform is enough, and the rectangle takes the new place over as its anchored position. With
    // three widgets a mob, the layout walk of RectTransform::SetPosition would be most of a crowded arena's
    // widget cost: it made MobUI's step 3.3 times as costly (400 mobs, instructions counted).
    widget.transform().SetPosition(screenPoint);
}

}  // namespace ScreenAnchor
