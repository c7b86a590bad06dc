/*
 * Sets up one arena and drives it from entry to exit. InitArena copies the chosen variant's
 * references into shared members, so the later methods work on either shape; it must run before
 * the gates, detectors or spawn zone are used. Play then advances through events: OpenEntryGate
 * activates the spawn detector, OnTriggerMobsSpawner fills the mob list, OnMobKill shrinks it, and
 * ClearArena activates the exit detector, whose trigger opens the exit gate. Counts, ranges and
 * mob templates come from LevelManager.
 */
#include "game/arena/Arena.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/render/Renderer.h"
#include "game/arena/Base.h"
#include "game/arena/BoxSpawner.h"
#include "game/arena/Boxes.h"
#include "game/arena/Bridge.h"
#include "game/arena/Gate.h"
#include "game/arena/ZoneDetector.h"
#include "game/camera/CameraManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/mobs/MobData.h"
#include "game/mobs/MobManager.h"
#include "game/player/PlayerManager.h"
#include "utility/extensions/DelayedCallExtensions.h"

#include <algorithm>

using engine::GameObject;
using engine::Vector3;

namespace {

// Width along x of the world-space bounds of the renderer on `object`; 0 without one.
float RendererWidth(const engine::Ref<GameObject>& object) {
    if (!object) return 0.0f;
    const auto* renderer = object->GetComponent<engine::Renderer>();
    return renderer ? renderer->worldBounds().size().x : 0.0f;
}

// The arena does not keep the type given to InitArena, so the random positions take the shape from
// the level. The two must agree for the spread to suit the floor in use.
ArenaType LevelArenaType() {
    auto level = LevelManager::Instance();
    return level ? level->arenaType : ArenaType::circle;
}

}  // namespace

void Arena::InitArena(ArenaType _type, bool _hasCrate, bool _mustBeRightSide) {
    m_bHasCrate = _hasCrate;

    // Keep one variant; the other stays in the template, inactive, for the whole level.
    const bool hexagon = _type == ArenaType::hexagon;
    if (circleArena) circleArena->SetActive(!hexagon);
    if (hexagonArena) hexagonArena->SetActive(hexagon);
    m_navMeshMobs = hexagon ? hexagonNavMeshMobs : circleNavMeshMobs;
    m_mobsSpawnDetector = hexagon ? hexagonMobsSpawnDetector : circleMobsSpawnDetector;
    m_mobsSpawnZone = hexagon ? hexagonMobsSpawnZone : circleMobsSpawnZone;
    m_bridges = hexagon ? hexagonBridges : circleBridges;
    m_gates = hexagon ? hexagonGates : circleGates;
    m_gateEntry = hexagon ? hexagonEntry : circleEntry;
    boxContainer = hexagon ? boxHexagonContainer : boxCircleContainer;
    baseArena = hexagon ? hexagonBaseArena : circleBaseArena;

    m_gateEntry->Init();
    m_gateEntry->ActiveGate();

    // The spawn detector waits, inactive, until the entry opens.
    m_mobsSpawnDetector->Init();
    m_mobsSpawnDetector->OnDetectTriggerEnter.Add(this, &Arena::OnTriggerMobsSpawner);

    // The floor's collision shape follows the scale and turn the level gave the arena.
    if (auto* base = baseArena->GetComponent<Base>()) base->ResetMeshCollider();

    // The exit: a random candidate on the required side. Drawing blindly would never end for a variant without
    // one, so that case is reported and any candidate serves.
    const int candidates = static_cast<int>(std::min(m_bridges.size(), m_gates.size()));
    auto onSide = [&](const engine::Ref<Bridge>& b) { return b->isRightSide == _mustBeRightSide; };
    // Searches only the first `candidates` bridges, the same range the draw uses. A match beyond
    // it could never be drawn, and the loop below would not end.
    const bool sideExists = std::any_of(m_bridges.begin(), m_bridges.begin() + candidates, onSide);
    if (!sideExists)
        engine::Log::Error("Arena {0}: no exit bridge on the {1} side; taking any", gameObject().name,
                           _mustBeRightSide ? "right" : "left");
    do {
        // With sides right, left, right and the right side required, a draw of 1 is thrown away
        // and 0 or 2 ends the loop. When no side matches, the first draw stands.
        m_iCurrentGateSelected = engine::Random::Range(0, candidates);
    } while (sideExists && m_bridges[static_cast<size_t>(m_iCurrentGateSelected)]->isRightSide != _mustBeRightSide);

    // Box spawners: the first nbBoxSpawner under the container, in hierarchy order, spawn their boxes on the
    // floor; the others go.
    SpawnBoxes();

    // Bridge k belongs to gate k, and entries beyond the shorter list are ignored: four bridges
    // and three gates leave the pairs 0 to 2. Each pair is initialised, but only the drawn one is
    // activated and remembered as the exit.
    for (int k = 0; k < candidates; ++k) {
        Bridge& bridge = *m_bridges[static_cast<size_t>(k)];
        Gate& gate = *m_gates[static_cast<size_t>(k)];
        bridge.Init();
        gate.Init();
        if (k != m_iCurrentGateSelected) continue;

        m_gateExit = gate;
        m_bridgeExit = bridge;
        gate.ActiveGate();
        bridge.ActiveBridge();
        engine::Log::Info("{0}", m_bHasCrate ? "True" : "False");
        if (m_bHasCrate) bridge.AddCrate();
        const float tilt = bridge.RotateBridge();
        // The tilt is left with the level because it matters beyond this arena: ResetRotateArena
        // takes such an angle and turns by its negative.
        if (auto level = LevelManager::Instance()) level->lastArenaBridgeRotation = tilt;
        // Comes after RotateBridge so that the collision shape matches the tilted bridge.
        bridge.ResetMeshCollider();
        bridge.exitZoneDetector->OnDetectTriggerEnter.Add(this, &Arena::OnTriggerBridgeExit);
        spawnNextZone = bridge.spawnZone;
    }

    // Built last, when the boxes have been spawned and the exit bridge has its final tilt, so that
    // the surface is made from the finished layout.
    m_navMeshMobs->SetEnabled(true);
    m_navMeshMobs->Build();
}

