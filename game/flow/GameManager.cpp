#include "game/flow/GameManager.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/haptics/Haptics.h"
#include "engine/render/RenderSettings.h"
#include "engine/storage/Prefs.h"
#include "game/audio/GameSounds.h"
#include "game/camera/CameraManager.h"
#include "game/combat/PlayerCombat.h"
#include "game/flow/LevelManager.h"
#include "game/flow/LightManager.h"
#include "game/player/PlayerConfigurator.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerManager.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerWeapon.h"
#include "game/progress/DataPlayerManager.h"
#include "game/progress/ProgressPlayerManager.h"
#include "game/ui/UIManager.h"

using engine::GameObject;

namespace {
// Name of the stand-in hero of a debug scene that starts neither the lab nor a run.
constexpr const char* kSimulatedPlayerName = "PLAYER_SIMU";
constexpr const char* kGameSceneName = "Game";
constexpr int kTargetFrameRate = 60;
}  // namespace

void GameManager::Init() { engine::Application::targetFrameRate = kTargetFrameRate; }

void GameManager::Start() {
    if (!isDebugMode) {
        StartLab();
    } else if (isStartGame) {
        AutoSelectHeroe();
        StartGame();
    } else {
        player = GameObject::Find(kSimulatedPlayerName);
    }

    // The vibration toggle stores 0 for on and 1 for off; anything else is not a choice and changes nothing.
    const int vibration = engine::Prefs::GetInt(kKeyVibration, 0);
    if (vibration == 0) engine::Haptics::SetEnabled(true);
    else if (vibration == 1) engine::Haptics::SetEnabled(false);
}

void GameManager::AutoSelectHeroe() {
    auto playerManager = PlayerManager::Instance();
    if (!playerManager) return;
    playerManager->SetHeadAnim(headDebug);
    playerManager->SetBodyAnim(bodyDebug);
    playerManager->SetPantsAnim(pantsDebug);
}

void GameManager::StartLab() {
    if (auto ui = UIManager::Instance()) {
        ui->DisableCanvasGame();
        ui->EnableCanvasLab();
    }
    if (LightManager) engine::RenderSettings::ambientIntensity = LightManager->IntensityInLab;
    if (lab) lab->SetActive(true);
    if (game) game->SetActive(false);
    if (auto camera = CameraManager::Instance()) camera->EnableLabCamera();
}

void GameManager::StartGame() {
    if (auto ui = UIManager::Instance()) {
        ui->DisableCanvasLab();
        ui->EnableCanvasGame();
    }

    // The lab goes for good: only a scene reload brings it back.
    if (lab) {
        lab->SetActive(false);
        engine::Destroy(*lab);
    }
    if (game) game->SetActive(true);
    if (LightManager) engine::RenderSettings::ambientIntensity = LightManager->IntensityInGame;

    // The level's shape comes from the progression rules of the player's level. The mob range is drawn after
    // the size, so from level 7 the two come from separate draws.
    auto levelManager = LevelManager::Instance();
    if (!levelManager) return;
    // The stored level: the data manager's own copy once it has started, and right even when this start-up runs
    // before the data manager's (start order follows creation order, and the run may start first).
    auto data = DataPlayerManager::Instance();
    const int level = data ? data->GetPlayerLevel() : 1;
    levelManager->arenaType = ProgressPlayerManager::GetArenaType(level);
    levelManager->nbrArena = ProgressPlayerManager::GetNbrArena(level);
    levelManager->arenaMinMaxScale = ProgressPlayerManager::GetArenaSize(level);
    levelManager->arenaMobsMinMax = ProgressPlayerManager::GetArenaMobMinMax(level);
    levelManager->activateMobMelee = ProgressPlayerManager::GetIsMelee(level);
    levelManager->activateMobRange = ProgressPlayerManager::GetIsRange(level);
    levelManager->activateMobZone = ProgressPlayerManager::GetIsZone(level);
    levelManager->levelMob = ProgressPlayerManager::GetMobLevel(level);

    levelManager->BuildLevel();

    if (!playerTemplate) {
        engine::Log::Warning("GameManager: no player template; the run starts without a hero");
        return;
    }
    GameObject& hero = engine::Instantiate(playerTemplate, dynamicContainer.get());
    player = hero;
    hero.name = "Player";
    hero.transform().SetPosition(engine::Vector3(0.0f));

    playerCombat = hero.GetComponent<PlayerCombat>();
    playerConfigurator = hero.GetComponent<PlayerConfigurator>();
    playerController = hero.GetComponent<PlayerController>();
    playerWeapon = hero.GetComponent<PlayerWeapon>();
    // The movement runs with this manager's stick and speed range.
    if (auto* movement = hero.GetComponent<PlayerMovement>()) {
        movement->variableJoystick = variableJoystick;
        movement->minMaxPlayerSpeed = minMaxPlayerSpeed;
    }

    // Dressed and armed by the three slot themes: the shirt's theme chooses the weapon.
    auto playerManager = PlayerManager::Instance();
    if (playerConfigurator) {
        playerConfigurator->InitCharacterCloths();
        playerConfigurator->InitCharacterCombat();
        playerConfigurator->InitCharacterRunAnimation();
    }
    if (playerWeapon && playerManager) playerWeapon->EnableWeapon(playerManager->GetBodyAnim());

    if (auto camera = CameraManager::Instance()) {
        camera->SetPlayer(hero.transform());
        camera->EnableGameCamera();
    }

    if (playerManager) playerManager->ResetLife();
}

void GameManager::OnGameOver() {
    // The fail panel, its haptic, then the analytics "lose".
    GameSounds::LevelLost();
    if (auto ui = UIManager::Instance()) ui->OnGameOver();
}

void GameManager::OnGameEnd() {
    // The win panel, its card reward, the analytics "win"; the experience after, so the panel's card was drawn
    // for the level just finished.
    GameSounds::LevelWon();
    if (auto ui = UIManager::Instance()) ui->OnGameFinish();
    if (auto data = DataPlayerManager::Instance()) data->AddPlayerXP(100);
}

void GameManager::ReloadGame() { engine::SceneManager::LoadScene(kGameSceneName); }
