// The hero's state: slot themes read from the store (a damaged one falls back to EMPTY), life and damage by player
// level and card levels, and hits that end the run at or below zero life, again at every further hit.
#include "game/player/PlayerManager.h"

#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Prefs.h"
#include "game/progress/DataPlayerManager.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using AnimeType = Constants::AnimeType;
using engine::LogLevel;
using engine::Prefs;

// Checks the hero's life, damage and slot themes against an in-memory store. A test writes the
// stored values it needs, calls Start to create the managers and run their first frame, then
// changes the player and reads the figures back. The counters `gameOvers` and `lifeUpdates` record
// the callbacks. Values read at start must be stored before Start; later ones are taken up through
// the setters and ResetLife.
class PlayerState : public testing::Test {
protected:
    void SetUp() override {
        Prefs::Use(store.get());
        PlayerManager::gameOver = [this] { ++gameOvers; };
    }
    // `gameOver` is static and its lambda holds `this`, so it must be cleared before the fixture
    // goes away or it would point to a dead object in the next test.
    void TearDown() override { PlayerManager::gameOver = nullptr; }

    /// The player data and the player manager, started as the scene starts them; the log is cleared after.
    PlayerManager& Start() {
        harness.scene().CreateObject("DataPlayerManager").AddComponent<DataPlayerManager>();
        auto& player = harness.scene().CreateObject("PlayerManager").AddComponent<PlayerManager>();
        // Subscribed before the first step, so the life reset at start is counted: every test that
        // uses Start begins with `lifeUpdates` at 1.
        player.OnPlayerUpdateLife.Add([this] { ++lifeUpdates; });
        harness.Step(1);
        // Start-up messages are dropped so that tests can compare the whole log with the lines
        // they caused.
        harness.log.Clear();
        return player;
    }

    // Declared before the harness so that it outlives the scene, whose objects reach it through
    // Prefs.
    std::unique_ptr<engine::KeyValueStore> store = engine::KeyValueStore::OpenInMemory();
    test::Harness harness;
    int gameOvers = 0;
    int lifeUpdates = 0;
};

TEST_F(PlayerState, FirstStartHasEmptySlotsNoCardsAndAHundredLife) {
    PlayerManager& player = Start();
    EXPECT_EQ(player.GetHeadAnim(), AnimeType::EMPTY);
    EXPECT_EQ(player.GetBodyAnim(), AnimeType::EMPTY);
    EXPECT_EQ(player.GetPantsAnim(), AnimeType::EMPTY);
    EXPECT_EQ(player.GetBonusHead(), 0.0f);
    EXPECT_EQ(player.GetLife(), 100.0f);
    EXPECT_EQ(player.GetPercentLife(), 1.0f);
    EXPECT_EQ(lifeUpdates, 1);  // the reset at start
}

TEST_F(PlayerState, StoredThemesAndTheirCardLevelsAreReadAtStart) {
    Prefs::SetString("HEAD_ACCESSORIE", "NARUTO");
    Prefs::SetString("BODY_ACCESSORIE", "BLEACH");
    Prefs::SetString("PANTS_ACCESSORIE", "KAKASHI");
    Prefs::SetInt("NARUTO_CARD", 2);
    Prefs::SetInt("BLEACH_CARD", 3);
    Prefs::SetInt("KAKASHI_CARD", 4);
    PlayerManager& player = Start();
    EXPECT_EQ(player.GetHeadAnim(), AnimeType::NARUTO);
    EXPECT_EQ(player.GetBodyAnim(), AnimeType::BLEACH);
    EXPECT_EQ(player.GetPantsAnim(), AnimeType::KAKASHI);
    // The bonus getters give the plain card level, not a percentage or an amount of damage.
    EXPECT_EQ(player.GetBonusHead(), 2.0f);
    EXPECT_EQ(player.GetBonusBody(), 3.0f);
    EXPECT_EQ(player.GetBonusPants(), 4.0f);
}

