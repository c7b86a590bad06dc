/*
 * Builds a level as a chain of start zone, arenas and end zone, then moves the run along it by
 * events. BuildLevel reads the arena and mob settings, so they must be set before it is called.
 * The start zone's trigger opens the first arena; each exit gate then opens the next arena or,
 * after the last, activates the end zone's detector. The arena list and m_iCurrentArena hold the
 * progress, and currentArena is the arena whose handlers are removed when its exit opens. Arena
 * events are passed on through the manager's own events, so listeners need not know the single
 * arenas.
 */
#include "game/flow/LevelManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderSettings.h"
#include "game/analytics/PlovanAnalytics.h"
#include "game/arena/Arena.h"
#include "game/arena/EndArena.h"
#include "game/arena/StartArena.h"
#include "game/arena/ZoneDetector.h"
#include "game/flow/GameManager.h"
#include "game/flow/SkyboxManager.h"
#include "game/progress/DataPlayerManager.h"

#include <string>

using engine::GameObject;

void LevelManager::BuildLevel() {
    auto gameManager = GameManager::Instance();
    engine::Transform* levelRoot = gameManager ? gameManager->levelContainer.get() : nullptr;

    GameObject& startZone = engine::Instantiate(startZoneTemplate, levelRoot);
    m_currentStartArena = startZone.GetComponent<StartArena>();
    startZone.name = "StartZone";
    m_currentStartArena->zoneDetector->OnDetectTriggerEnter.Add(this, &LevelManager::OnOpenStartArena);
    m_currentStartArena->AddCrate();
    m_nextArenaSpawn = m_currentStartArena->spawnNextZone;

    // Drawn once before the loop and compared with each index, so at most one arena of the chain
    // is told to hold the crate.
    m_iArenaIndexWithCrate = engine::Random::Range(0, nbrArena);
    InitSkybox();

    // Each arena hangs from the exit point of the piece before, so the chain follows the bridges.
    for (int i = 0; i < nbrArena; ++i) {
        GameObject& object = engine::Instantiate(arenaTemplate, m_nextArenaSpawn.get());
        Arena& arena = *object.GetComponent<Arena>();
        arena.index = i;
        arena.RenameArena("", "_" + std::to_string(i));
        arena.ResetRotateArena(lastArenaBridgeRotation);
        // The scale runs through the chain: each arena receives the previous one's result and
        // returns its own for the next.
        m_fLastArenaScale = arena.ScaleArena(m_fLastArenaScale);
        arena.InitArena(arenaType, i == m_iArenaIndexWithCrate, m_bLastArenaRightSide);
        // Stores the opposite of this arena's side for the next InitArena call: true after a
        // left-side arena, false after a right-side one.
        m_bLastArenaRightSide = !arena.isRightSide();

        // All arenas are subscribed at build time, but the exit handler acts on currentArena, not
        // on the sender. CleanCurrentArena must remove the same five handlers.
        arena.OnSpawnMobsArenaEvent.Add(this, &LevelManager::OnSpawnMobCurrentArena);
        arena.OnOpenEntryGateEvent.Add(this, &LevelManager::OnOpenEntryGateCurrentArena);
        arena.OnOpenExitGateEvent.Add(this, &LevelManager::OnOpenExitGateCurrentArena);
        arena.OnKillAllMobsEvent.Add(this, &LevelManager::OnKillAllMobsCurrentArena);
        arena.OnKillMobEvent.Add(this, &LevelManager::OnKillMobCurrentArena);

        m_nextArenaSpawn = arena.spawnNextZone;
        m_listArenasCurrentLevel.push_back(arena);
    }

    // Hangs from the last arena's exit, or from the start zone's when nbrArena is 0.
    GameObject& endZone = engine::Instantiate(endZoneTemplate, m_nextArenaSpawn.get());
    m_currentEndArena = endZone.GetComponent<EndArena>();
    endZone.name = "EndArena";
    m_currentEndArena->ResetRotateArena(lastArenaBridgeRotation);
    m_currentEndArena->ResetMeshCollider();
    m_currentEndArena->BuildNavMeshNavigationPath();
    // Inactive until the last arena's exit opens.
    m_currentEndArena->zoneDetector->Init();
    m_currentEndArena->zoneDetector->OnDetectTriggerEnter.Add(this, &LevelManager::OnReachEndArena);

    m_iCurrentArena = 0;
    CreateListMobTemplates();
}

void LevelManager::InitSkybox() {
    auto data = DataPlayerManager::Instance();
    const int level = data ? data->GetPlayerLevel() : 1;
    if (SkyboxManager && !SkyboxManager->ListSkybox.empty()) {
        // Levels 1 to n take the n skies in order; later levels go round the list again (n + 1 is the first).
        const int n = static_cast<int>(SkyboxManager->ListSkybox.size());
        // The second modulo keeps the index in range for levels below 1, since % keeps the sign of
        // its left side: with 4 skies, level 5 gives 0 and level 0 gives 3.
        const int index = ((level - 1) % n + n) % n;
        SetSkybox(SkyboxManager->ListSkybox[static_cast<size_t>(index)]);
    } else {
        engine::Log::Warning("LevelManager: no skybox to choose from; the sky stays as it is");
    }
    if (auto analytics = PlovanAnalytics::Instance()) analytics->StartLevelEvent();
}

