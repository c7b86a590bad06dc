#include "content/game/BuildMobs.h"

#include "content/game/BuildFlow.h"
#include "content/mobs/MobTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"

#include <algorithm>

namespace content {

void BuildMobs(const GameSceneBuild& build) {
    // Nothing in the scene from the start: the arenas make mobs from these templates, under MobsContainer.
    const std::vector<MobTemplate> templates = MobTemplates(build.settings.mobs);
    engine::GameObject* managers = engine::GameObject::Find(kGameManager);
    GameManager* game = managers ? managers->GetComponent<GameManager>() : nullptr;
    if (!game) {
        engine::Log::Error("BuildMobs: no {0} object; arenas stay empty", kGameManager);
        return;
    }
    game->mobTemplatesMelee.clear();
    game->mobTemplatesRange.clear();
    game->mobTemplatesZone.clear();
    for (const MobTemplate& t : templates) {
        std::vector<engine::Template>& list = t.kind == MobKind::melee   ? game->mobTemplatesMelee
                                              : t.kind == MobKind::range ? game->mobTemplatesRange
                                                                         : game->mobTemplatesZone;
        list.push_back(t.mob);
    }
    // The level reads a template's mob level without building it; the hook outlives scene loads, so it keeps its
    // own copy of the list.
    LevelManager::mobLevelOfTemplate = [templates](const engine::Template& mob) {
        auto it = std::find_if(templates.begin(), templates.end(), [&](const MobTemplate& t) { return t.mob == mob; });
        return it != templates.end() ? it->level : 0;
    };
}

}  // namespace content