TEST_F(PlayerState, AStoredSlotTextThatNamesNoThemeLogsTheKeyAndTextAndLeavesThatSlotEmpty) {
    Prefs::SetString("HEAD_ACCESSORIE", "NARUTO");
    Prefs::SetString("BODY_ACCESSORIE", "naruto");  // case matters
    Prefs::SetString("PANTS_ACCESSORIE", "");
    // Start is not used here because it clears the log, and the errors under test are written
    // during this first step.
    harness.scene().CreateObject("DataPlayerManager").AddComponent<DataPlayerManager>();
    auto& player = harness.scene().CreateObject("PlayerManager").AddComponent<PlayerManager>();
    harness.Step(1);
    EXPECT_EQ(player.GetHeadAnim(), AnimeType::NARUTO);
    EXPECT_EQ(player.GetBodyAnim(), AnimeType::EMPTY);
    EXPECT_EQ(player.GetPantsAnim(), AnimeType::EMPTY);
    EXPECT_EQ(player.GetLife(), 100.0f);  // the game goes on
    // One error per bad slot, body before pants, and none for the valid head: a bad slot does not
    // stop the others from being read.
    EXPECT_EQ(harness.log.messages(LogLevel::Error),
              (std::vector<std::string>{
                  "PlayerManager: stored slot theme BODY_ACCESSORIE is \"naruto\", which names no theme; using EMPTY",
                  "PlayerManager: stored slot theme PANTS_ACCESSORIE is \"\", which names no theme; using EMPTY"}));
}

TEST_F(PlayerState, ValidatingStoresTheThreeThemesByName) {
    PlayerManager& player = Start();
    player.SetHeadAnim(AnimeType::ONE_PIECE);
    player.SetBodyAnim(AnimeType::MY_HERO_ACADEMIA);
    player.SetPantsAnim(AnimeType::DRAGONBALL);
    // Has to be checked before the next call, which writes the keys.
    EXPECT_FALSE(Prefs::HasKey("HEAD_ACCESSORIE"));  // the setters store nothing
    player.ValidPlayerConfiguration();
    // The stored text is the theme's name, the same form that is read back at start.
    EXPECT_EQ(Prefs::GetString("HEAD_ACCESSORIE"), "ONE_PIECE");
    EXPECT_EQ(Prefs::GetString("BODY_ACCESSORIE"), "MY_HERO_ACADEMIA");
    EXPECT_EQ(Prefs::GetString("PANTS_ACCESSORIE"), "DRAGONBALL");
}

struct FiguresRow {
    const char* what;
    int level;
    int head, body, pants;  // card levels of the themes on the three slots
    float life, attack, special;
    int bonusAttack, bonusDefense;
};

// The rows follow one rule: the base is 100 per level, each head card level adds 5 % of it to
// attack, each body card level 5 % to life, and special is 1.2 times attack. At level 7 with head
// 1 and body 4, attack is 700 + 35 = 735, special 882 and life 700 + 140 = 840.
TEST_F(PlayerState, LifeAndDamageFollowTheLevelAndTheHeadAndBodyCardsButNeverThePants) {
    const FiguresRow rows[] = {
        {"level 1, no cards", 1, 0, 0, 0, 100, 100, 120, 0, 0},
        {"level 3, body card 2", 3, 0, 2, 0, 330, 300, 360, 0, 30},
        {"level 2, head card 3", 2, 3, 0, 0, 200, 230, 276, 30, 0},
        {"level 2, pants card 5 changes nothing", 2, 0, 0, 5, 200, 200, 240, 0, 0},
        {"level 7, head 1 body 4", 7, 1, 4, 0, 840, 735, 882, 35, 140},
    };
    Prefs::SetString("HEAD_ACCESSORIE", "NARUTO");
    Prefs::SetString("BODY_ACCESSORIE", "BLEACH");
    Prefs::SetString("PANTS_ACCESSORIE", "KAKASHI");
    PlayerManager& player = Start();
    for (const FiguresRow& row : rows) {
        Prefs::SetInt("PLAYER_LEVEL", row.level);
        Prefs::SetInt("NARUTO_CARD", row.head);
        Prefs::SetInt("BLEACH_CARD", row.body);
        Prefs::SetInt("KAKASHI_CARD", row.pants);
        // The themes stay the same from row to row; setting them again makes the slots take up the
        // card levels just stored.
        player.SetHeadAnim(AnimeType::NARUTO);
        player.SetBodyAnim(AnimeType::BLEACH);
        player.SetPantsAnim(AnimeType::KAKASHI);
        // Comes after the setters, because the full life depends on the level and the body card.
        player.ResetLife();
        EXPECT_EQ(player.GetLife(), row.life) << row.what;
        EXPECT_EQ(player.GetAttackDamage(), row.attack) << row.what;
        // The public fields must agree with the getters, and are read after them.
        EXPECT_EQ(player.attack, row.attack) << row.what;
        EXPECT_EQ(player.GetSpecialAttackDamage(), row.special) << row.what;
        EXPECT_EQ(player.specialAttack, row.special) << row.what;
        EXPECT_EQ(player.GetBonusAttack(), row.bonusAttack) << row.what;
        EXPECT_EQ(player.GetBonusDefense(), row.bonusDefense) << row.what;
    }
}

