#include "content/camera/CameraRig.h"

#include "engine/render/Camera.h"
#include "game/camera/CameraManager.h"

using engine::GameObject;

namespace content {
namespace {

engine::Camera& AddCamera(GameObject& parent, const char* name, float fieldOfView) {
    GameObject& eye = GameObject::Create(name, &parent.transform());
    eye.tag = "MainCamera";
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.fieldOfView = fieldOfView;
    return camera;
}

}  // namespace

GameObject& BuildCameraRig(const CameraRigDef& def) {
    engine::Template rig("CameraManager", [def](GameObject& root) {
        engine::Camera& game = AddCamera(root, "GameCamera", def.fieldOfView);
        engine::Camera& lab = AddCamera(root, "LabCamera", def.fieldOfView);
        lab.transform().SetLocalPosition(def.labPosition);
        lab.transform().SetLocalEulerAngles(def.labRotation);
        lab.SetEnabled(false);

        CameraManager& manager = root.AddComponent<CameraManager>();
        manager.GameCamera = game;
        manager.LabCamera = lab;
        manager.positionOffsetArena = def.positionOffsetArena;
        manager.rotationOffsetArena = def.rotationOffsetArena;
        manager.positionOffsetTransfer = def.positionOffsetTransfer;
        manager.rotationOffsetTransfer = def.rotationOffsetTransfer;
        manager.speedSlowFocus = def.speedSlowFocus;
        manager.minFocus = def.minFocus;
        manager.maxFocus = def.maxFocus;
    });
    return engine::Instantiate(rig);
}

}  // namespace content
