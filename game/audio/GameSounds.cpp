/*
 * Turns game moments into cues and plays them from one installed table, through static state
 * shared by all callers. Most effects go through Play, which drops a cue repeated within 0.04 s;
 * coins bypass it so that each is heard at its own pitch, and Music remembers the cue it started.
 * HeroStrike stores the kind and theme that HeroHit reuses, so a strike has to be reported before
 * its hit. A finished level blocks the run music until BeginScene or Install.
 */
#include "game/audio/GameSounds.h"

#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/storage/Prefs.h"
#include "game/combat/HeroAttackKinds.h"
#include "game/combat/MobAttackKinds.h"
#include "game/player/PlayerManager.h"

#include <algorithm>
#include <cmath>

namespace {

using AnimeType = Constants::AnimeType;

// Indexed by the cue's number, so the order must match SoundCue; a cue added in the middle needs
// its name at the same place.
constexpr std::string_view kCueNames[kSoundCueCount] = {
    "StrikeProjectile", "StrikeMelee",   "StrikeZone",     "StrikeBeam",     "HitProjectile", "HitMelee",
    "HitZone",          "HitBeam",       "MobAttackMelee", "MobAttackRange", "MobAttackZone", "PlayerHurt",
    "MobDeath",         "BoxBreak",      "CoinPickUp",     "CrateOpen",      "CrateReward",   "GateOpen",
    "GateClose",        "DetectorFired", "LevelWon",       "LevelLost",      "ButtonTap",     "StripSnap",
    "StripConfirm",     "MusicLab",      "MusicRun",
};

// Relies on the strike cues standing in the order of HeroStrikeKind: Beam is 3, so 0 + 3 gives
// StrikeBeam.
SoundCue StrikeCue(HeroStrikeKind kind) { return SoundCue(int(SoundCue::StrikeProjectile) + int(kind)); }
// The hit cues keep the same order: Zone is 2, so 4 + 2 gives HitZone.
SoundCue HitCue(HeroStrikeKind kind) { return SoundCue(int(SoundCue::HitProjectile) + int(kind)); }

}  // namespace

std::string_view CueName(SoundCue cue) { return int(cue) < kSoundCueCount ? kCueNames[int(cue)] : "?"; }

void GameSounds::Install(const SoundTable& table) {
    s_table = table;
    s_bInstalled = true;
    s_lastStrike = HeroStrikeKind::Projectile;
    s_lastTheme = AnimeType::EMPTY;
    s_iCoinStep = 0;
    s_fLastCoin = -1.0f;
    // -1 matches no cue, so the next music request starts from the new table even if it names the
    // same cue as before.
    s_iMusic = -1;
    s_bLevelOver = false;
    // A negative time means not played yet, which lets the first play of a cue pass the repeat
    // check in Play.
    std::fill(std::begin(s_lastPlayed), std::end(s_lastPlayed), -1.0f);
}

// The music cue is kept, so asking for the same music in the new scene does not restart it.
void GameSounds::BeginScene() {
    s_bLevelOver = false;
    s_iCoinStep = 0;
    s_fLastCoin = -1.0f;
}

void GameSounds::Uninstall() {
    s_table = SoundTable();
    s_bInstalled = false;
}

void GameSounds::Play(SoundCue cue, AnimeType theme, float rate) {
    if (!s_bInstalled) return;
    const float now = engine::Time::unscaledTime;
    float& last = s_lastPlayed[int(cue)];
    // A cue played at 2.00 s is dropped at 2.03 s and plays at 2.05 s; a clock that went back does
    // not block it. A dropped request leaves the stored time alone, so a steady stream of requests
    // is thinned out, not silenced.
    if (last >= 0.0f && now - last < kMinRepeat && now >= last) return;
    last = now;
    engine::Audio::Play(s_table.Of(cue, theme), {.rate = rate});
}

void GameSounds::Music(SoundCue cue) {
    // SoundDirector asks every frame, so a cue that is already playing must not start again.
    if (!s_bInstalled || s_iMusic == int(cue)) return;
    s_iMusic = int(cue);
    engine::Audio::PlayMusic(s_table.Of(cue), 0.4f);  // under the effects
}

HeroStrikeKind GameSounds::StrikeKindOf(const CombatAttack& attack) {
    if (dynamic_cast<const RangeSingle*>(&attack) || dynamic_cast<const RangeMultiple*>(&attack))
        return HeroStrikeKind::Projectile;
    // Tested before the zones, so an attack that matched both would count as a beam. Whatever
    // matches no test ends as Melee.
    if (dynamic_cast<const ZonePlayerBim*>(&attack)) return HeroStrikeKind::Beam;
    if (dynamic_cast<const ZoneFix*>(&attack) || dynamic_cast<const ZonePlayer*>(&attack)) return HeroStrikeKind::Zone;
    return HeroStrikeKind::Melee;
}

