// Player data and cards: first launch, experience and levels, coins, card rewards and upgrades, every change
// durable at once, and stored values that cannot be right.
#include "game/progress/DataPlayerManager.h"

#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Prefs.h"
#include "tests/support/Harness.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using AnimeType = Constants::AnimeType;
using engine::LogLevel;
using engine::Prefs;

// Runs the player data manager against a preferences store and checks both what its getters answer
// and what it left under the stored keys. The usual path is to plant values in Prefs, let the
// manager load them, on its first frame or through InitPlayerDatas, then call it and read back.
// This fixture keeps the store in memory; PlayerDataFile puts it on disk and opens the same file a
// second time, which shows what was flushed and not merely set.
class PlayerData : public testing::Test {
protected:
    void SetUp() override { Prefs::Use(store.get()); }
    // The callback is static and would outlive the test whose locals it captures by reference.
    void TearDown() override { DataPlayerManager::refreshCoins = nullptr; }

    /// Adds the manager to the scene and runs its start, as loading the scene does.
    DataPlayerManager& Start() {
        auto& data = harness.scene().CreateObject("DataPlayerManager").AddComponent<DataPlayerManager>();
        harness.Step(1);
        // Drops the messages of loading, such as those of the first-launch unlock, so a test sees
        // the ones its own calls cause.
        harness.log.Clear();
        return data;
    }

    // Declared before the harness and so destroyed after it: the scene's objects are gone before
    // the store is.
    std::unique_ptr<engine::KeyValueStore> store = engine::KeyValueStore::OpenInMemory();
    test::Harness harness;
};

TEST_F(PlayerData, FirstLaunchStartsAtLevelOneAndUnlocksDragonballWithItsThreeLinesInOrder) {
    // Adds the manager by hand instead of through Start, which would clear the three messages
    // checked here.
    auto& data = harness.scene().CreateObject("DataPlayerManager").AddComponent<DataPlayerManager>();
    harness.Step(1);
    EXPECT_EQ(data.GetPlayerLocalLevel(), 1);
    EXPECT_EQ(data.GetPlayerLevel(), 1);
    EXPECT_EQ(data.GetCoins(), 0);
    EXPECT_EQ(data.GetPlayerXP(), 0);
    EXPECT_EQ(Prefs::GetInt("DRAGONBALL_CARD", -1), 1);
    // The default of -1 tells a key that was never written from a stored 0.
    EXPECT_EQ(Prefs::GetInt("DRAGONBALL_CARD_COUNTER", -1), 0);
    EXPECT_EQ(harness.log.messages(LogLevel::Info),
              (std::vector<std::string>{"Set level card DRAGONBALL to 1", "Set counter card DRAGONBALL to 0",
                                        "Upgrade level card DRAGONBALL from 0 to 1, reset counter to 0"}));
    EXPECT_TRUE(data.IsCardUnlock(AnimeType::DRAGONBALL));
    EXPECT_FALSE(data.IsCardUnlock(AnimeType::NARUTO));
}

TEST_F(PlayerData, ALaterLaunchLoadsTheStoredDataAndLeavesAnUnlockedDragonballAlone) {
    Prefs::SetInt("PLAYER_LEVEL", 5);
    Prefs::SetInt("PLAYER_COINS", 420);
    Prefs::SetInt("PLAYER_XP", 100);
    Prefs::SetInt("DRAGONBALL_CARD", 3);
    Prefs::SetInt("DRAGONBALL_CARD_COUNTER", 2);
    auto& data = harness.scene().CreateObject("DataPlayerManager").AddComponent<DataPlayerManager>();
    harness.Step(1);
    EXPECT_EQ(data.GetPlayerLocalLevel(), 5);
    EXPECT_TRUE(data.HasEnoughCoins(420));
    EXPECT_FALSE(data.HasEnoughCoins(421));
    EXPECT_EQ(data.GetCoinsLevel(), 0);
    EXPECT_EQ(Prefs::GetInt("DRAGONBALL_CARD"), 3);
    EXPECT_EQ(Prefs::GetInt("DRAGONBALL_CARD_COUNTER"), 2);
    EXPECT_TRUE(harness.log.messages().empty());
}

