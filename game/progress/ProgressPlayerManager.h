#pragma once
// ProgressPlayerManager: everything that scales with the player level, as fixed formulas: the shape of the next
// level (arenas, their shape and size, mob count and kinds), mob strength, the player's base life and damage, the
// experience needed to level up, and the themes a card reward may come from. Only GetNbrArena touches the
// key-value store and only the arena, mob-range and theme rules draw random numbers. The rules that keep no state
// are static, so they read the same through Instance() or directly.

#include "game/flow/Constants.h"
#include "game/progress/ArenaType.h"
#include "utility/core/SceneSingleton.h"

#include <glm/vec2.hpp>

#include <vector>

class ProgressPlayerManager : public PlovanLibrary::Core::SceneSingleton<ProgressPlayerManager> {
public:
    /// Set when GetNextAnime picked the next step's theme early; kept from one call to the next.
    bool isAdded = false;

    /// Experience needed to leave `_level`: 200 below level 4, else 300.
    static int GetPlayerXPReach(int _level);
    /// Number of arenas of the next level. The first game of an installation has 1 (and writes "firstLevel");
    /// then `_level` + 2 up to level 3, `_level` + 1 up to level 5, else 4 to 7 at random.
    static int GetNbrArena(int _level);
    /// hexagon for an even level, circle for an odd one.
    static ArenaType GetArenaType(int _level);
    /// Mobs per arena (x minimum, y maximum): (`_level`, `_level` + 1) up to level 6, else (n, n + 1) with n
    /// drawn in 6 to 8.
    static glm::vec2 GetArenaMobMinMax(int _level);
    /// Arena scale range (x minimum, y maximum) from a fresh mob range's minimum a: (a + 1, a + 2) at level 1,
    /// else (a, a + 1).
    static glm::vec2 GetArenaSize(int _level);
    /// `_level` × `_levelMob` × 200 (saturates at the int range).
    static int GetMobLife(int _level, int _levelMob);
    /// `_level` × `_levelMob` × 5 (saturates at the int range).
    static int GetMobDamage(int _level, int _levelMob);
    /// Melee mobs are admitted at every level.
    static bool GetIsMelee(int _level);
    /// Ranged mobs are admitted at every level.
    static bool GetIsRange(int _level);
    /// Zone-attack mobs are admitted from level 4 on.
    static bool GetIsZone(int _level);
    /// The highest mob level admitted into a level: always 3.
    static int GetMobLevel(int _level);
    /// Base life of the player: `_level` × 100 (saturates at the int range).
    static int GetLifePlayer(int _level);
    /// Base normal-attack damage of the player: `_level` × 100 (saturates at the int range).
    static int GetDamagePlayer(int _level);
    /// Base special-attack damage of the player: `_level` × 120 (saturates at the int range).
    static int GetSpecialDamagePlayer(int _level);
    /// Themes a card reward may come from at `_level`, in the order they open up, each at most once; every theme
    /// but the first two may open one level early (one chance in five). Empty for a level of 0 or below.
    std::vector<Constants::AnimeType> GetNextAnime(int _level);
};
