/*
 * Listens to level and button events while enabled and passes each on to GameSounds, and polls the
 * game's mode every frame to choose the music. It needs no memory of the mode, because GameSounds
 * ignores a request for music that is already playing.
 */
#include "game/audio/SoundDirector.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/audio/GameSounds.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"

// Class-level events outlive the scene: added here, removed when the director goes with its scene.
void SoundDirector::OnEnable() {
    LevelManager::OnOpenEntryGateEvent.Add(this, &SoundDirector::OnGateOpen);
    LevelManager::OnOpenExitGateEvent.Add(this, &SoundDirector::OnGateOpen);
    LevelManager::OnSpawnMobsEvent.Add(this, &SoundDirector::OnGateClose);  // the entry shuts behind the hero
    LevelManager::OnKillMobEvent.Add(this, &SoundDirector::OnMobKilled);
    engine::Button::OnAnyClick.Add(this, &SoundDirector::OnButtonClick);
}

void SoundDirector::OnDisable() {
    // Mirrors OnEnable pair by pair; an event added there needs its removal here.
    LevelManager::OnOpenEntryGateEvent.Remove(this, &SoundDirector::OnGateOpen);
    LevelManager::OnOpenExitGateEvent.Remove(this, &SoundDirector::OnGateOpen);
    LevelManager::OnSpawnMobsEvent.Remove(this, &SoundDirector::OnGateClose);
    LevelManager::OnKillMobEvent.Remove(this, &SoundDirector::OnMobKilled);
    engine::Button::OnAnyClick.Remove(this, &SoundDirector::OnButtonClick);
}

void SoundDirector::Start() {
    // Lifts the block that a finished level put on the run music, so Update can start it again.
    GameSounds::BeginScene();
    GameSounds::ApplyStoredSetting();
}

void SoundDirector::Update() {
    const engine::Ref<GameManager> game = GameManager::Instance();
    if (!game) return;
    // The run is checked first and wins if both objects are active; with neither active, the
    // current music goes on.
    if (game->game && game->game->activeInHierarchy()) GameSounds::PlayRunMusic();
    else if (game->lab && game->lab->activeInHierarchy()) GameSounds::PlayLabMusic();
}

void SoundDirector::OnGateOpen() { GameSounds::GateOpen(); }
void SoundDirector::OnGateClose() { GameSounds::GateClose(); }
void SoundDirector::OnMobKilled() { GameSounds::MobDeath(); }
void SoundDirector::OnButtonClick(engine::Button&) { GameSounds::ButtonTap(); }