struct XpRow {
    int level, storedXp, added;
    int levelAfter, xpAfter;
};

// The goal is 200 at levels 1 and 3 and 300 at level 4, and reaching it exactly is enough. Level 1
// with 0 + 1000 passes 200 once: the level becomes 2, the experience 0, and the other 800 are
// lost.
TEST_F(PlayerData, ExperienceGainsAtMostOneLevelPerCallAndDropsTheSurplus) {
    // clang-format off
    const XpRow rows[] = {
        {3, 150, 100, 4, 0},   // 250 ≥ 200: level up, the 50 over is dropped
        {1, 0, 100, 1, 100},   //
        {1, 100, 100, 2, 0},   // exactly the goal
        {4, 100, 100, 4, 200}, // 300 from level 4 on
        {4, 200, 100, 5, 0},   //
        {1, 0, 1000, 2, 0},    // one level, however much
        {2, -50, 100, 2, 50},  // a negative stored amount is used as stored
    };
    // clang-format on
    for (const XpRow& row : rows) {
        SCOPED_TRACE(testing::Message() << "level " << row.level << ", xp " << row.storedXp << " + " << row.added);
        Prefs::SetInt("PLAYER_LEVEL", row.level);
        Prefs::SetInt("PLAYER_XP", row.storedXp);
        // A fresh manager outside the scene gets no start, so InitPlayerDatas is called by hand to
        // load the values planted just above.
        DataPlayerManager data;
        data.InitPlayerDatas();
        data.AddPlayerXP(row.added);
        EXPECT_EQ(data.GetPlayerLocalLevel(), row.levelAfter);
        EXPECT_EQ(data.GetPlayerLevel(), row.levelAfter);
        EXPECT_EQ(data.GetPlayerXP(), row.xpAfter);
    }
}

TEST_F(PlayerData, CoinsAddToTheBalanceAndTheRunButAreRemovedFromTheBalanceOnly) {
    Prefs::SetInt("PLAYER_COINS", 10);
    DataPlayerManager& data = Start();
    int refreshed = 0;
    // Runs inside AddCoins, so it sees the balance at the moment of the refresh: 10 + 5 = 15 must
    // already be stored.
    DataPlayerManager::refreshCoins = [&] {
        ++refreshed;
        EXPECT_EQ(data.GetCoins(), 15) << "the balance is stored before the interface refreshes";
    };
    data.AddCoins(5);
    EXPECT_EQ(data.GetCoins(), 15);
    EXPECT_EQ(data.GetCoinsLevel(), 5);
    EXPECT_EQ(refreshed, 1);
    // Removal leaves the run's coins at 5 and does not call refreshCoins, so the count of
    // refreshes stays at 1.
    data.RemoveCoins(5);
    EXPECT_EQ(data.GetCoins(), 10);
    EXPECT_EQ(data.GetCoinsLevel(), 5);
    EXPECT_EQ(refreshed, 1);
    data.RemoveCoins(300);  // no check: the caller asks HasEnoughCoins first
    EXPECT_EQ(data.GetCoins(), -290);
    EXPECT_FALSE(data.HasEnoughCoins(0));
}

// The messages show the order: the counter rises to 1, then the unlock sets the level to 1 and the
// counter back to 0, so the reward that unlocks a card does not count towards its next upgrade.
TEST_F(PlayerData, ARewardForALockedCardUnlocksItInsteadOfCounting) {
    DataPlayerManager& data = Start();
    data.UpgradeLevelCounterCard(AnimeType::NARUTO, 1);
    EXPECT_EQ(Prefs::GetInt("NARUTO_CARD"), 1);
    EXPECT_EQ(Prefs::GetInt("NARUTO_CARD_COUNTER"), 0);
    EXPECT_EQ(harness.log.messages(LogLevel::Info),
              (std::vector<std::string>{"Get counter card NARUTO", "Set counter card NARUTO to 1",
                                        "Upgrade Counter Level Card NARUTO From 0 To 1", "Set level card NARUTO to 1",
                                        "Set counter card NARUTO to 0",
                                        "Upgrade level card NARUTO from 0 to 1, reset counter to 0"}));
}

