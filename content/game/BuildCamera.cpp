#include "content/game/BuildCamera.h"

#include "content/camera/CameraRig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace content {

void BuildCamera(const GameSceneBuild& build) {
    // CameraManager with its two cameras as children, tuned by [camera].
    BuildCameraRig(build.settings.camera);
    // VFXManager and its effect templates land here.
    build.scene.CreateObject(kVFXManager);
}

}  // namespace content
