#pragma once
// Arena: one fighting ground of a level. Its template holds two complete variants, a circle and a hexagon (floor,
// entry gate, mob-spawn detector and spawn zone, mob navigation surface, box container, candidate exit bridges
// with their gates). InitArena keeps one variant, picks an exit bridge on the required side and tilts it, then
// bakes the mob surface. In play: the level opens the entry, the hero entering the spawn detector spawns the mobs
// and shuts the entry, and once the mobs are dead the hero entering the exit detector opens the exit.
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavigationSurface.h"
#include "game/progress/ArenaType.h"

#include <string>
#include <vector>

class Gate;
class Bridge;
class ZoneDetector;
class BoxSpawner;

class Arena : public engine::Component {
public:
    using ArenaType = ::ArenaType;

    engine::Event<> OnKillAllMobsEvent;
    engine::Event<> OnKillMobEvent;
    engine::Event<> OnOpenExitGateEvent;
    engine::Event<> OnOpenEntryGateEvent;
    engine::Event<> OnSpawnMobsArenaEvent;

    /// Position in the level's chain (set by the level).
    int index = 0;

    engine::Ref<Gate> circleEntry;
    engine::Ref<engine::GameObject> circleArena;
    engine::Ref<engine::GameObject> circleBaseArena;
    engine::Ref<ZoneDetector> circleMobsSpawnDetector;
    engine::Ref<engine::GameObject> circleMobsSpawnZone;
    engine::Ref<engine::NavigationSurface> circleNavMeshMobs;
    engine::Ref<engine::Transform> boxCircleContainer;
    std::vector<engine::Ref<Bridge>> circleBridges;
    /// The gate in front of each candidate bridge, same order.
    std::vector<engine::Ref<Gate>> circleGates;

    engine::Ref<Gate> hexagonEntry;
    engine::Ref<engine::GameObject> hexagonArena;
    engine::Ref<engine::GameObject> hexagonBaseArena;
    engine::Ref<ZoneDetector> hexagonMobsSpawnDetector;
    engine::Ref<engine::GameObject> hexagonMobsSpawnZone;
    engine::Ref<engine::NavigationSurface> hexagonNavMeshMobs;
    engine::Ref<engine::Transform> boxHexagonContainer;
    std::vector<engine::Ref<Bridge>> hexagonBridges;
    std::vector<engine::Ref<Gate>> hexagonGates;

    /// Exit point where the next piece hangs (the chosen bridge's spawnZone).
    engine::Ref<engine::Transform> spawnNextZone;
    /// Living mobs of this arena.
    std::vector<engine::Ref<engine::GameObject>> mobs;
    /// The chosen variant's box container.
    engine::Ref<engine::Transform> boxContainer;
    /// The chosen variant's floor.
    engine::Ref<engine::GameObject> baseArena;

    /// Local vertical scale of the first arena of a level (later ones keep 1).
    static constexpr float kFirstArenaHeightScale = 1.75f;

    /// Keeps one variant, picks the exit bridge on the required side, tilts it and bakes the mob surface. Once.
    void InitArena(ArenaType _type, bool _hasCrate, bool _mustBeRightSide);
    /// Names the arena's object `_prefix` + "Arena" + `_suffix`.
    void RenameArena(const std::string& _prefix, const std::string& _suffix);
    /// Turns about its own x axis by -`_lastArenaBridgeRotation` degrees, so its floor is level again.
    void ResetRotateArena(float _lastArenaBridgeRotation);
    /// Draws a scale in the level's range, divides it by the parent arena's scale; returns the drawn scale.
    float ScaleArena(float _lastArenaScale);
    /// Opens the entry gate and activates the spawn detector.
    void OpenEntryGate();
    /// Does nothing: the entry closes when the mobs spawn.
    void CloseEntryGate() {}
    void SetIndex(int _i) { index = _i; }
    engine::Transform& GetBaseArena() const;
    /// A random point of the spawn zone's disc (scaled by `_scale`), one unit above the zone, world space.
    engine::Vector3 GetRandomPositionInArena(float _scale) const;
    /// A random point of the floor's disc in the floor's own space (y = 0).
    engine::Vector3 GetRandomPositionInBaseArena() const;
    /// Creates this arena's mobs from the level's templates, at random points of the spawn zone.
    void SpawnMobs();
    /// A mob of this arena died: forget and destroy it; the last one clears the arena.
    void OnMobKill(engine::GameObject& _goMob);
    /// The hero entered the spawn detector.
    void OnTriggerMobsSpawner();
    /// The hero entered the exit bridge's detector.
    void OnTriggerBridgeExit();
    /// Does nothing: the level hands out mob templates.
    void GetNextMobTemplate() {}

    /// The exit bridge leaves on the right side.
    bool isRightSide() const;

    // Read access for the level, tools and tests.
    engine::Ref<Gate> entryGate() const { return m_gateEntry; }
    engine::Ref<Gate> exitGate() const { return m_gateExit; }
    engine::Ref<Bridge> exitBridge() const { return m_bridgeExit; }
    engine::Ref<ZoneDetector> mobsSpawnDetector() const { return m_mobsSpawnDetector; }
    engine::Ref<engine::NavigationSurface> navMeshMobs() const { return m_navMeshMobs; }
    const std::vector<engine::Ref<Bridge>>& bridges() const { return m_bridges; }
    const std::vector<engine::Ref<Gate>>& gates() const { return m_gates; }
    int currentGateSelected() const { return m_iCurrentGateSelected; }
    bool hasCrate() const { return m_bHasCrate; }
    /// The box spawners kept by InitArena.
    const std::vector<engine::Ref<BoxSpawner>>& boxSpawners() const { return m_listBoxSpawner; }

private:
    void ClearArena();
    void SpawnBoxes();

    bool m_bHasCrate = false;
    engine::Ref<Gate> m_gateEntry;
    engine::Ref<Gate> m_gateExit;
    engine::Ref<Bridge> m_bridgeExit;
    engine::Ref<engine::NavigationSurface> m_navMeshMobs;
    engine::Ref<ZoneDetector> m_mobsSpawnDetector;
    engine::Ref<engine::GameObject> m_mobsSpawnZone;
    std::vector<engine::Ref<Bridge>> m_bridges;
    std::vector<engine::Ref<Gate>> m_gates;
    std::vector<engine::Ref<BoxSpawner>> m_listBoxSpawner;
    int m_iCurrentGateSelected = 0;
};
