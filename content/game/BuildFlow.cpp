/*
 * Lays down the lighting, the lab and run roots and the run's containers, then makes one object
 * carrying the flow's managers, filled from the flow settings and linked to those roots and
 * containers. The scenery has to exist first, because the managers are given references to it.
 * Nothing is kept here between calls except the global ambient intensity.
 */
#include "content/game/BuildFlow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "game/flow/DebugManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/flow/LightManager.h"
#include "game/flow/SkyboxManager.h"

#include <string>
#include <vector>

using engine::GameObject;

namespace content {
namespace {

// Makes a gradient sky where only the top and horizon colours vary. The lower colour, the exponent
// and the fog range of 30 to 120 are shared, so changing one of them alters every sky in the list
// below.
engine::MaterialPtr Sky(const char* name, engine::Color top, engine::Color horizon) {
    engine::MaterialPtr sky = engine::Material::Create(name, std::string(engine::Shader::kSkyboxGradient));
    sky->SetColor("_TopColor", top);
    sky->SetColor("_HorizonColor", horizon);
    sky->SetColor("_BottomColor", {0.25f, 0.24f, 0.28f, 1.0f});
    sky->SetFloat("_Exponent", 0.7f);
    sky->SetFloat("_FogStart", 30.0f);
    sky->SetFloat("_FogEnd", 120.0f);
    return sky;
}

// One sky per player level, then round again: a palette for each outfit theme, in the themes' order.
std::vector<engine::MaterialPtr> Skies() {
    return {
        Sky("Sky Dragonball", {0.20f, 0.45f, 0.85f, 1.0f}, {0.98f, 0.88f, 0.70f, 1.0f}),     // open day, warm haze
        Sky("Sky Naruto", {0.30f, 0.55f, 0.80f, 1.0f}, {0.90f, 0.92f, 0.70f, 1.0f}),         // leafy morning
        Sky("Sky One Piece", {0.10f, 0.45f, 0.80f, 1.0f}, {0.75f, 0.92f, 0.95f, 1.0f}),      // over the sea
        Sky("Sky Bleach", {0.10f, 0.12f, 0.28f, 1.0f}, {0.55f, 0.60f, 0.75f, 1.0f}),         // pale moonlit night
        Sky("Sky Titan", {0.45f, 0.50f, 0.56f, 1.0f}, {0.86f, 0.80f, 0.70f, 1.0f}),          // overcast, dusty
        Sky("Sky Demon Slayer", {0.16f, 0.10f, 0.32f, 1.0f}, {0.72f, 0.56f, 0.86f, 1.0f}),   // wisteria night
        Sky("Sky One Punch", {0.35f, 0.60f, 0.90f, 1.0f}, {0.95f, 0.95f, 0.85f, 1.0f}),      // clear afternoon
        Sky("Sky Fairy Tail", {0.40f, 0.20f, 0.45f, 1.0f}, {1.00f, 0.62f, 0.35f, 1.0f}),     // fiery sunset
        Sky("Sky Kakashi", {0.12f, 0.25f, 0.35f, 1.0f}, {0.65f, 0.80f, 0.80f, 1.0f}),        // teal dusk
        Sky("Sky Hero Academia", {0.25f, 0.50f, 0.80f, 1.0f}, {0.88f, 0.96f, 0.82f, 1.0f}),  // bright mint
    };
}

}  // namespace

void BuildFlow(const GameSceneBuild& build) {
    const FlowSettings& flow = build.settings.flow;
    // A global render setting, not part of the scene. It starts at the run's value, which
    // LightManager also receives below along with the lab's.
    engine::RenderSettings::ambientIntensity = flow.IntensityInGame;
    GameObject& sun = build.scene.CreateObject("Sun");
    auto& light = sun.AddComponent<engine::Light>();
    light.type = engine::LightType::Directional;
    light.color = {1.0f, 0.96f, 0.88f, 1.0f};
    light.intensity = 0.9f;
    // A directional light shines the same way everywhere, so its rotation matters and its position
    // can stay at the default.
    sun.transform().SetEulerAngles({50.0f, -35.0f, 0.0f});

    GameObject& lab = build.scene.CreateObject(kLabRoot);
    GameObject& run = build.scene.CreateObject(kRunRoot);
    std::vector<engine::Transform*> containers;
    // Creation follows the order of kLevelContainers, and each container is parented to the run
    // root, so moving or destroying that root takes them all along. The vector only borrows the
    // transforms; their objects own them.
    for (const char* container : kLevelContainers)
        containers.push_back(&build.scene.CreateObject(container, &run.transform()).transform());
    // Finds a container by its object name. An unlisted name falls back to the first one,
    // DynamicContainer, without any message, so a new container must be added to kLevelContainers
    // before it is asked for here. That list must not be empty, or front() has nothing to return.
    auto container = [&](const char* name) -> engine::Transform& {
        for (engine::Transform* t : containers)
            if (t->gameObject().name == name) return *t;
        return *containers.front();
    };

    // One template, so that every setting is in place before the managers wake. The templates of the level's
    // pieces, the hero and the mobs are set by the arena, player and mobs builders.
    engine::Template managers(kGameManager, [&](GameObject& root) {
        // This callback captures the function's locals by reference, among them `flow`, `lab`,
        // `run` and the container lookup. It must therefore not run after BuildFlow has returned,
        // so the template should not be stored for later use.
        DebugManager& debug = root.AddComponent<DebugManager>();
        debug.activateAutoTarget = flow.activateAutoTarget;
        debug.playerCanAttack = flow.playerCanAttack;
        debug.showDamageZone = flow.showDamageZone;
        LightManager& lights = root.AddComponent<LightManager>();
        lights.IntensityInGame = flow.IntensityInGame;
        lights.IntensityInLab = flow.IntensityInLab;
        SkyboxManager& skies = root.AddComponent<SkyboxManager>();
        // Called inside the callback, so every instantiation would create its own set of sky
        // materials.
        skies.ListSkybox = Skies();
        LevelManager& levelManager = root.AddComponent<LevelManager>();
        // Needs the SkyboxManager added just above; the same holds for LightManager and
        // GameManager further down. Keep each component ahead of the one that links to it.
        levelManager.SkyboxManager = skies;

        GameManager& game = root.AddComponent<GameManager>();
        game.isDebugMode = flow.isDebugMode;
        game.isStartGame = flow.isStartGame;
        game.headDebug = flow.headDebug;
        game.bodyDebug = flow.bodyDebug;
        game.pantsDebug = flow.pantsDebug;
        game.timeOutProjectile = flow.timeOutProjectile;
        game.speedProjectile = flow.speedProjectile;
        game.maxAngleProjectiles = flow.maxAngleProjectiles;
        game.distanceAutoTarget = flow.distanceAutoTarget;
        game.fastClickTime = flow.fastClickTime;
        game.minMaxPlayerSpeed = flow.minMaxPlayerSpeed;
        game.normalAttackRepeat = flow.normalAttackRepeat;
        // The two roots are separate scene objects, not children of the managers object, so
        // destroying the lab leaves the managers in place.
        game.lab = lab;
        game.game = run;
        game.LightManager = lights;
        game.dynamicContainer = container(kDynamicContainer);
        game.worldContainer = container(kWorldContainer);
        game.levelContainer = container(kLevelContainer);
        game.arrowContainer = container(kArrowContainer);
        game.mobsContainer = container(kMobsContainer);
        game.projectileContainer = container(kProjectileContainer);
        game.zonesAttackContainer = container(kZonesAttackContainer);
        game.propsContainer = container(kPropsContainer);
    });
    // Puts the managers into the scene. The arena, combat, mobs and player builders look this
    // object up by kGameManager and the lab builder looks up kLabRoot, so they must run after this
    // function; otherwise they log an error and leave their part out.
    engine::Instantiate(managers);
}

}  // namespace content