void Arena::SpawnBoxes() {
    m_listBoxSpawner.clear();
    if (!boxContainer) return;
    auto level = LevelManager::Instance();
    const int kept = level ? level->nbBoxSpawner : 0;
    for (BoxSpawner* spawner : boxContainer->gameObject().GetComponentsInChildren<BoxSpawner>()) {
        // With nbBoxSpawner at 2 and five spawners in the container, the first two are kept and
        // the other three are destroyed with their objects.
        if (static_cast<int>(m_listBoxSpawner.size()) >= kept) {
            engine::Destroy(spawner->gameObject());
            continue;
        }
        m_listBoxSpawner.emplace_back(*spawner);
        if (baseArena) spawner->SetGround(baseArena->transform());
        spawner->SpawnBoxes();
        // The level is not null here: without one, `kept` is 0 and every spawner has already left
        // the loop above.
        if (spawner->boxes) spawner->boxes->InitBoxes(level->nbCoinSpawner, level->nbCoinPerBox);
    }
}

void Arena::RenameArena(const std::string& _prefix, const std::string& _suffix) {
    gameObject().name = _prefix + "Arena" + _suffix;
}

void Arena::ResetRotateArena(float _lastArenaBridgeRotation) {
    transform().Rotate(Vector3(1.0f, 0.0f, 0.0f), -_lastArenaBridgeRotation, engine::Space::Self);
}

float Arena::ScaleArena(float _lastArenaScale) {
    engine::Vector2 range(1.0f);
    if (auto level = LevelManager::Instance()) range = level->arenaMinMaxScale;
    const float s = engine::Random::Range(range.x, range.y);
    // Children inherit the parent arena's scale, so this one divides it out again.
    const float horizontal = s / _lastArenaScale;
    // Drawing 1.2 under a parent scale of 1.5 gives a local 0.8, and 1.5 x 0.8 is 1.2 again.
    // Height is not divided. The index must be set before this call, since it selects the first
    // arena's height.
    transform().SetLocalScale(Vector3(horizontal, index == 0 ? kFirstArenaHeightScale : 1.0f, horizontal));
    // Returns the drawn scale, not the divided one, because that is what an arena hung below this
    // one has to divide by.
    return s;
}

void Arena::OpenEntryGate() {
    m_gateEntry->OpenGate();
    m_mobsSpawnDetector->ActiveZoneDetector();
    OnOpenEntryGateEvent.Raise();
}

engine::Transform& Arena::GetBaseArena() const { return baseArena->transform(); }

Vector3 Arena::GetRandomPositionInArena(float _scale) const {
    const float w = RendererWidth(m_mobsSpawnZone);
    // Half the zone's width is its radius: a width of 20 with a scale of 0.8 keeps points within 8
    // units of the centre. Without a renderer the width is 0 and the point is the centre itself.
    const engine::Vector2 v = engine::Random::insideUnitCircle() * (w * 0.5f * _scale);
    const Vector3 p = m_mobsSpawnZone->transform().position();
    return Vector3(p.x + v.x, p.y + 1.0f, p.z + v.y);
}

