#include "app/autopilot/SceneView.h"

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/VirtualJoystick.h"
#include "game/arena/Arena.h"
#include "game/arena/Crate.h"
#include "game/arena/PlatformEndAnimation.h"
#include "game/arena/ZoneDetector.h"
#include "game/flow/Constants.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/player/PlayerManager.h"
#include "game/player/PlayerMovement.h"

#include <limits>
#include <memory>

namespace app::autopilot {
namespace {

using engine::GameObject;
using engine::Vector3;

// The top-most active objects carrying `tag` (a tagged child of a tagged object is part of the same thing).
std::vector<GameObject*> Tagged(std::string_view tag) {
    std::vector<GameObject*> found;
    if (!engine::Scene::HasCurrent()) return found;
    for (const std::unique_ptr<GameObject>& object : engine::Scene::Current().objects()) {
        if (!object->activeInHierarchy() || !object->CompareTag(tag)) continue;
        bool nested = false;
        for (const engine::Transform* up = object->transform().parent(); up && !nested; up = up->parent())
            nested = up->gameObject().CompareTag(tag);
        if (!nested) found.push_back(object.get());
    }
    return found;
}

// Every enabled component of type T on an active object, in creation order.
template <class T>
std::vector<T*> ActiveComponents() {
    std::vector<T*> found;
    if (!engine::Scene::HasCurrent()) return found;
    for (const std::unique_ptr<GameObject>& object : engine::Scene::Current().objects()) {
        if (!object->activeInHierarchy()) continue;
        if (T* component = object->GetComponent<T>(); component && component->enabled()) found.push_back(component);
    }
    return found;
}

// The scene's manager of type T, found by looking rather than through Instance(), which logs an error while the
// scene has none (the boot scene, a frame of reloading).
// The walk stops at the first match: the managers are made early, so it reads a few objects, not the level.
template <class T>
T* Manager() {
    if (!engine::Scene::HasCurrent()) return nullptr;
    for (const std::unique_ptr<GameObject>& object : engine::Scene::Current().objects()) {
        if (!object->activeInHierarchy()) continue;
        if (T* component = object->GetComponent<T>(); component && component->enabled()) return component;
    }
    return nullptr;
}

// A crate a player would walk to: standing in the level, shown, not opened yet.
bool Closed(const Crate& crate) {
    return !crate.isOpen && (!crate.chestBody || crate.chestBody->gameObject().activeInHierarchy());
}

}  // namespace

GameObject* SceneView::Hero() const {
    if (const GameManager* game = Manager<GameManager>(); game && game->player && game->player->activeInHierarchy())
        return game->player.get();
    const std::vector<GameObject*> heroes = Tagged("Player");
    return heroes.empty() ? nullptr : heroes.front();
}

std::optional<Vector3> SceneView::HeroPosition() const {
    const GameObject* hero = Hero();
    if (!hero) return std::nullopt;
    return hero->transform().position();
}

const engine::Camera* SceneView::ViewCamera() const {
    if (const engine::Camera* main = engine::Camera::main()) return main;
    for (const engine::Ref<engine::Camera>& camera : engine::Camera::allCameras())
        if (camera) return camera.get();
    return nullptr;
}

engine::VirtualJoystick* SceneView::Joystick() const {
    const std::vector<engine::VirtualJoystick*> sticks = ActiveComponents<engine::VirtualJoystick>();
    return sticks.empty() ? nullptr : sticks.front();
}

std::optional<Goal> SceneView::NextGoal() const {
    const std::optional<Vector3> hero = HeroPosition();
    if (!hero) return std::nullopt;
    std::optional<Goal> best;
    float bestDistance = std::numeric_limits<float>::max();
    auto consider = [&](Goal::Kind kind, const Vector3& at) {
        if (const float d = GroundDistance(*hero, at); d < bestDistance) {
            bestDistance = d;
            best = Goal{kind, at};
        }
    };
    // A crate in sight comes first, as a player takes the reward before going on; then the detector the arrow
    // marks (its volume switched on).
    for (Crate* crate : ActiveComponents<Crate>())
        if (Closed(*crate)) consider(Goal::Kind::Crate, crate->transform().position());
    if (best) return best;
    for (ZoneDetector* detector : ActiveComponents<ZoneDetector>()) {
        const engine::Ref<engine::Collider> volume = detector->mainCollider();
        if (volume && volume->enabled()) consider(Goal::Kind::Detector, detector->transform().position());
    }
    return best;
}

std::vector<Vector3> SceneView::Mobs() const {
    std::vector<Vector3> positions;
    for (GameObject* mob : Tagged("Mob")) positions.push_back(mob->transform().position());
    return positions;
}

std::optional<engine::Vector2> SceneView::ButtonToPress() const { return std::nullopt; }

std::optional<engine::Key> SceneView::KeyToPress() const {
    // An opened crate holds the hero until its panel is left; without the panel's button, its key C leaves it.
    const GameObject* hero = Hero();
    const PlayerMovement* movement = hero ? hero->GetComponent<PlayerMovement>() : nullptr;
    if (!movement || !movement->controlsAreFreezed) return std::nullopt;
    for (const Crate* crate : ActiveComponents<Crate>())
        if (crate->isOpen) return engine::Key::C;
    return std::nullopt;
}

RunState SceneView::State() const {
    // The end detector parents the hero to the end platform: the level is finished.
    if (const GameObject* hero = Hero(); hero && hero->GetComponentInParent<PlatformEndAnimation>())
        return RunState::Won;
    // Out of life, once the run has given it some (the life is 0 until the player's manager starts).
    if (const std::optional<float> life = HeroLife(); m_bHadLife && life && *life <= 0.0f) return RunState::Lost;
    return RunState::Playing;
}

std::optional<float> SceneView::HeroLife() const {
    const PlayerManager* player = Manager<PlayerManager>();
    if (!player || !Hero()) return std::nullopt;
    return player->GetLife();
}

void SceneView::BeginRun() {
    m_mobsSeen.clear();
    m_mobsAlive.clear();
    m_cratesOpened.clear();
    m_bHadLife = false;
}

void SceneView::Observe() {
    // An arena lists its living mobs: one that leaves the list, or the scene, has been killed.
    m_mobsAlive.clear();
    if (const LevelManager* level = Manager<LevelManager>())
        for (const engine::Ref<Arena>& arena : level->arenas())
            if (arena)
                for (const engine::Ref<GameObject>& mob : arena->mobs)
                    if (mob) m_mobsAlive.insert(mob);
    m_mobsSeen.insert(m_mobsAlive.begin(), m_mobsAlive.end());
    for (Crate* crate : ActiveComponents<Crate>())
        if (crate->isOpen) m_cratesOpened.insert(engine::Ref<Crate>(crate));
    if (const std::optional<float> life = HeroLife(); life && *life > 0.0f) m_bHadLife = true;
}

RunFacts SceneView::Facts() const {
    RunFacts facts;
    if (const LevelManager* level = Manager<LevelManager>()) {
        facts.arenas = int(level->arenas().size());
        const char* type = level->arenaType == ArenaType::hexagon ? "hexagon" : "circle";
        facts.arenaTypes.assign(size_t(facts.arenas), type);
    }
    // The outfit as the run wears it: the debug start-up's themes, else the slots the lab stored (as stored).
    std::string head, body, pants;
    if (const GameManager* game = Manager<GameManager>(); game && game->isDebugMode) {
        head = Constants::ToString(game->headDebug);
        body = Constants::ToString(game->bodyDebug);
        pants = Constants::ToString(game->pantsDebug);
    } else {
        head = engine::Prefs::GetString(Constants::KEY_ACCESSORIE_HEAD, "EMPTY");
        body = engine::Prefs::GetString(Constants::KEY_ACCESSORIE_BODY, "EMPTY");
        pants = engine::Prefs::GetString(Constants::KEY_ACCESSORIE_PANTS, "EMPTY");
    }
    facts.themes = {{Constants::ToString(Constants::ClothType::HEAD), head},
                    {Constants::ToString(Constants::ClothType::SHIRT), body},
                    {Constants::ToString(Constants::ClothType::PANT), pants}};
    facts.mobsSpawned = int(m_mobsSeen.size());
    facts.mobsKilled = int(m_mobsSeen.size() - m_mobsAlive.size());
    facts.cratesOpened = int(m_cratesOpened.size());
    return facts;
}

}  // namespace app::autopilot
