#pragma once
// The moments the game has a sound for, and the table from moment (and theme) to the sound that plays. The
// first kThemedCues have one sound per outfit theme; the rest one sound each.

#include "engine/audio/AudioCommand.h"
#include "game/flow/Constants.h"

#include <array>
#include <string_view>

enum class SoundCue : uint8_t {
    // A hero strike by kind, and its hit on a mob: one per theme.
    StrikeProjectile,
    StrikeMelee,
    StrikeZone,
    StrikeBeam,
    HitProjectile,
    HitMelee,
    HitZone,
    HitBeam,
    // One each.
    MobAttackMelee,
    MobAttackRange,
    MobAttackZone,
    PlayerHurt,
    MobDeath,
    BoxBreak,
    CoinPickUp,
    CrateOpen,
    CrateReward,
    GateOpen,
    GateClose,
    DetectorFired,
    LevelWon,
    LevelLost,
    ButtonTap,
    StripSnap,
    StripConfirm,
    MusicLab,
    MusicRun,
};

inline constexpr int kSoundCueCount = int(SoundCue::MusicRun) + 1;
inline constexpr int kThemedCues = int(SoundCue::HitBeam) + 1;
/// EMPTY (the neutral look) and the ten themes.
inline constexpr int kSoundThemes = 11;

/// The hero's strike kinds, in the order of their cues.
enum class HeroStrikeKind : uint8_t { Projectile, Melee, Zone, Beam };

/// "StrikeProjectile", "CoinPickUp", ...
std::string_view CueName(SoundCue cue);
/// The cue's theme is part of its sound.
constexpr bool IsThemed(SoundCue cue) { return int(cue) < kThemedCues; }

class SoundTable {
public:
    /// The sound of `cue` in `theme` (ignored for cues without themes); a theme outside the enumeration reads as
    /// EMPTY. kNoSound when none was set.
    engine::SoundId Of(SoundCue cue, Constants::AnimeType theme = Constants::AnimeType::EMPTY) const {
        return m_ids[Slot(cue, theme)];
    }
    void Set(SoundCue cue, Constants::AnimeType theme, engine::SoundId id) { m_ids[Slot(cue, theme)] = id; }

private:
    static size_t Slot(SoundCue cue, Constants::AnimeType theme) {
        if (!IsThemed(cue)) return size_t(kThemedCues * kSoundThemes + (int(cue) - kThemedCues));
        const int t = int(theme) >= 0 && int(theme) < kSoundThemes ? int(theme) : 0;
        return size_t(int(cue) * kSoundThemes + t);
    }

    static constexpr size_t kSlots = size_t(kThemedCues * kSoundThemes + kSoundCueCount - kThemedCues);
    std::array<engine::SoundId, kSlots> m_ids = [] {
        std::array<engine::SoundId, kSlots> ids{};
        ids.fill(engine::kNoSound);
        return ids;
    }();
};
