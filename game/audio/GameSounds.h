#pragma once
// GameSounds: the one door from the game's moments to sound, as Haptics is for feedback. Each call picks the
// moment's sound (and the hero's theme where sounds have themes) from the installed table and plays it; with no
// table installed (tests, headless runs without --audio-out) every call does nothing.
//
//   GameSounds::CoinPickUp();                  // in Coin::Collect
//   GameSounds::HeroStrike(*attack, true);     // a normal strike: the shirt's theme
//
// The sound setting is stored like the vibration one: "Sound" 0 or absent = on, 1 = off.

#include "game/audio/SoundCue.h"

class CombatAttack;

class GameSounds {
public:
    /// Stored key of the sound choice: 0 on, 1 off.
    static constexpr const char* kKeySound = "Sound";
    /// Seconds within which coins count as one burst, each a step higher than the one before.
    static constexpr float kCoinBurstWindow = 0.6f;
    /// Seconds within which the same sound is not started twice (a fan of projectiles landing together).
    static constexpr float kMinRepeat = 0.04f;

    /// Uses `table` from now on, and forgets the last strike, the coin burst and the music playing.
    static void Install(const SoundTable& table);
    /// Back to no table: silent.
    static void Uninstall();
    /// A scene "Game" began: a new level may have its music again, and coins start a new burst.
    static void BeginScene();
    static const SoundTable& table() { return s_table; }

    // Combat.
    /// The hero struck with `attack`: its kind's sound in the theme of the shirt (normal) or head (special).
    static void HeroStrike(const CombatAttack& attack, bool normalAttack);
    /// A hero strike reached a mob: the hit of the last strike's kind and theme.
    static void HeroHit();
    /// A mob's attack started: by its kind (melee, ranged, zone).
    static void MobAttack(const CombatAttack& attack);
    /// A mob's attack reached the hero.
    static void PlayerHurt();
    static void MobDeath();

    // The arena.
    static void BoxBreak();
    /// A coin collected; within kCoinBurstWindow of the last one, a step higher up a major scale.
    static void CoinPickUp();
    static void CrateOpen();
    /// The crate's reward shown (the crate panel).
    static void CrateReward();
    static void GateOpen();
    static void GateClose();
    static void DetectorFired();
    /// The end of a level; stops the run music until the next scene.
    static void LevelWon();
    static void LevelLost();

    // The interface and the lab.
    static void ButtonTap();
    /// An outfit strip settled on a piece.
    static void StripSnap();
    /// An outfit slot confirmed.
    static void StripConfirm();

    // Music: each keeps playing when asked again.
    static void PlayLabMusic();
    static void PlayRunMusic();
    static void StopMusic();

    // The setting.
    /// Applies the stored "Sound": 0 or absent switches sound on, 1 off, anything else changes nothing.
    static void ApplyStoredSetting();
    /// Sound is switched on.
    static bool soundOn();
    /// Flips the setting, stores it and applies it; switching on plays a button tap as a sample.
    static void ToggleSound();

    /// The strike kind of a hero attack: projectiles, a melee volume, zones, or a beam (zones held by the hero).
    static HeroStrikeKind StrikeKindOf(const CombatAttack& attack);
    /// The pitch of the `step`-th coin of a burst (0 the first): up a major scale, capped two octaves up.
    static float CoinRate(int step);

private:
    static void Play(SoundCue cue, Constants::AnimeType theme = Constants::AnimeType::EMPTY, float rate = 1.0f);
    static void Music(SoundCue cue);

    static inline SoundTable s_table;
    static inline bool s_bInstalled = false;
    static inline HeroStrikeKind s_lastStrike = HeroStrikeKind::Projectile;
    static inline Constants::AnimeType s_lastTheme = Constants::AnimeType::EMPTY;
    static inline int s_iCoinStep = 0;
    static inline float s_fLastCoin = -1.0f;
    static inline int s_iMusic = -1;          // the cue playing on the music bus, -1: none
    static inline bool s_bLevelOver = false;  // won or lost: no run music until the next scene
    static inline float s_lastPlayed[kSoundCueCount] = {};
};
