#include "app/autopilot/SceneView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/VirtualJoystick.h"

#include <memory>

namespace app::autopilot {
namespace {

// The top-most active objects carrying `tag` (a tagged child of a tagged object is part of the same thing).
std::vector<engine::GameObject*> Tagged(std::string_view tag) {
    std::vector<engine::GameObject*> found;
    if (!engine::Scene::HasCurrent()) return found;
    for (const std::unique_ptr<engine::GameObject>& object : engine::Scene::Current().objects()) {
        if (!object->activeInHierarchy() || !object->CompareTag(tag)) continue;
        bool nested = false;
        for (const engine::Transform* up = object->transform().parent(); up && !nested; up = up->parent())
            nested = up->gameObject().CompareTag(tag);
        if (!nested) found.push_back(object.get());
    }
    return found;
}

}  // namespace

std::optional<engine::Vector3> SceneView::HeroPosition() const {
    const std::vector<engine::GameObject*> heroes = Tagged("Player");
    if (heroes.empty()) return std::nullopt;
    return heroes.front()->transform().position();
}

const engine::Camera* SceneView::ViewCamera() const {
    if (const engine::Camera* main = engine::Camera::main()) return main;
    for (const engine::Ref<engine::Camera>& camera : engine::Camera::allCameras())
        if (camera) return camera.get();
    return nullptr;
}

engine::VirtualJoystick* SceneView::Joystick() const {
    if (!engine::Scene::HasCurrent()) return nullptr;
    for (const std::unique_ptr<engine::GameObject>& object : engine::Scene::Current().objects()) {
        if (!object->activeInHierarchy()) continue;
        engine::VirtualJoystick* stick = object->GetComponent<engine::VirtualJoystick>();
        if (stick && stick->enabled()) return stick;
    }
    return nullptr;
}

std::optional<Goal> SceneView::NextGoal() const { return std::nullopt; }

std::vector<engine::Vector3> SceneView::Mobs() const {
    std::vector<engine::Vector3> positions;
    for (engine::GameObject* mob : Tagged("Mob")) positions.push_back(mob->transform().position());
    return positions;
}

std::optional<engine::Vector2> SceneView::ButtonToPress() const { return std::nullopt; }

RunState SceneView::State() const { return RunState::Playing; }

std::optional<float> SceneView::HeroLife() const { return std::nullopt; }

RunFacts SceneView::Facts() const { return {}; }

}  // namespace app::autopilot