// At level 2 a counter of 2 falls short and 3 is enough, but the reward itself leaves the level at
// 2: an unlocked card waits for UpgradeLevel. At level 3 with the counter at 0 the offer is gone,
// as 4 are needed now.
TEST_F(PlayerData, RewardsFillAnUnlockedCardUntilTheUpgradeIsOfferedAndTheUpgradeResetsTheCounter) {
    Prefs::SetInt("ONE_PIECE_CARD", 2);
    Prefs::SetInt("ONE_PIECE_CARD_COUNTER", 2);
    DataPlayerManager& data = Start();
    EXPECT_FALSE(data.CanUpgradeLevel(AnimeType::ONE_PIECE));
    data.UpgradeLevelCounterCard(AnimeType::ONE_PIECE, 1);
    EXPECT_EQ(data.GetLevelCard(AnimeType::ONE_PIECE), 2);
    EXPECT_EQ(data.GetLevelCounterCard(AnimeType::ONE_PIECE), 3);
    EXPECT_TRUE(data.CanUpgradeLevel(AnimeType::ONE_PIECE));  // 3 ≥ 2 + 1
    data.UpgradeLevel(AnimeType::ONE_PIECE);
    EXPECT_EQ(data.GetLevelCard(AnimeType::ONE_PIECE), 3);
    EXPECT_EQ(Prefs::GetInt("ONE_PIECE_CARD_COUNTER", -1), 0);
    EXPECT_FALSE(data.CanUpgradeLevel(AnimeType::ONE_PIECE));
    EXPECT_EQ(harness.log.messages(LogLevel::Info).back(),
              "Upgrade level card ONE_PIECE from 2 to 3, reset counter to 0");
}

// Stored progress is found by these keys, so a change in them would leave saved cards unread.
TEST_F(PlayerData, CardKeysAreTheThemeMemberNameWithTheirSuffix) {
    DataPlayerManager data;
    const std::pair<AnimeType, const char*> rows[] = {
        {AnimeType::ONE_PIECE, "ONE_PIECE"},
        {AnimeType::ATTACK_ON_THE_TITAN, "ATTACK_ON_THE_TITAN"},
        {AnimeType::MY_HERO_ACADEMIA, "MY_HERO_ACADEMIA"},
        {static_cast<AnimeType>(11), "11"},  // outside the enumeration: its number
    };
    for (auto [anim, name] : rows) {
        EXPECT_EQ(data.GetPFCardID(anim), std::string(name) + "_CARD");
        EXPECT_EQ(data.GetPFCardIDCounter(anim), std::string(name) + "_CARD_COUNTER");
    }
}

TEST_F(PlayerData, StoredValuesThatCannotBeRightAreClampedOnlyWhereTheyWouldBreakARule) {
    Prefs::SetInt("PLAYER_LEVEL", -3);
    Prefs::SetInt("PLAYER_COINS", -40);
    Prefs::SetInt("BLEACH_CARD", -2);
    Prefs::SetInt("KAKASHI_CARD", 1);
    Prefs::SetInt("KAKASHI_CARD_COUNTER", INT_MAX);
    DataPlayerManager& data = Start();
    EXPECT_EQ(data.GetPlayerLocalLevel(), 1) << "a level below 1 reads as 1";
    EXPECT_EQ(data.GetPlayerLevel(), 1);
    EXPECT_EQ(data.GetCoins(), -40) << "a negative balance is used as stored";
    EXPECT_FALSE(data.HasEnoughCoins(0));
    EXPECT_EQ(data.GetLevelCard(AnimeType::BLEACH), 0) << "a card level below 0 reads as locked";
    EXPECT_FALSE(data.IsCardUnlock(AnimeType::BLEACH));
    // Counting up from the stored -2 would give -1; from the clamped 0 the reward unlocks the card
    // at level 1.
    data.UpgradeLevelCounterCard(AnimeType::BLEACH, 1);
    EXPECT_EQ(Prefs::GetInt("BLEACH_CARD"), 1);

    data.UpgradeLevelCounterCard(AnimeType::KAKASHI, 5);  // sums stop at the int range instead of overflowing
    EXPECT_EQ(Prefs::GetInt("KAKASHI_CARD_COUNTER"), INT_MAX);
    Prefs::SetInt("PLAYER_LEVEL", INT_MAX);
    Prefs::SetInt("PLAYER_XP", INT_MAX);
    // Loads the level just planted, since Start had already loaded the old one.
    data.InitPlayerDatas();
    // The goal is met and the experience drops to 0, while the level has no room above INT_MAX and
    // stays.
    data.AddPlayerXP(100);
    EXPECT_EQ(data.GetPlayerLevel(), INT_MAX);
    EXPECT_EQ(data.GetPlayerXP(), 0);
    // -40 + INT_MAX still fits. Removing INT_MIN then means adding 2147483648, a number int cannot
    // hold, and the balance stops at INT_MAX.
    data.AddCoins(INT_MAX);
    data.RemoveCoins(INT_MIN);
    EXPECT_EQ(data.GetCoins(), INT_MAX);
}

