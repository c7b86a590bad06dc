#include "content/game/BuildCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace content {

void BuildCamera(const GameSceneBuild& build) {
    // CameraManager lands on the manager, a Camera on each of its children (build.settings.camera).
    engine::GameObject& cameras = build.scene.CreateObject(kCameraManager);
    build.scene.CreateObject(kLabCamera, &cameras.transform());
    build.scene.CreateObject(kGameCamera, &cameras.transform());
    // VFXManager and its effect templates land here.
    build.scene.CreateObject(kVFXManager);
}

}  // namespace content
