/*
 * Assembles the playable scene in code, from the settings down to the wired managers. Light,
 * containers, canvas, joystick and cameras are created first, because the managers receive
 * references to several of them. The arena settings are then copied into definitions, from which
 * the level's templates are made. Last, a single object gets all the managers as components, each
 * filled from the settings and, where needed, linked to managers added before it.
 */
#include "content/flow/FlowScene.h"

#include "content/arena/ArenaTemplates.h"
#include "content/camera/CameraRig.h"
#include "content/settings/GameSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/VirtualJoystick.h"
#include "game/flow/DebugManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/flow/LightManager.h"
#include "game/flow/SceneLoader.h"
#include "game/flow/SkyboxManager.h"
#include "game/progress/DataPlayerManager.h"
#include "game/progress/ProgressPlayerManager.h"

#include <string>

using engine::GameObject;

namespace content {
namespace {

// The skies differ only in name, top and horizon colour; the bottom colour, exponent and fog range
// are shared. Properties are addressed by string, so a misspelt name is not caught by the
// compiler.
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

// One sky per player level, then round again.
std::vector<engine::MaterialPtr> Skies() {
    // The order here is the order of the list handed to SkyboxManager. With four entries the cycle
    // repeats every four levels, and adding one lengthens it.
    return {
        Sky("Sky Day", {0.22f, 0.42f, 0.78f, 1.0f}, {0.93f, 0.80f, 0.66f, 1.0f}),
        Sky("Sky Dusk", {0.30f, 0.22f, 0.50f, 1.0f}, {0.98f, 0.60f, 0.40f, 1.0f}),
        Sky("Sky Mint", {0.20f, 0.55f, 0.55f, 1.0f}, {0.85f, 0.95f, 0.80f, 1.0f}),
        Sky("Sky Night", {0.06f, 0.08f, 0.20f, 1.0f}, {0.35f, 0.40f, 0.60f, 1.0f}),
    };
}

// A bare object used only to group others in the hierarchy. Without a parent it would stand at the
// top level.
engine::Transform& Container(const char* name, engine::Transform* parent = nullptr) {
    return GameObject::Create(name, parent).transform();
}

}  // namespace

void BuildBootScene(engine::Scene&) { GameObject::Create("SceneLoader").AddComponent<SceneLoader>(); }

void BuildFlowScene(engine::Scene&, const GameSettings& settings) {
    const FlowSettings& flow = settings.flow;
    const ArenaSettings& arenaSettings = settings.arena;
    // The same value goes to LightManager as IntensityInGame below, so the ambient light starts at
    // its in-game level.
    engine::RenderSettings::ambientIntensity = flow.IntensityInGame;
    GameObject& sun = GameObject::Create("Sun");
    auto& light = sun.AddComponent<engine::Light>();
    light.type = engine::LightType::Directional;
    light.color = {1.0f, 0.96f, 0.88f, 1.0f};
    light.intensity = 0.9f;
    // A pitch of 50 degrees sends the light steeply downwards, and the yaw turns it so that
    // shadows fall to one side. A directional light needs no position, so none is set.
    sun.transform().SetEulerAngles({50.0f, -35.0f, 0.0f});

    GameObject& lab = GameObject::Create("Lab");
    // The tree under Game has two branches: World holds Level and Arrows, and Dynamic holds Mobs,
    // Projectiles, ZonesAttack and Props. Parents are created before their children because each
    // child takes its parent's transform.
    GameObject& game = GameObject::Create("Game");
    engine::Transform& world = Container("World", &game.transform());
    engine::Transform& level = Container("Level", &world);
    engine::Transform& dynamic = Container("Dynamic", &game.transform());
    engine::Transform& arrows = Container("Arrows", &world);
    engine::Transform& mobs = Container("Mobs", &dynamic);
    engine::Transform& projectiles = Container("Projectiles", &dynamic);
    engine::Transform& zones = Container("ZonesAttack", &dynamic);
    engine::Transform& props = Container("Props", &dynamic);

    GameObject& canvas = engine::CreateCanvas("CanvasGame");
    // The joystick is built under the canvas, so the canvas must exist first. Both stand outside
    // the Game tree.
    GameObject& stick = engine::CreateVirtualJoystick(canvas.transform());

    // Built before the managers that read it: the cameras register first.
    BuildCameraRig(settings.camera);

    // The definitions start from their own defaults, and only the values present in the settings
    // are overwritten.
    ArenaDef arenaDef;
    arenaDef.floorRadius = arenaSettings.floorRadius;
    arenaDef.wallHeight = arenaSettings.wallHeight;
    arenaDef.bridge.length = arenaSettings.bridgeLength;
    arenaDef.bridge.width = arenaSettings.bridgeWidth;
    arenaDef.spawnZoneFraction = arenaSettings.spawnZoneFraction;
    EndArenaDef endDef;
    // Takes the same radius as the ordinary arena, so one setting resizes both floors.
    endDef.floorRadius = arenaSettings.floorRadius;
    endDef.navigationCellSize = arenaSettings.navigationCellSize;
    ArrowDef arrowDef;
    arrowDef.speedRotation = arenaSettings.speedRotation;

    // The managers, each a scene singleton. The player data starts before GameManager, whose start-up reads
    // the player level.
    engine::Template managers(kManagers, [&](GameObject& root) {
        root.AddComponent<DataPlayerManager>();
        root.AddComponent<ProgressPlayerManager>();
        DebugManager& debug = root.AddComponent<DebugManager>();
        debug.activateAutoTarget = flow.activateAutoTarget;
        debug.playerCanAttack = flow.playerCanAttack;
        // The carriers of blows create their debug meshes disabled; this is the switch for showing
        // them.
        debug.showDamageZone = flow.showDamageZone;
        LightManager& lights = root.AddComponent<LightManager>();
        lights.IntensityInGame = flow.IntensityInGame;
        lights.IntensityInLab = flow.IntensityInLab;
        SkyboxManager& skies = root.AddComponent<SkyboxManager>();
        skies.ListSkybox = Skies();

        // LevelManager links to SkyboxManager, and GameManager further down to LightManager, so
        // both must be added before their users. Moving either below would leave no reference to
        // assign.
        LevelManager& levelManager = root.AddComponent<LevelManager>();
        levelManager.arenaBridgeMinMaxRotation = arenaSettings.arenaBridgeMinMaxRotation;
        levelManager.lastArenaBridgeRotation = arenaSettings.lastArenaBridgeRotation;
        levelManager.nbBoxSpawner = arenaSettings.nbBoxSpawner;
        levelManager.nbCoinSpawner = arenaSettings.nbCoinSpawner;
        levelManager.nbCoinPerBox = arenaSettings.nbCoinPerBox;
        // LevelManager gets the templates of the zones that make up a level, while GameManager
        // gets those of the crate and the arrow.
        levelManager.startZoneTemplate = StartZoneTemplate();
        levelManager.arenaTemplate = ArenaTemplate(arenaDef);
        levelManager.endZoneTemplate = EndArenaTemplate(endDef);
        levelManager.SkyboxManager = skies;

        GameManager& gameManager = root.AddComponent<GameManager>();
        gameManager.isDebugMode = flow.isDebugMode;
        gameManager.isStartGame = flow.isStartGame;
        gameManager.headDebug = flow.headDebug;
        gameManager.bodyDebug = flow.bodyDebug;
        gameManager.pantsDebug = flow.pantsDebug;
        gameManager.timeOutProjectile = flow.timeOutProjectile;
        gameManager.speedProjectile = flow.speedProjectile;
        gameManager.maxAngleProjectiles = flow.maxAngleProjectiles;
        gameManager.distanceAutoTarget = flow.distanceAutoTarget;
        gameManager.fastClickTime = flow.fastClickTime;
        gameManager.minMaxPlayerSpeed = flow.minMaxPlayerSpeed;
        gameManager.normalAttackRepeat = flow.normalAttackRepeat;
        // Lab and Game are passed as whole objects, whereas the containers are passed as
        // transforms, ready to serve as parents.
        gameManager.lab = lab;
        gameManager.game = game;
        gameManager.LightManager = lights;
        gameManager.crateTemplate = CrateTemplate();
        gameManager.arrowZoneTemplate = ArrowZoneTemplate(arrowDef);
        gameManager.dynamicContainer = dynamic;
        gameManager.worldContainer = world;
        gameManager.levelContainer = level;
        gameManager.arrowContainer = arrows;
        gameManager.mobsContainer = mobs;
        gameManager.projectileContainer = projectiles;
        gameManager.zonesAttackContainer = zones;
        gameManager.propsContainer = props;
        // The manager needs the joystick component, not its object, hence the lookup.
        gameManager.variableJoystick = stick.GetComponent<engine::VirtualJoystick>();
    });
    // The builder captures this function's locals by reference, so it has to run here, while they
    // are alive. Storing or returning the template for later use would leave those references
    // dangling.
    engine::Instantiate(managers);
}

}  // namespace content