TEST_F(PlayerState, ASetterTakesTheCardLevelOfItsTheme) {
    // The slots are empty at start, so this level can reach the damage only through the setter:
    // 100 plus 4 times 5 % is 120.
    Prefs::SetInt("ONE_PIECE_CARD", 4);
    PlayerManager& player = Start();
    player.SetHeadAnim(AnimeType::ONE_PIECE);
    EXPECT_EQ(player.GetAttackDamage(), 120.0f);
}

TEST_F(PlayerState, AHitToExactlyZeroEndsTheRunAndEveryFurtherHitEndsItAgain) {
    PlayerManager& player = Start();
    player.RemoveLife(60.0f);
    EXPECT_EQ(gameOvers, 0);
    // 100 - 60 - 39.5 leaves 0.5. These values are exact in binary, so the equality checks need no
    // tolerance.
    player.RemoveLife(39.5f);
    EXPECT_EQ(player.GetLife(), 0.5f);
    EXPECT_EQ(gameOvers, 0);  // 0.5 left
    player.RemoveLife(0.5f);
    EXPECT_EQ(player.GetLife(), 0.0f);
    EXPECT_EQ(gameOvers, 1);
    player.RemoveLife(10.0f);
    EXPECT_EQ(player.GetLife(), -10.0f);  // never clamped
    EXPECT_EQ(gameOvers, 2);
    // The reset at start plus one update for each of the four hits, the one below zero included.
    EXPECT_EQ(lifeUpdates, 1 + 4);
    EXPECT_EQ(harness.log.messages(LogLevel::Info),
              (std::vector<std::string>{"Hit Player with 60, Life before hit 100, Life after hit 40",
                                        "Hit Player with 39.5, Life before hit 40, Life after hit 0.5",
                                        "Hit Player with 0.5, Life before hit 0.5, Life after hit 0",
                                        "Hit Player with 10, Life before hit 0, Life after hit -10"}));
}

TEST_F(PlayerState, SubscribersSeeTheNewLifeBeforeTheRunEnds) {
    PlayerManager& player = Start();
    std::vector<std::string> order;
    player.OnPlayerUpdateLife.Add([&] { order.push_back("life " + std::to_string(int(player.GetLife()))); });
    // Replaces the fixture's counter for this test, so both callbacks write to one list and their
    // order can be compared. TearDown clears it.
    PlayerManager::gameOver = [&] { order.push_back("game over"); };
    player.RemoveLife(100.0f);
    EXPECT_EQ(order, (std::vector<std::string>{"life 0", "game over"}));
}

TEST_F(PlayerState, ResetLifeRefillsAfterHits) {
    PlayerManager& player = Start();
    player.RemoveLife(75.0f);
    EXPECT_EQ(player.GetPercentLife(), 0.25f);
    player.ResetLife();
    EXPECT_EQ(player.GetLife(), 100.0f);
    // The start, the hit and the refill each notify once.
    EXPECT_EQ(lifeUpdates, 3);
}

}  // namespace
