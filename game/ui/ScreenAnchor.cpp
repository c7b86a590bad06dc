#include "game/ui/ScreenAnchor.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/camera/CameraManager.h"

namespace ScreenAnchor {

engine::Vector3 ScreenPoint(const engine::Transform& anchor) {
    auto cameras = CameraManager::Instance();
    if (!cameras || !cameras->GameCamera) return engine::Vector3(0.0f);
    return cameras->GameCamera->WorldToScreenPoint(anchor.position());
}

}  // namespace ScreenAnchor