// The player data on a real store file, and a second connection to the same file to see what reached the disk.
class PlayerDataFile : public ::testing::Test {
protected:
    // The store is installed before the manager's first frame, which already writes the
    // first-launch card to it. The harness is built here and not as a plain member so that
    // TearDown can destroy it while the store is in use.
    void SetUp() override {
        ASSERT_TRUE(opened) << opened.message;
        Prefs::Use(opened.store.get());
        harness = std::make_unique<test::Harness>();
        data = &harness->scene().CreateObject("DataPlayerManager").AddComponent<DataPlayerManager>();
        harness->Step(1);
    }
    void TearDown() override {
        harness.reset();  // the manager flushes as it goes, while the store is still installed
        Prefs::Use(nullptr);
    }

    engine::OpenResult OpenAgain() const { return engine::KeyValueStore::Open(file); }

    test::TempFolder folder{"hero-progress"};
    const std::filesystem::path file = folder / "prefs.sqlite";
    engine::OpenResult opened = engine::KeyValueStore::Open(file);
    std::unique_ptr<test::Harness> harness;
    DataPlayerManager* data = nullptr;
};

// Every write of the player data is flushed: a second connection to the same file sees it at once.
TEST_F(PlayerDataFile, EveryChangeIsDurableAsSoonAsItIsMade) {
    // 250 passes level 1's goal of 200, so the level is 2 and the experience 0. The first NARUTO
    // reward unlocks the card with its counter at 0, and the second adds 2 to it.
    data->AddPlayerXP(250);
    data->AddCoins(7);
    data->UpgradeLevelCounterCard(AnimeType::NARUTO, 1);
    data->UpgradeLevelCounterCard(AnimeType::NARUTO, 2);

    // No frame has run since the changes, so nothing found here can come from a flush at the end
    // of one.
    engine::OpenResult other = OpenAgain();
    ASSERT_TRUE(other) << other.message;
    EXPECT_EQ(other.store->GetInt("PLAYER_LEVEL", 0), 2);
    EXPECT_EQ(other.store->GetInt("PLAYER_XP", -1), 0);
    EXPECT_EQ(other.store->GetInt("PLAYER_COINS", 0), 7);
    EXPECT_EQ(other.store->GetInt("DRAGONBALL_CARD", 0), 1);
    EXPECT_EQ(other.store->GetInt("NARUTO_CARD", 0), 1);
    EXPECT_EQ(other.store->GetInt("NARUTO_CARD_COUNTER", 0), 2);
}

// Coins collected together are flushed once, at the end of their frame; a second connection then sees them all.
TEST_F(PlayerDataFile, CoinsAddedDuringAFrameAreDurableWhenTheFrameEnds) {
    for (int i = 0; i < 30; ++i) data->AddCoins(1);
    EXPECT_EQ(Prefs::GetInt("PLAYER_COINS", 0), 30) << "in the store at once";
    harness->Step(1);

    engine::OpenResult other = OpenAgain();
    ASSERT_TRUE(other) << other.message;
    EXPECT_EQ(other.store->GetInt("PLAYER_COINS", 0), 30);
}

}  // namespace
