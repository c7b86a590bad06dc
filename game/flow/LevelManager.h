#pragma once
// LevelManager: builds a level when a run starts (start zone, a chain of arenas, the end arena, each hanging from
// the exit point of the piece before) and then walks the hero through it: it keeps the current arena, opens the
// next arena when the current one's exit opens, forwards the arenas' events to its class-level events, and hands
// out the admitted mob templates in turn.
//
//   LevelManager::OnSpawnMobsEvent.Add(this, &AutoTarget::OnSpawnMobs);   // in OnEnable; Remove in OnDisable
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "game/progress/ArenaType.h"
#include "utility/core/SceneSingleton.h"

#include <functional>
#include <vector>

namespace engine {
class Material;
}
class Arena;
class StartArena;
class EndArena;
class SkyboxManager;

class LevelManager : public PlovanLibrary::Core::SceneSingleton<LevelManager> {
public:
    // Class-level: they outlive scene loads, so their subscribers must remove themselves.
    static inline engine::Event<> OnSpawnMobsEvent;
    static inline engine::Event<> OnKillAllMobsEvent;
    static inline engine::Event<> OnKillMobEvent;
    /// The current arena's exit opened (raised after the next arena was opened).
    static inline engine::Event<> OnOpenExitGateEvent;
    static inline engine::Event<> OnOpenEntryGateEvent;

    /// Range of an arena's scale (x minimum, y maximum); set per run.
    engine::Vector2 arenaMinMaxScale{1.0f, 1.0f};
    /// Range of the exit bridge's tilt, degrees (x minimum, y maximum).
    engine::Vector2 arenaBridgeMinMaxRotation{0.0f, 0.0f};
    /// Range of the number of mobs per arena (x minimum, y maximum); set per run.
    engine::Vector2 arenaMobsMinMax{1.0f, 2.0f};
    /// Arenas in the level; set per run. [Limit: >= 1]
    int nbrArena = 1;
    ArenaType arenaType = ArenaType::circle;
    /// Box spawners kept per arena (the others are destroyed).
    int nbBoxSpawner = 2;
    /// Coins per coin spawner of a box group.
    int nbCoinPerBox = 3;
    /// Coin spawners per box group.
    int nbCoinSpawner = 1;
    bool activateMobMelee = true;
    bool activateMobRange = true;
    bool activateMobZone = false;
    /// Highest mob level admitted; set per run.
    int levelMob = 3;
    engine::Template startZoneTemplate;
    engine::Template endZoneTemplate;
    engine::Template arenaTemplate;
    /// Tilt of the last exit bridge built, degrees; the next piece turns back by it.
    float lastArenaBridgeRotation = 0.0f;
    /// The arena the hero is in or heading to.
    engine::Ref<Arena> currentArena;
    engine::Ref<::SkyboxManager> SkyboxManager;
    /// Next position in the mob template list.
    int cptMob = 0;

    /// The level of a mob template (its MobData's level). The mob subsystem installs it; while none is
    /// installed every template is admitted.
    static inline std::function<int(const engine::Template&)> mobLevelOfTemplate;

    /// Builds the whole level; once, from StartGame, after the per-run fields are set.
    void BuildLevel();
    /// Picks the skybox of the stored player level and reports the level start.
    void InitSkybox();
    /// Fills the admitted mob templates: melee, ranged, zone, each in list order, up to levelMob.
    void CreateListMobTemplates();
    /// The next admitted mob template, in strict rotation across the level's arenas.
    engine::Template GetNextMobTemplate();
    /// Moves on to the next arena of the chain.
    void SelectNextArena();
    /// Opens the current arena's entry and refreshes the hero's navigation surface.
    void OpenCurrentArena();
    /// The current arena is the chain's last.
    bool IsLastArena() const;
    /// Removes this manager's five handlers from the current arena.
    void CleanCurrentArena();
    /// Destroys every arena of the level (kept for tools; the game reloads the scene instead).
    void CleanLevel();
    /// Sets the scene's skybox.
    void SetSkybox(std::shared_ptr<engine::Material> material);

    // Handlers of the level's detectors and of the current arena's events.
    void OnOpenStartArena();
    void OnReachEndArena();
    void OnOpenExitGateCurrentArena();
    void OnOpenEntryGateCurrentArena();
    void OnSpawnMobCurrentArena();
    void OnKillAllMobsCurrentArena();
    void OnKillMobCurrentArena();

    // Read access for the hero, the camera, tools and tests.
    const std::vector<engine::Ref<Arena>>& arenas() const { return m_listArenasCurrentLevel; }
    int currentArenaIndex() const { return m_iCurrentArena; }
    engine::Ref<StartArena> startArena() const { return m_currentStartArena; }
    engine::Ref<EndArena> endArena() const { return m_currentEndArena; }
    const std::vector<engine::Template>& mobTemplates() const { return m_listMobTemplate; }
    int arenaIndexWithCrate() const { return m_iArenaIndexWithCrate; }

private:
    std::vector<engine::Ref<Arena>> m_listArenasCurrentLevel;
    int m_iCurrentArena = 0;
    engine::Ref<StartArena> m_currentStartArena;
    engine::Ref<EndArena> m_currentEndArena;
    std::vector<engine::Template> m_listMobTemplate;
    float m_fLastArenaScale = 1.0f;
    engine::Ref<engine::Transform> m_nextArenaSpawn;
    int m_iArenaIndexWithCrate = 0;
    bool m_bLastArenaRightSide = true;
};