Vector3 Arena::GetRandomPositionInBaseArena() const {
    // The bounds are in world units, so the arena's scale is divided out: a width of 30 at scale
    // 1.5 becomes 20, a radius of 10, or 5.5 for a hexagon.
    const float w = RendererWidth(baseArena) / transform().localScale().x;
    const float shape = LevelArenaType() == ArenaType::hexagon ? 0.55f : 1.0f;
    const engine::Vector2 v = engine::Random::insideUnitCircle() * (w * 0.5f * shape);
    return Vector3(v.x, 0.0f, v.y);
}

void Arena::SpawnMobs() {
    mobs.clear();
    auto level = LevelManager::Instance();
    auto gameManager = GameManager::Instance();
    if (!level || !gameManager) return;

    // A real count: ceil(c) mobs, none when c <= 0.
    const float c = engine::Random::Range(level->arenaMobsMinMax.x, level->arenaMobsMinMax.y);
    const float spread = LevelArenaType() == ArenaType::hexagon ? 0.5f : 0.8f;
    // A draw of 2.3 runs k through 0, 1 and 2, which makes three mobs.
    for (int k = 0; static_cast<float>(k) < c; ++k) {
        const engine::Template mobTemplate = level->GetNextMobTemplate();
        // The level may run out of templates first; the arena then has fewer mobs, or none, a case
        // its caller handles.
        if (!mobTemplate) break;
        GameObject& mob = engine::Instantiate(mobTemplate, gameManager->mobsContainer.get());
        mob.transform().SetPosition(GetRandomPositionInArena(spread));
        if (auto* data = mob.GetComponent<MobData>()) data->OnKill.Add(this, &Arena::OnMobKill);
        mobs.push_back(mob);
        // Held as a Ref because the mob may be killed and destroyed before the delay is over; the
        // callback then does nothing.
        const engine::Ref<MobManager> manager(mob.GetComponent<MobManager>());
        DelayedCallExtensions::Invoke(
            *this,
            [manager] {
                if (manager) manager->ActivateNavMeshAgent();
            },
            0.1f);
    }
}

void Arena::OnMobKill(GameObject& _goMob) {
    if (auto* data = _goMob.GetComponent<MobData>()) data->OnKill.Remove(this, &Arena::OnMobKill);
    const engine::Ref<GameObject> killed(_goMob);
    // The mob leaves the list before OnKillMobEvent is raised, so listeners see only the survivors
    // and the emptiness test below counts correctly.
    std::erase(mobs, killed);
    engine::Destroy(_goMob);
    OnKillMobEvent.Raise();
    if (mobs.empty()) ClearArena();
}

void Arena::OnTriggerMobsSpawner() {
    if (auto camera = CameraManager::Instance()) camera->SetCameraMode(CameraManager::CameraMode::arena);
    // The handler works once: walking through the detector again must not spawn a second group.
    m_mobsSpawnDetector->OnDetectTriggerEnter.Remove(this, &Arena::OnTriggerMobsSpawner);
    engine::Log::Info("OnTriggerMobsSpawner of arena {0}", gameObject().name);
    SpawnMobs();
    m_gateEntry->CloseGate();
    OnSpawnMobsArenaEvent.Raise();
    // If nothing was spawned, no death will ever call OnMobKill, so the arena is cleared here;
    // otherwise the exit detector would stay inactive and the hero could not go on.
    if (mobs.empty()) ClearArena();
}

void Arena::OnTriggerBridgeExit() {
    // Full life for the next arena.
    if (auto playerManager = PlayerManager::Instance()) playerManager->ResetLife();
    if (auto camera = CameraManager::Instance()) camera->SetCameraMode(CameraManager::CameraMode::transfer);
    // Also a one-time handler, so crossing the detector again neither refills the life nor reopens
    // the gate.
    m_bridgeExit->exitZoneDetector->OnDetectTriggerEnter.Remove(this, &Arena::OnTriggerBridgeExit);
    m_gateExit->OpenGate();
    if (m_bHasCrate) m_bridgeExit->ActiveCrate();
    OnOpenExitGateEvent.Raise();
}

// False as well while no exit has been chosen, so the answer means something only after InitArena.
bool Arena::isRightSide() const { return m_bridgeExit && m_bridgeExit->isRightSide; }

// No mob left: the arena is cleared and its exit detector shows the way on.
void Arena::ClearArena() {
    // Listeners hear of the cleared arena before its exit detector becomes active.
    OnKillAllMobsEvent.Raise();
    if (m_bridgeExit && m_bridgeExit->exitZoneDetector) m_bridgeExit->exitZoneDetector->ActiveZoneDetector();
}
