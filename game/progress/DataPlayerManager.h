#pragma once
// DataPlayerManager: the player's level, experience, coins and theme cards. Every change is written through to
// the key-value store at once and flushed (the coin balance once at the end of the frame, however many coins
// came in); card levels and counters live only in the store. One card per theme: level 0 means locked, and
// rewards fill its counter until the player pays to raise the level.

#include "game/flow/Constants.h"
#include "utility/core/SceneSingleton.h"

#include <functional>
#include <string>

class DataPlayerManager : public PlovanLibrary::Core::SceneSingleton<DataPlayerManager> {
public:
    using AnimeType = Constants::AnimeType;

    /// Called by AddCoins after the balance is stored, so the coin counter on screen follows. It outlives scene
    /// loads: set it to a call through the interface's Instance(), never to a captured object. Empty: no refresh.
    static inline std::function<void()> refreshCoins;

    /// Loads the stored data, then unlocks the DRAGONBALL card if it is still locked (first launch).
    void Start() override;

    /// Loads level (default 1), coins (0) and experience (0) from the store; the run's coin count starts at 0.
    void InitPlayerDatas();
    /// The stored player level, read from the store on every call (default 1; a stored level below 1 reads as 1).
    int GetPlayerLevel() const;
    /// The level loaded into memory.
    int GetPlayerLocalLevel() const { return m_iPlayerLevel; }
    /// One level up, stored at once.
    void AddPlayerLevel();
    /// Stores the level in memory under "PLAYER_LEVEL" and flushes.
    void SavePlayerLevel();
    /// The stored experience within the current level (default 0).
    int GetPlayerXP() const;
    /// Adds `xp`; reaching the level's goal gains one level and drops the surplus. Stored at once.
    void AddPlayerXP(int xp);
    /// Stores the experience in memory under "PLAYER_XP" and flushes.
    void SavePlayerXP();
    /// The stored coin balance (default 0).
    int GetCoins() const;
    /// Coins collected since the data was loaded (this run); never stored.
    int GetCoinsLevel() const { return m_iPlayerLevelCoins; }
    /// Whether the balance in memory is at least `coins`.
    bool HasEnoughCoins(int coins) const { return m_iPlayerCoins >= coins; }
    /// Adds `coins` to the balance and to this run's count, stores the balance, then refreshes the interface.
    void AddCoins(int coins);
    /// Takes `coins` from the balance and stores it; no check (the balance may go below 0), no refresh.
    void RemoveCoins(int coins);
    /// Stores the balance in memory under "PLAYER_COINS"; the flush follows at the end of the frame.
    void SaveCoins();
    /// Flushes the coin balance stored during this frame: a burst of coins collected together costs one disk
    /// flush, not one each. The balance itself is in the store as soon as it changes.
    void LateUpdate() override;
    void OnDestroy() override;

    /// The card-level key of a theme: its member name + "_CARD".
    std::string GetPFCardID(AnimeType anim) const;
    /// The card-counter key of a theme: its member name + "_CARD_COUNTER".
    std::string GetPFCardIDCounter(AnimeType anim) const;
    /// The stored card level; 0 (locked) when absent or stored below 0.
    int GetLevelCard(AnimeType anim) const;
    /// Whether the card's stored level is not 0.
    bool IsCardUnlock(AnimeType anim) const;
    /// The stored card counter (default 0); logs "Get counter card {0}".
    int GetLevelCounterCard(AnimeType anim) const;
    /// Stores the card level and flushes; logs "Set level card {0} to {1}".
    void SetLevelCard(AnimeType anim, int level);
    /// Stores the card counter and flushes; logs "Set counter card {0} to {1}".
    void SetLevelCounterCard(AnimeType anim, int counter);
    /// Raises the card one level and resets its counter to 0.
    void UpgradeLevel(AnimeType anim);
    /// Adds `counterADD` to the card's counter; a locked card is unlocked at level 1 instead (counter back to 0).
    void UpgradeLevelCounterCard(AnimeType anim, int counterADD);
    /// Whether the counter has reached the next level's number (counter ≥ level + 1).
    bool CanUpgradeLevel(AnimeType anim) const;

private:
    int m_iPlayerLevel = 0;
    int m_iPlayerCoins = 0;
    int m_iPlayerLevelCoins = 0;
    bool m_bCoinsFlushPending = false;
    int m_iPlayerXP = 0;
    [[maybe_unused]] int m_iPlayerXPToReach = 0;  // unused: the goal comes from ProgressPlayerManager
};
