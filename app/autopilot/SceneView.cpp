#include "app/autopilot/SceneView.h"

#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VirtualJoystick.h"
#include "game/arena/Arena.h"
#include "game/arena/Crate.h"
#include "game/arena/PlatformEndAnimation.h"
#include "game/arena/ZoneDetector.h"
#include "game/flow/Constants.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/lab/ClothSelectionHandler.h"
#include "game/player/PlayerManager.h"
#include "game/player/PlayerMovement.h"
#include "game/progress/DataPlayerManager.h"
#include "game/ui/UILabManager.h"
#include "game/ui/UIManager.h"
#include "utility/extensions/TransformDeepChildExtension.h"

#include <algorithm>
#include <limits>
#include <memory>

namespace app::autopilot {
namespace {

using engine::GameObject;
using engine::Vector3;

// Whether `object` carries `tag` and no ancestor of it does (a tagged child of a tagged object is part of the same
// thing).
bool TopTagged(const GameObject& object, std::string_view tag) {
    if (!object.CompareTag(tag)) return false;
    for (const engine::Transform* up = object.transform().parent(); up; up = up->parent())
        if (up->gameObject().CompareTag(tag)) return false;
    return true;
}

template <class T>
void Collect(const GameObject& object, std::vector<engine::Ref<T>>& found) {
    if (T* component = object.GetComponent<T>()) found.emplace_back(component);
}

template <class T>
void Prune(std::vector<engine::Ref<T>>& refs) {
    std::erase_if(refs, [](const engine::Ref<T>& ref) { return !ref; });
}

// Those of `all` that are alive, enabled and on an active object now.
template <class T>
std::vector<T*> Active(const std::vector<engine::Ref<T>>& all) {
    std::vector<T*> active;
    for (const engine::Ref<T>& ref : all)
        if (T* component = ref.get(); component && component->enabled() && component->gameObject().activeInHierarchy())
            active.push_back(component);
    return active;
}

std::vector<GameObject*> Active(const std::vector<engine::Ref<GameObject>>& all) {
    std::vector<GameObject*> active;
    for (const engine::Ref<GameObject>& ref : all)
        if (GameObject* object = ref.get(); object && object->activeInHierarchy()) active.push_back(object);
    return active;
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

// Centre of the screen rectangle of `object`'s button when a press would click it now.
std::optional<engine::Vector2> Clickable(const GameObject* object) {
    if (!object || !object->activeInHierarchy()) return std::nullopt;
    const engine::Button* button = object->GetComponent<engine::Button>();
    const engine::RectTransform* rect = object->GetComponent<engine::RectTransform>();
    if (!button || !rect || !button->IsClickable()) return std::nullopt;
    const engine::ScreenRect area = rect->screenRect();
    return engine::Vector2(area.x + area.width * 0.5f, area.y + area.height * 0.5f);
}

// The first button under `panel` (itself included) a press would click, while the panel shows.
std::optional<engine::Vector2> FirstClickable(const engine::Ref<GameObject>& panel) {
    if (!panel || !panel->activeInHierarchy()) return std::nullopt;
    for (const engine::Button* button : panel->GetComponentsInChildren<engine::Button>())
        if (std::optional<engine::Vector2> centre = Clickable(&button->gameObject())) return centre;
    return std::nullopt;
}

// The object at `path` under `root`, or nullptr.
GameObject* At(const engine::Ref<GameObject>& root, std::initializer_list<int> path) {
    if (!root) return nullptr;
    engine::Transform* found = root->transform().ChildAt(path);
    return found ? &found->gameObject() : nullptr;
}

// The lab screen's button that opens the hero card panel, by the name the lab screen gives it.
constexpr const char* kOpenHeroCard = "OpenHeroCard";

// A crate a player would walk to: standing in the level, shown, not opened yet.
bool Closed(const Crate& crate) {
    return !crate.isOpen && (!crate.chestBody || crate.chestBody->gameObject().activeInHierarchy());
}

}  // namespace

const SceneView::Found& SceneView::Scan() const {
    if (!engine::Scene::HasCurrent()) {
        m_found = Found{};
        return m_found;
    }
    const std::vector<std::unique_ptr<GameObject>>& objects = engine::Scene::Current().objects();
    // Objects join the end of the scene's list and leave without reordering it: those after the newest object
    // already read, if one of the last few read is still there, are all that is new.
    size_t from = 0;
    const uint64_t token = SceneToken();
    if (m_found.token == token) {
        size_t i = objects.size();
        while (i > 0 &&
               std::find(m_found.newest.begin(), m_found.newest.end(), objects[i - 1]->id()) == m_found.newest.end())
            --i;
        from = i;
    }
    if (from == 0) {
        m_found = Found{};
        m_found.token = token;
    } else if (from == objects.size()) {
        return m_found;
    } else {
        Prune(m_found.heroes);
        Prune(m_found.mobs);
        Prune(m_found.crates);
        Prune(m_found.detectors);
        Prune(m_found.sticks);
        Prune(m_found.strips);
    }
    for (size_t i = from; i < objects.size(); ++i) {
        const GameObject& object = *objects[i];
        if (TopTagged(object, "Player")) m_found.heroes.emplace_back(objects[i].get());
        if (TopTagged(object, "Mob")) m_found.mobs.emplace_back(objects[i].get());
        Collect(object, m_found.crates);
        Collect(object, m_found.detectors);
        Collect(object, m_found.sticks);
        Collect(object, m_found.strips);
    }
    m_found.newest.clear();
    for (size_t i = objects.size(); i > 0 && m_found.newest.size() < Found::kAnchors; --i)
        m_found.newest.push_back(objects[i - 1]->id());
    return m_found;
}

GameObject* SceneView::Hero() const {
    if (const GameManager* game = Manager<GameManager>(); game && game->player && game->player->activeInHierarchy())
        return game->player.get();
    const std::vector<GameObject*> heroes = Active(Scan().heroes);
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
    const std::vector<engine::VirtualJoystick*> sticks = Active(Scan().sticks);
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
    for (Crate* crate : Active(Scan().crates))
        if (Closed(*crate)) consider(Goal::Kind::Crate, crate->transform().position());
    if (best) return best;
    for (ZoneDetector* detector : Active(Scan().detectors)) {
        const engine::Ref<engine::Collider> volume = detector->mainCollider();
        if (volume && volume->enabled()) consider(Goal::Kind::Detector, detector->transform().position());
    }
    return best;
}

std::vector<Vector3> SceneView::Mobs() const {
    std::vector<Vector3> positions;
    for (GameObject* mob : Active(Scan().mobs)) positions.push_back(mob->transform().position());
    return positions;
}

std::vector<Vector3> SceneView::WayTo(const Vector3& from, const Vector3& to) const {
    const std::vector<engine::NavigationSurface*> surfaces =
        engine::NavigationSurface::ActiveSurfaces(engine::NavigationAgentType::Hero);
    if (surfaces.empty()) return {};
    // Goals stand up to two units above the floor (a detector's middle, a mob's), and a little off it.
    return surfaces.front()->FindPath(from, to, Vector3(2.0f, 3.0f, 2.0f));
}

std::optional<engine::Vector2> SceneView::ButtonToPress() const {
    const UIManager* ui = Manager<UIManager>();
    if (!ui) return std::nullopt;
    // The result panels' one button leads to the next run; a crate's claim takes its reward (the panel closes by
    // itself a moment later).
    for (const engine::Ref<GameObject>& panel : {ui->WinUI, ui->FailUI})
        if (std::optional<engine::Vector2> centre = FirstClickable(panel)) return centre;
    if (ui->crateUI && ui->crateUI->activeInHierarchy())
        for (const engine::Ref<GameObject>& claim : ui->ClaimCrate)
            if (std::optional<engine::Vector2> centre = Clickable(claim.get())) return centre;
    return std::nullopt;
}

std::optional<engine::Key> SceneView::KeyToPress() const {
    // An opened crate holds the hero until its panel is left; a scene without the panel is left with its key C.
    if (const UIManager* ui = Manager<UIManager>(); ui && ui->crateUI) return std::nullopt;
    const GameObject* hero = Hero();
    const PlayerMovement* movement = hero ? hero->GetComponent<PlayerMovement>() : nullptr;
    if (!movement || !movement->controlsAreFreezed) return std::nullopt;
    for (const Crate* crate : Active(Scan().crates))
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

std::optional<LabView> SceneView::Lab() const {
    const std::vector<ClothSelectionHandler*> strips = Active(Scan().strips);
    const ClothSelectionHandler* strip = strips.empty() ? nullptr : strips.front();
    if (!strip || !strip->canHandler()) return std::nullopt;
    const ClothSelectionHandler::ClothType slot = strip->currentClothType();
    const engine::Transform* row = strip->Row(slot);
    if (!row || int(slot) > int(ClothSelectionHandler::ClothType::PANT)) return std::nullopt;

    LabView lab;
    lab.row = int(slot);
    for (int i = 0; i < row->childCount(); ++i) {
        if (!row->GetChild(i).gameObject().activeSelf()) break;  // the hidden items close the row
        const ClothSelectionItem* item = strip->ItemAt(slot, i);
        lab.themes.push_back(item ? Constants::ToString(item->AnimeType) : std::string());
        lab.unlocked.push_back(item && item->isUnlocked);
    }
    lab.centred = strip->CalculateIndex();
    lab.settled = !strip->needToSnap() && strip->velocity() == 0.0f;
    if (const engine::Ref<ClothSelectionItem> dressed = strip->GetCurrentClothSelectionItem();
        dressed && dressed->ClothType == slot)
        lab.dressed = Constants::ToString(dressed->AnimeType);
    lab.pixelsPerItem = -strip->offsetX * float(engine::Screen::width) / strip->sensitivity;

    const UIManager* ui = Manager<UIManager>();
    if (!ui) return lab;
    if (const UILabManager* buttons = ui->uiLabManager.get()) {
        lab.confirmButton = Clickable(buttons->buttonValidateCloth.get());
        if (!lab.confirmButton) lab.confirmButton = Clickable(buttons->buttonFightCloth.get());
    }
    if (ui->canvasLab)
        if (engine::Transform* open =
                TransformDeepChildExtension::FindDeepChildDepth(ui->canvasLab->gameObject().transform(), kOpenHeroCard))
            lab.openCardPanel = Clickable(&open->gameObject());
    // The hero card panel: 0 the card with 1 its details (5 the upgrade button), 1 the close button.
    if (ui->SelectionMenu && ui->SelectionMenu->activeInHierarchy()) {
        lab.cardPanelOpen = true;
        lab.upgradeButton = Clickable(At(ui->SelectionMenu, {0, 1, 5}));
        lab.closeCardPanel = Clickable(At(ui->SelectionMenu, {1}));
    }
    return lab;
}

uint64_t SceneView::SceneToken() const {
    const GameManager* game = Manager<GameManager>();
    if (!game) return 0;
    const engine::ObjectId id = game->gameObject().id();
    return (uint64_t(id.generation) << 32) | id.index;
}

std::array<int, 11> SceneView::CardLevels() {
    std::array<int, 11> levels{};
    if (const DataPlayerManager* data = Manager<DataPlayerManager>())
        for (int theme = 1; theme < int(levels.size()); ++theme)
            levels[size_t(theme)] = data->GetLevelCard(Constants::AnimeType(theme));
    return levels;
}

void SceneView::BeginRun() {
    m_mobsSeen.clear();
    m_mobsAlive.clear();
    m_cratesOpened.clear();
    m_bHadLife = false;
    m_cardLevels = CardLevels();
    m_upgrades = 0;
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
    for (Crate* crate : Active(Scan().crates))
        if (crate->isOpen) m_cratesOpened.insert(engine::Ref<Crate>(crate));
    if (const std::optional<float> life = HeroLife(); life && *life > 0.0f) m_bHadLife = true;
    // Upgrades are bought in the lab: a card already unlocked that gains a level (a reward only unlocks a card).
    if (Lab()) {
        const std::array<int, 11> levels = CardLevels();
        for (size_t theme = 1; theme < levels.size(); ++theme)
            if (m_cardLevels[theme] >= 1 && levels[theme] > m_cardLevels[theme])
                m_upgrades += levels[theme] - m_cardLevels[theme];
        m_cardLevels = levels;
    }
}

RunFacts SceneView::Facts() const {
    RunFacts facts;
    if (const LevelManager* level = Manager<LevelManager>()) {
        facts.arenas = int(level->arenas().size());
        const char* type = level->arenaType == ArenaType::hexagon ? "hexagon" : "circle";
        facts.arenaTypes.assign(size_t(facts.arenas), type);
    }
    // The outfit as the run wears it: the hero's slots (what the lab or the debug start-up chose), else the slots
    // stored by the last run.
    std::string head, body, pants;
    if (const PlayerManager* player = Manager<PlayerManager>()) {
        head = Constants::ToString(player->GetHeadAnim());
        body = Constants::ToString(player->GetBodyAnim());
        pants = Constants::ToString(player->GetPantsAnim());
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
