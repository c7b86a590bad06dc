#pragma once
// The scene "Game" as the game builds it, started straight into a run at a chosen player level, with a stand-in
// hero that tests move from detector to detector.

#include "content/game/GameScene.h"
#include "content/settings/GameSettings.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/storage/Prefs.h"
#include "game/arena/Arena.h"
#include "game/arena/Bridge.h"
#include "game/arena/EndArena.h"
#include "game/arena/Gate.h"
#include "game/arena/StartArena.h"
#include "game/arena/ZoneDetector.h"
#include "game/flow/Constants.h"
#include "game/flow/GameManager.h"
#include "tests/game/GameFixture.h"

namespace gametest {

class LevelFixture : public GameFixture {
protected:
    /// Starts a run at `playerLevel`; `firstGameDone` false is a fresh installation (its one-arena first game).
    LevelManager& StartRun(int playerLevel, bool firstGameDone = true, content::GameSettings settings = {}) {
        engine::Prefs::SetInt(Constants::KEY_PLAYER_LEVEL, playerLevel);
        if (firstGameDone) engine::Prefs::SetInt("firstLevel", 1);
        settings.flow.isDebugMode = true;
        settings.flow.isStartGame = true;
        content::BuildGameScene(harness.scene(), settings);
        GameManager::Instance()->playerTemplate = HeroTemplate(true);
        GameManager::Instance()->mobTemplatesMelee.clear();  // a walk across the arenas, without fighting
        GameManager::Instance()->mobTemplatesRange.clear();
        GameManager::Instance()->mobTemplatesZone.clear();
        harness.Step(2);  // frame 1: the run starts and the level is built; frame 2: the start zone starts
        return *LevelManager::Instance();
    }

    engine::GameObject& Hero() { return *GameManager::Instance()->player; }

public:
    /// The detector the level waits for (at most one is active at a time); nullptr when none is.
    static const ZoneDetector* ActiveDetector() {
        for (const auto& object : engine::Scene::Current().objects()) {
            if (!object->activeInHierarchy()) continue;
            const auto* detector = object->GetComponent<ZoneDetector>();
            if (detector && detector->mainCollider() && detector->mainCollider()->enabled()) return detector;
        }
        return nullptr;
    }

protected:
    /// Walks the hero into `detector` (its volume stands on the floor).
    void Enter(const ZoneDetector& detector) {
        const engine::Vector3 at = detector.transform().position();
        PutAt(Hero(), at - engine::Vector3(0.0f, 0.9f, 0.0f));
    }
};

}  // namespace gametest
