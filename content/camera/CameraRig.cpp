#include "content/camera/CameraRig.h"

#include "engine/render/Camera.h"
#include "game/camera/CameraManager.h"

using engine::GameObject;

namespace content {
namespace {

// Where the lab camera stands and looks, world units and Euler degrees: in front of the lab's hero, at eye height.
constexpr engine::Vector3 kLabPosition{0.0f, 1.6f, -5.0f};
constexpr engine::Vector3 kLabRotation{8.0f, 0.0f, 0.0f};

engine::Camera& AddCamera(GameObject& parent, const char* name, float fieldOfView) {
    GameObject& eye = GameObject::Create(name, &parent.transform());
    eye.tag = "MainCamera";
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.fieldOfView = fieldOfView;
    return camera;
}

}  // namespace

GameObject& BuildCameraRig(const CameraSettings& def) {
    engine::Template rig("CameraManager", [def](GameObject& root) {
        engine::Camera& game = AddCamera(root, "GameCamera", def.fieldOfView);
        // Where it looks at the hero's start, until the hero is handed to it.
        game.transform().SetLocalPosition(def.positionOffsetTransfer);
        game.transform().SetLocalEulerAngles(def.rotationOffsetTransfer);
        engine::Camera& lab = AddCamera(root, "LabCamera", def.fieldOfView);
        lab.transform().SetLocalPosition(kLabPosition);
        lab.transform().SetLocalEulerAngles(kLabRotation);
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