void LevelManager::CreateListMobTemplates() {
    m_listMobTemplate.clear();
    auto gameManager = GameManager::Instance();
    if (!gameManager) return;
    auto admit = [this](const std::vector<engine::Template>& templates) {
        for (const engine::Template& t : templates) {
            // Without a mobLevelOfTemplate function each template counts as level 0. With levelMob
            // 3, templates of levels 1 and 3 are admitted and one of level 5 is not.
            const int level = mobLevelOfTemplate ? mobLevelOfTemplate(t) : 0;
            if (levelMob >= level) m_listMobTemplate.push_back(t);
        }
    };
    if (activateMobMelee) admit(gameManager->mobTemplatesMelee);
    if (activateMobRange) admit(gameManager->mobTemplatesRange);
    if (activateMobZone) admit(gameManager->mobTemplatesZone);
}

// Hands out the admitted templates in turn: with three of them cptMob runs 0, 1, 2, 0. An empty
// list gives a default Template, which the caller must expect.
engine::Template LevelManager::GetNextMobTemplate() {
    if (m_listMobTemplate.empty()) {
        engine::Log::Error("LevelManager: no mob template admitted into this level");
        return {};
    }
    // cptMob may have been set from outside; a position past the list starts the round again.
    if (cptMob < 0 || cptMob >= static_cast<int>(m_listMobTemplate.size())) cptMob = 0;
    engine::Template next = m_listMobTemplate[static_cast<size_t>(cptMob)];
    cptMob = cptMob + 1 == static_cast<int>(m_listMobTemplate.size()) ? 0 : cptMob + 1;
    return next;
}

// Past the last arena currentArena becomes empty, which OpenCurrentArena and CleanCurrentArena
// both tolerate.
void LevelManager::SelectNextArena() {
    m_iCurrentArena += 1;
    if (m_iCurrentArena < static_cast<int>(m_listArenasCurrentLevel.size()))
        currentArena = m_listArenasCurrentLevel[static_cast<size_t>(m_iCurrentArena)];
    else currentArena.Reset();
}

void LevelManager::OpenCurrentArena() {
    if (currentArena) currentArena->OpenEntryGate();
    if (m_currentEndArena) m_currentEndArena->UpdateNavMeshNavigationPath();
}

// With three arenas this is true at index 2; with none it is false, as 0 is not 1.
bool LevelManager::IsLastArena() const {
    return static_cast<int>(m_listArenasCurrentLevel.size()) == m_iCurrentArena + 1;
}

// From here on the arena's events no longer reach the manager, so a repeated exit event cannot
// advance the level twice.
void LevelManager::CleanCurrentArena() {
    if (!currentArena) return;
    currentArena->OnSpawnMobsArenaEvent.Remove(this, &LevelManager::OnSpawnMobCurrentArena);
    currentArena->OnOpenEntryGateEvent.Remove(this, &LevelManager::OnOpenEntryGateCurrentArena);
    currentArena->OnOpenExitGateEvent.Remove(this, &LevelManager::OnOpenExitGateCurrentArena);
    currentArena->OnKillAllMobsEvent.Remove(this, &LevelManager::OnKillAllMobsCurrentArena);
    currentArena->OnKillMobEvent.Remove(this, &LevelManager::OnKillMobCurrentArena);
}

void LevelManager::CleanLevel() {
    for (const engine::Ref<Arena>& arena : m_listArenasCurrentLevel)
        if (arena) engine::Destroy(arena->gameObject());
    m_listArenasCurrentLevel = {};
}

void LevelManager::SetSkybox(std::shared_ptr<engine::Material> material) {
    engine::RenderSettings::skybox = std::move(material);
}

// Removes itself first, so entering the start zone again does not open the arena a second time.
void LevelManager::OnOpenStartArena() {
    if (m_currentStartArena && m_currentStartArena->zoneDetector)
        m_currentStartArena->zoneDetector->OnDetectTriggerEnter.Remove(this, &LevelManager::OnOpenStartArena);
    if (!m_listArenasCurrentLevel.empty())
        currentArena = m_listArenasCurrentLevel[static_cast<size_t>(m_iCurrentArena)];
    OpenCurrentArena();
}

void LevelManager::OnReachEndArena() {
    if (m_currentEndArena && m_currentEndArena->zoneDetector)
        m_currentEndArena->zoneDetector->OnDetectTriggerEnter.Remove(this, &LevelManager::OnReachEndArena);
}

void LevelManager::OnOpenExitGateCurrentArena() {
    // Must precede SelectNextArena, which changes currentArena: otherwise the next arena would
    // lose its handlers.
    CleanCurrentArena();
    if (IsLastArena()) {
        if (m_currentEndArena) {
            m_currentEndArena->zoneDetector->ActiveZoneDetector();
            m_currentEndArena->UpdateNavMeshNavigationPath();
        }
    } else {
        SelectNextArena();
        OpenCurrentArena();
    }
    // Raised last, so listeners already find the next arena in currentArena; after the last arena
    // it still holds that one.
    OnOpenExitGateEvent.Raise();
}

void LevelManager::OnOpenEntryGateCurrentArena() { OnOpenEntryGateEvent.Raise(); }

void LevelManager::OnSpawnMobCurrentArena() {
    // The path is updated before the event goes out, so listeners run after the update.
    if (m_currentEndArena) m_currentEndArena->UpdateNavMeshNavigationPath();
    OnSpawnMobsEvent.Raise();
}

void LevelManager::OnKillAllMobsCurrentArena() { OnKillAllMobsEvent.Raise(); }

void LevelManager::OnKillMobCurrentArena() { OnKillMobEvent.Raise(); }
