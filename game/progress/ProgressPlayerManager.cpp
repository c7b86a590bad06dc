#include "game/progress/ProgressPlayerManager.h"

#include "engine/core/Random.h"
#include "engine/storage/Prefs.h"
#include "game/progress/SaturatingInt.h"

#include <array>

namespace {

using AnimeType = Constants::AnimeType;

// Written on the first game ever started; only its presence matters.
constexpr const char* kKeyFirstLevel = "firstLevel";

// The theme that opens at step k (index k), from step 2 to step 9. Step 1 opens DRAGONBALL and NARUTO.
// The early pick of step k is the theme of step k + 1.
constexpr std::array<AnimeType, 10> kStepTheme = {
    AnimeType::EMPTY,                // unused
    AnimeType::EMPTY,                // step 1: DRAGONBALL and NARUTO, appended directly
    AnimeType::ONE_PIECE,            // step 2
    AnimeType::ATTACK_ON_THE_TITAN,  // step 3
    AnimeType::DEMON_SLAYER,         // step 4
    AnimeType::BLEACH,               // step 5
    AnimeType::FAIRY_TAIL,           // step 6
    AnimeType::KAKASHI,              // step 7
    AnimeType::MY_HERO_ACADEMIA,     // step 8
    AnimeType::ONE_PUNCH_MAN,        // step 9
};
constexpr int kLastStep = 9;
constexpr float kEarlyPickChance = 0.2f;

}  // namespace

int ProgressPlayerManager::GetPlayerXPReach(int _level) { return _level < 4 ? 200 : 300; }

int ProgressPlayerManager::GetNbrArena(int _level) {
    if (!engine::Prefs::HasKey(kKeyFirstLevel)) {
        // The very first game is a short one, whatever the stored level. Not flushed: losing it only repeats it.
        engine::Prefs::SetInt(kKeyFirstLevel, 1);
        return 1;
    }
    if (_level <= 3) return _level + 2;
    if (_level <= 5) return _level + 1;
    return engine::Random::Range(4, 8);
}

ArenaType ProgressPlayerManager::GetArenaType(int _level) {
    return (_level & 1) == 0 ? ArenaType::hexagon : ArenaType::circle;
}

glm::vec2 ProgressPlayerManager::GetArenaMobMinMax(int _level) {
    if (_level <= 6) return {static_cast<float>(_level), static_cast<float>(_level) + 1.0f};
    const int n = engine::Random::Range(6, 9);
    return {static_cast<float>(n), static_cast<float>(n + 1)};
}

glm::vec2 ProgressPlayerManager::GetArenaSize(int _level) {
    const float a = GetArenaMobMinMax(_level).x;
    if (_level == 1) return {a + 1.0f, a + 2.0f};
    return {a, a + 1.0f};
}

int ProgressPlayerManager::GetMobLife(int _level, int _levelMob) {
    return progress::SaturatingMul(_level, _levelMob, 200);
}

int ProgressPlayerManager::GetMobDamage(int _level, int _levelMob) {
    return progress::SaturatingMul(_level, _levelMob, 5);
}

bool ProgressPlayerManager::GetIsMelee(int) { return true; }

bool ProgressPlayerManager::GetIsRange(int) { return true; }

bool ProgressPlayerManager::GetIsZone(int _level) { return _level > 3; }

int ProgressPlayerManager::GetMobLevel(int) { return 3; }

int ProgressPlayerManager::GetLifePlayer(int _level) { return progress::SaturatingMul(_level, 100); }

int ProgressPlayerManager::GetDamagePlayer(int _level) { return progress::SaturatingMul(_level, 100); }

int ProgressPlayerManager::GetSpecialDamagePlayer(int _level) { return progress::SaturatingMul(_level, 120); }

std::vector<Constants::AnimeType> ProgressPlayerManager::GetNextAnime(int _level) {
    std::vector<AnimeType> themes;
    if (_level <= 0) return themes;

    // Draws the early pick that ends step k: the theme of step k + 1 joins now and that step skips it.
    auto earlyPick = [&](int k) {
        if (engine::Random::value() < kEarlyPickChance) {
            themes.push_back(kStepTheme[static_cast<size_t>(k + 1)]);
            isAdded = true;
        }
    };

    themes.push_back(AnimeType::DRAGONBALL);
    themes.push_back(AnimeType::NARUTO);
    earlyPick(1);
    // isAdded is deliberately not cleared on entry: a pick left over from the last call stands for the first
    // step this call reaches.
    for (int k = 2; k <= kLastStep && _level >= k; ++k) {
        if (isAdded) isAdded = false;
        else themes.push_back(kStepTheme[static_cast<size_t>(k)]);
        if (k < kLastStep) earlyPick(k);
    }
    return themes;
}
