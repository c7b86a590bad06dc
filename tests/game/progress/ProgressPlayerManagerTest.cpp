// Progression rules: the level shape by player level, the first game's single arena, mob and player figures, and
// the themes card rewards come from, with their early picks and the flag one call leaves to the next.
#include "game/progress/ProgressPlayerManager.h"

#include "engine/core/Random.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Prefs.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <utility>
#include <vector>

namespace {

using AnimeType = Constants::AnimeType;
using engine::Prefs;
using engine::Random;
using engine::RandomStream;

// Gives each test an empty in-memory store, so the first-game flag is absent until a test sets it
// off. Prefs gets a raw pointer to that store, which the fixture owns. The manager is a reference
// into the harness's scene, so the harness has to stay declared before it.
class ProgressRules : public testing::Test {
protected:
    void SetUp() override { Prefs::Use(store.get()); }

    /// Plays the first game of the installation, so the shape rules apply from here on.
    void PlayFirstGame() { ASSERT_EQ(manager.GetNbrArena(1), 1); }

    std::unique_ptr<engine::KeyValueStore> store = engine::KeyValueStore::OpenInMemory();
    test::Harness harness;
    ProgressPlayerManager& manager =
        harness.scene().CreateObject("ProgressPlayerManager").AddComponent<ProgressPlayerManager>();
};

// Seeds the engine generator so that its next unit draws fall below 0.2 (true) or not (false) as listed.
void SeedDraws(const std::vector<bool>& below) {
    // Tries seeds from 1 upwards on a private stream until one gives the wanted pattern, then
    // hands that seed to the engine generator, which starts again at the first draw. A pattern
    // such as false, true, false has a chance of 0.8 * 0.2 * 0.8 = 0.128, so the search is short.
    // An empty list accepts seed 1.
    for (uint64_t seed = 1;; ++seed) {
        RandomStream stream(seed);
        bool match = true;
        // After a mismatch the && skips the remaining draws, which does no harm because the seed
        // is dropped.
        for (bool b : below) match = match && ((stream.NextUnitInclusive() < 0.2f) == b);
        if (match) {
            Random::InitState(seed);
            return;
        }
    }
}

// The next draw of the engine generator after `count` draws from `seed`, to check how many a call consumed.
float DrawAfter(uint64_t seed, int count) {
    RandomStream stream(seed);
    // The first `count` draws are thrown away, so a count of 0 returns the very first draw of the
    // seed.
    for (int i = 0; i < count; ++i) stream.NextUnitInclusive();
    return stream.NextUnitInclusive();
}

TEST_F(ProgressRules, TheFirstGameEverHasOneArenaWhateverTheLevelAndTheSecondFollowsTheLevel) {
    EXPECT_FALSE(Prefs::HasKey("firstLevel"));
    // Level 4 would give 5 arenas, but the missing "firstLevel" entry wins. The same call stores
    // the entry, so the next one already follows the level.
    EXPECT_EQ(manager.GetNbrArena(4), 1);
    EXPECT_EQ(Prefs::GetInt("firstLevel", 0), 1);
    EXPECT_EQ(manager.GetNbrArena(1), 3);
    EXPECT_EQ(manager.GetNbrArena(4), 5);
}

// Expected answers for one player level. Zero can mark a drawn figure because no fixed arena
// count, scale or mob range in the table is zero.
struct ShapeRow {
    int level;
    int xpReach;
    int arenas;  // 0: drawn in 4 to 7
    ArenaType shape;
    glm::vec2 scale;  // (0, 0): drawn
    glm::vec2 mobs;   // (0, 0): drawn
    bool zone;
};

// clang-format off
const ShapeRow kShapes[] = {
    {1, 200, 3, ArenaType::circle, {2, 3}, {1, 2}, false},
    {2, 200, 4, ArenaType::hexagon, {2, 3}, {2, 3}, false},
    {3, 200, 5, ArenaType::circle, {3, 4}, {3, 4}, false},
    {4, 300, 5, ArenaType::hexagon, {4, 5}, {4, 5}, true},
    {5, 300, 6, ArenaType::circle, {5, 6}, {5, 6}, true},
    {6, 300, 0, ArenaType::hexagon, {6, 7}, {6, 7}, true},
    {7, 300, 0, ArenaType::circle, {0, 0}, {0, 0}, true},
    {8, 300, 0, ArenaType::hexagon, {0, 0}, {0, 0}, true},
    {31, 300, 0, ArenaType::circle, {0, 0}, {0, 0}, true},
};
// clang-format on

TEST_F(ProgressRules, EachLevelHasTheShapeOfTheLevelTable) {
    // Without this the first GetNbrArena call below would return 1 and put a stray value into the
    // set of the level 1 row.
    PlayFirstGame();
    Random::InitState(5);
    for (const ShapeRow& row : kShapes) {
        SCOPED_TRACE(row.level);
        EXPECT_EQ(manager.GetPlayerXPReach(row.level), row.xpReach);
        EXPECT_EQ(manager.GetArenaType(row.level), row.shape);
        EXPECT_EQ(manager.GetIsZone(row.level), row.zone);
        EXPECT_TRUE(manager.GetIsMelee(row.level));
        EXPECT_TRUE(manager.GetIsRange(row.level));
        EXPECT_EQ(manager.GetMobLevel(row.level), 3);
        std::set<int> arenas, scales, mobs;
        // Repeating the calls serves both kinds of row: a fixed figure must give a set of one
        // value, a drawn one must show its full range. With three or four possible values, 300
        // draws leave practically no chance of missing one, and the seed above makes the run
        // repeatable.
        for (int i = 0; i < 300; ++i) {
            arenas.insert(manager.GetNbrArena(row.level));
            glm::vec2 scale = manager.GetArenaSize(row.level);
            glm::vec2 mob = manager.GetArenaMobMinMax(row.level);
            // Since y is x + 1 for both pairs, collecting x alone describes the whole range.
            ASSERT_EQ(scale.y, scale.x + 1);
            ASSERT_EQ(mob.y, mob.x + 1);
            scales.insert(int(scale.x));
            mobs.insert(int(mob.x));
        }
        const std::set<int> drawnArenas = {4, 5, 6, 7}, drawnRange = {6, 7, 8};
        // Comparing whole sets checks two things at once: nothing falls outside the range, and no
        // value in it is left out.
        EXPECT_EQ(arenas, row.arenas ? std::set<int>{row.arenas} : drawnArenas);
        EXPECT_EQ(scales, row.scale.x ? std::set<int>{int(row.scale.x)} : drawnRange);
        EXPECT_EQ(mobs, row.mobs.x ? std::set<int>{int(row.mobs.x)} : drawnRange);
    }
}

TEST_F(ProgressRules, AboveLevelSixTheScaleAndTheMobRangeAreSeparateDraws) {
    Random::InitState(11);
    int differ = 0;
    // Two separate draws from three values differ about two times in three, so some 133 of 200
    // would be expected. A single shared draw would give exactly 0.
    for (int i = 0; i < 200; ++i) differ += manager.GetArenaSize(7).x != manager.GetArenaMobMinMax(7).x;
    EXPECT_GT(differ, 0);
}

TEST_F(ProgressRules, MobAndPlayerFiguresScaleWithTheLevelAndStopAtTheIntRange) {
    EXPECT_EQ(manager.GetMobLife(2, 3), 1200);
    EXPECT_EQ(manager.GetMobDamage(2, 3), 30);
    EXPECT_EQ(manager.GetLifePlayer(3), 300);
    EXPECT_EQ(manager.GetDamagePlayer(3), 300);
    EXPECT_EQ(manager.GetSpecialDamagePlayer(3), 360);
    // An absurd stored level must not overflow.
    EXPECT_EQ(manager.GetMobLife(INT_MAX, 3), INT_MAX);
    // The two arguments multiply to about 2 to the power 61, far beyond int, so the limit has to
    // be applied to a wider intermediate value and not to an int product.
    EXPECT_EQ(manager.GetMobDamage(INT_MAX / 2, INT_MAX), INT_MAX);
    EXPECT_EQ(manager.GetLifePlayer(INT_MAX), INT_MAX);
    // The limit holds at the lower end too: a hugely negative level stops at INT_MIN and does not
    // wrap to a positive figure.
    EXPECT_EQ(manager.GetSpecialDamagePlayer(INT_MIN), INT_MIN);
}

// One call of GetNextAnime with its state before and after. Step 1 gives DRAGONBALL and NARUTO,
// and each later step up to 9 gives one theme more. A draw below 0.2 adds the next step's theme
// early and sets the flag; that next step then leaves its theme out and clears the flag. With
// draws false, true, false at level 3, step 2 adds ONE_PIECE and ATTACK_ON_THE_TITAN, and step 3
// adds nothing.
struct AnimeRow {
    const char* name;
    int level;
    bool isAddedAtEntry;
    std::vector<bool> draws;  // below 0.2 or not, one per step with an early pick that runs
    std::vector<AnimeType> themes;
    bool isAddedAfter;
};

// clang-format off
const std::vector<AnimeRow> kAnimeRows = {
    {"level 0 draws nothing", 0, false, {}, {}, false},
    {"level 1", 1, false, {false}, {AnimeType::DRAGONBALL, AnimeType::NARUTO}, false},
    {"level 1 with the early pick", 1, false, {true},
     {AnimeType::DRAGONBALL, AnimeType::NARUTO, AnimeType::ONE_PIECE}, true},
    {"level 3, early pick at step 2", 3, false, {false, true, false},
     {AnimeType::DRAGONBALL, AnimeType::NARUTO, AnimeType::ONE_PIECE, AnimeType::ATTACK_ON_THE_TITAN}, false},
    {"level 3, early pick at its last step", 3, false, {false, false, true},
     {AnimeType::DRAGONBALL, AnimeType::NARUTO, AnimeType::ONE_PIECE, AnimeType::ATTACK_ON_THE_TITAN,
      AnimeType::DEMON_SLAYER},
     true},
    {"level 3 with the flag left set by the last call", 3, true, {false, false, false},
     {AnimeType::DRAGONBALL, AnimeType::NARUTO, AnimeType::ATTACK_ON_THE_TITAN}, false},
    {"level 2 with the flag left set and an early pick at step 1", 2, true, {true, false},
     {AnimeType::DRAGONBALL, AnimeType::NARUTO, AnimeType::ONE_PIECE}, false},
    {"level 9 opens every theme", 9, false, std::vector<bool>(8, false),
     {AnimeType::DRAGONBALL, AnimeType::NARUTO, AnimeType::ONE_PIECE, AnimeType::ATTACK_ON_THE_TITAN,
      AnimeType::DEMON_SLAYER, AnimeType::BLEACH, AnimeType::FAIRY_TAIL, AnimeType::KAKASHI,
      AnimeType::MY_HERO_ACADEMIA, AnimeType::ONE_PUNCH_MAN},
     false},
    {"level 12 stops at step 9; its early pick is ONE_PUNCH_MAN at step 8", 12, false,
     {false, false, false, false, false, false, false, true},
     {AnimeType::DRAGONBALL, AnimeType::NARUTO, AnimeType::ONE_PIECE, AnimeType::ATTACK_ON_THE_TITAN,
      AnimeType::DEMON_SLAYER, AnimeType::BLEACH, AnimeType::FAIRY_TAIL, AnimeType::KAKASHI,
      AnimeType::MY_HERO_ACADEMIA, AnimeType::ONE_PUNCH_MAN},
     false},
};
// clang-format on

TEST_F(ProgressRules, NextAnimeOpensOneThemePerLevelWithEarlyPicksAndTheFlagLeftSet) {
    for (const AnimeRow& row : kAnimeRows) {
        SCOPED_TRACE(row.name);
        SeedDraws(row.draws);
        // The flag outlives a call, so it is set for each row; otherwise a row would inherit what
        // the previous one left.
        manager.isAdded = row.isAddedAtEntry;
        EXPECT_EQ(manager.GetNextAnime(row.level), row.themes);
        EXPECT_EQ(manager.isAdded, row.isAddedAfter);
    }
}

TEST_F(ProgressRules, NextAnimeDrawsOncePerStepEvenWhenItReturnsRightAfter) {
    // Step 9 has no later theme to pick early and so draws nothing, which is why levels 9 and 40
    // both stop at 8 draws.
    for (auto [level, draws] : {std::pair{0, 0}, {1, 1}, {4, 4}, {8, 8}, {9, 8}, {40, 8}}) {
        SCOPED_TRACE(level);
        Random::InitState(99);
        manager.isAdded = false;
        (void)manager.GetNextAnime(level);
        // The next value of the engine generator matches only if the call used exactly the
        // expected number of draws, one more or less shifts the sequence.
        EXPECT_EQ(Random::value(), DrawAfter(99, draws));
    }
}

TEST_F(ProgressRules, AnEarlyPickLeftByOneCallHidesTheFirstStepThemeOfTheNext) {
    // The first draw belongs to the level 1 call, the other two to the level 2 call that continues
    // the same sequence.
    SeedDraws({true, false, false});
    EXPECT_EQ(manager.GetNextAnime(1).back(), AnimeType::ONE_PIECE);
    // The flag set by the first call passes through step 1 untouched and is used up at step 2, so
    // ONE_PIECE, normally part of level 2, is missing.
    EXPECT_EQ(manager.GetNextAnime(2), (std::vector<AnimeType>{AnimeType::DRAGONBALL, AnimeType::NARUTO}));
}

TEST_F(ProgressRules, TheFirstLevelOffersOnePieceOneTimeInFive) {
    Random::InitState(2024);
    int withOnePiece = 0;
    for (int i = 0; i < 10000; ++i) withOnePiece += manager.GetNextAnime(1).size() == 3;
    // With 10000 tries at 0.2 the standard deviation is 40, so the margin of 200 is five of them.
    EXPECT_NEAR(withOnePiece, 2000, 200);
}

}  // namespace