void GameSounds::HeroStrike(const CombatAttack& attack, bool normalAttack) {
    const engine::Ref<PlayerManager> player = PlayerManager::Instance();
    // Kept for HeroHit, which is not told the attack: a hit sounds like the latest strike, even
    // when an earlier projectile lands.
    s_lastStrike = StrikeKindOf(attack);
    s_lastTheme = !player ? AnimeType::EMPTY : normalAttack ? player->GetBodyAnim() : player->GetHeadAnim();
    Play(StrikeCue(s_lastStrike), s_lastTheme);
}

void GameSounds::HeroHit() { Play(HitCue(s_lastStrike), s_lastTheme); }

void GameSounds::MobAttack(const CombatAttack& attack) {
    if (dynamic_cast<const RangeSingleMob*>(&attack)) Play(SoundCue::MobAttackRange);
    else if (dynamic_cast<const ZoneAroundMob*>(&attack) || dynamic_cast<const ZoneFixMob*>(&attack))
        Play(SoundCue::MobAttackZone);
    else Play(SoundCue::MobAttackMelee);
}

void GameSounds::PlayerHurt() { Play(SoundCue::PlayerHurt); }
void GameSounds::MobDeath() { Play(SoundCue::MobDeath); }
void GameSounds::BoxBreak() { Play(SoundCue::BoxBreak); }

float GameSounds::CoinRate(int step) {
    constexpr int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};
    // Step 9 is one octave and the third note: 12 + 4 = 16 semitones, a rate of about 2.52. Steps
    // past 14 stay at 24 semitones, rate 4.
    const int capped = std::clamp(step, 0, 14);
    const int semitones = 12 * (capped / 7) + kMajor[capped % 7];
    return std::pow(2.0f, float(semitones) / 12.0f);
}

void GameSounds::CoinPickUp() {
    if (!s_bInstalled) return;
    const float now = engine::Time::unscaledTime;
    // The window runs from the previous coin, not the first, so a burst goes on for as long as
    // each gap is at most 0.6 s.
    const bool inBurst = s_fLastCoin >= 0.0f && now >= s_fLastCoin && now - s_fLastCoin <= kCoinBurstWindow;
    s_iCoinStep = inBurst ? s_iCoinStep + 1 : 0;
    s_fLastCoin = now;
    // Each coin is heard, even two in one frame: the rising pitch tells them apart.
    engine::Audio::Play(s_table.Of(SoundCue::CoinPickUp), {.gain = 0.8f, .rate = CoinRate(s_iCoinStep)});
}

void GameSounds::CrateOpen() { Play(SoundCue::CrateOpen); }
void GameSounds::CrateReward() { Play(SoundCue::CrateReward); }
void GameSounds::GateOpen() { Play(SoundCue::GateOpen); }
void GameSounds::GateClose() { Play(SoundCue::GateClose); }
void GameSounds::DetectorFired() { Play(SoundCue::DetectorFired); }

void GameSounds::LevelWon() {
    StopMusic();
    // The run music is requested each frame while the run is shown; without this flag it would
    // start again right after the stop.
    s_bLevelOver = true;
    Play(SoundCue::LevelWon);
}

void GameSounds::LevelLost() {
    StopMusic();
    s_bLevelOver = true;
    Play(SoundCue::LevelLost);
}

void GameSounds::ButtonTap() { Play(SoundCue::ButtonTap); }
void GameSounds::StripSnap() { Play(SoundCue::StripSnap); }
void GameSounds::StripConfirm() { Play(SoundCue::StripConfirm); }

void GameSounds::PlayLabMusic() { Music(SoundCue::MusicLab); }
void GameSounds::PlayRunMusic() {
    if (!s_bLevelOver) Music(SoundCue::MusicRun);
}

void GameSounds::StopMusic() {
    if (!s_bInstalled || s_iMusic < 0) return;
    s_iMusic = -1;
    engine::Audio::StopMusic();
}

void GameSounds::ApplyStoredSetting() {
    const int stored = engine::Prefs::GetInt(kKeySound, 0);
    if (stored == 0) engine::Audio::SetEnabled(true);
    else if (stored == 1) engine::Audio::SetEnabled(false);
}

bool GameSounds::soundOn() { return engine::Audio::enabled(); }

void GameSounds::ToggleSound() {
    const bool on = !engine::Audio::enabled();
    engine::Prefs::SetInt(kKeySound, on ? 0 : 1);
    engine::Audio::SetEnabled(on);
    // Comes after SetEnabled, so the sample is requested with sound already on.
    if (on) ButtonTap();
}
