#pragma once
// GameManager: the top of the game. When the scene "Game" starts it opens the lab, or in debug mode goes straight
// into a run; StartGame is the one-way switch from the lab to a run, and the two ends of a run come back here.
// It also holds the tuning values, templates and scene containers the other subsystems read through Instance().
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "game/flow/Constants.h"
#include "utility/core/SceneSingleton.h"

#include <vector>

namespace engine {
class VirtualJoystick;
}
class LightManager;
class PlayerController;
class PlayerConfigurator;
class PlayerWeapon;
class PlayerCombat;

class GameManager : public PlovanLibrary::Core::SceneSingleton<GameManager> {
public:
    /// Start-up skips the lab.
    bool isDebugMode = false;
    /// In debug mode, start a run at once with the debug themes.
    bool isStartGame = false;
    Constants::AnimeType headDebug = Constants::AnimeType::DRAGONBALL;
    Constants::AnimeType bodyDebug = Constants::AnimeType::DRAGONBALL;
    Constants::AnimeType pantsDebug = Constants::AnimeType::DRAGONBALL;
    /// Root of the lab scenery; destroyed when a run starts.
    engine::Ref<engine::GameObject> lab;
    /// Root of the run scenery.
    engine::Ref<engine::GameObject> game;
    /// Life time of a projectile, seconds.
    float timeOutProjectile = 3.0f;
    /// Projectile speed, world units per second.
    float speedProjectile = 10.0f;
    /// Kept for the scene; nothing reads it.
    float maxAngleProjectiles = 30.0f;
    /// Largest distance at which a mob can be auto-targeted, world units.
    float distanceAutoTarget = 6.0f;
    /// Time window of a fast tap, seconds.
    float fastClickTime = 0.25f;
    /// The hero's running speed range, world units per second (x minimum, y maximum).
    engine::Vector2 minMaxPlayerSpeed{2.0f, 6.0f};
    /// Normal attacks in one attack cycle before one special attack.
    int normalAttackRepeat = 3;
    /// The hero during a run (in debug simulation the object named "PLAYER_SIMU").
    engine::Ref<engine::GameObject> player;
    engine::Ref<PlayerController> playerController;
    engine::Ref<PlayerConfigurator> playerConfigurator;
    engine::Ref<PlayerWeapon> playerWeapon;
    engine::Ref<PlayerCombat> playerCombat;
    engine::Ref<::LightManager> LightManager;
    engine::Template playerTemplate;
    engine::Template crateTemplate;
    engine::Template arrowZoneTemplate;
    engine::Template coinTemplate;
    std::vector<engine::Template> mobTemplatesMelee;
    std::vector<engine::Template> mobTemplatesRange;
    std::vector<engine::Template> mobTemplatesZone;
    /// Parent of the hero.
    engine::Ref<engine::Transform> dynamicContainer;
    /// Kept for the scene; nothing reads it.
    engine::Ref<engine::Transform> worldContainer;
    /// The level's root: the start zone hangs here.
    engine::Ref<engine::Transform> levelContainer;
    engine::Ref<engine::Transform> arrowContainer;
    engine::Ref<engine::Transform> mobsContainer;
    engine::Ref<engine::Transform> projectileContainer;
    engine::Ref<engine::Transform> zonesAttackContainer;
    /// Parent of coins.
    engine::Ref<engine::Transform> propsContainer;
    engine::Ref<engine::VirtualJoystick> variableJoystick;
    engine::Template meleeFixTemplate;
    /// Kept for the scene; nothing reads it.
    engine::Template meleeMoveTemplate;
    engine::Template projectileTemplate;
    engine::Template zoneFixTemplate;

    /// Stored key of the vibration choice: 0 on, 1 off.
    static constexpr const char* kKeyVibration = "Vib";

    /// The mode decision (lab, run, or debug simulation) and the stored vibration choice.
    void Start() override;
    /// Puts the debug themes on the hero's three slots (head, body, pants, in that order).
    void AutoSelectHeroe();
    /// Leaves the lab for a run: builds the level, creates the hero and hands it to the camera. Once per scene.
    void StartGame();
    /// Shows the lab: its lighting, scenery and camera.
    void StartLab();
    /// The hero's life reached zero.
    void OnGameOver();
    /// The hero reached the end platform: the win screen, then 100 experience.
    void OnGameEnd();
    /// Loads the scene "Game" anew (every manager is created again).
    void ReloadGame();

protected:
    /// Sets the target frame rate to 60 frames per second.
    void Init() override;
};
