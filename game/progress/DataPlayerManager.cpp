#include "game/progress/DataPlayerManager.h"

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "game/progress/ProgressPlayerManager.h"
#include "game/progress/SaturatingInt.h"

#include <algorithm>
#include <cstdint>

using engine::Prefs;

namespace {

// A level below 1 cannot be right (levels start at 1 and every formula scales by the level), so it reads as 1.
int ReadPlayerLevel() { return std::max(1, Prefs::GetInt(Constants::KEY_PLAYER_LEVEL, 1)); }

}  // namespace

void DataPlayerManager::Start() {
    InitPlayerDatas();
    // The first theme is unlocked on first launch so there is always a hero to play.
    if (GetLevelCard(AnimeType::DRAGONBALL) == 0) UpgradeLevel(AnimeType::DRAGONBALL);
}

void DataPlayerManager::InitPlayerDatas() {
    m_iPlayerLevel = ReadPlayerLevel();
    m_iPlayerCoins = Prefs::GetInt(Constants::KEY_PLAYER_COINS, 0);
    m_iPlayerXP = Prefs::GetInt(Constants::KEY_PLAYER_XP, 0);
    m_iPlayerLevelCoins = 0;
}

int DataPlayerManager::GetPlayerLevel() const { return ReadPlayerLevel(); }

void DataPlayerManager::AddPlayerLevel() {
    m_iPlayerLevel = progress::SaturatingAdd(m_iPlayerLevel, 1);
    SavePlayerLevel();
}

void DataPlayerManager::SavePlayerLevel() {
    Prefs::SetInt(Constants::KEY_PLAYER_LEVEL, m_iPlayerLevel);
    Prefs::Save();
}

int DataPlayerManager::GetPlayerXP() const { return Prefs::GetInt(Constants::KEY_PLAYER_XP, 0); }

void DataPlayerManager::AddPlayerXP(int xp) {
    m_iPlayerXP = progress::SaturatingAdd(m_iPlayerXP, xp);
    if (m_iPlayerXP >= ProgressPlayerManager::GetPlayerXPReach(m_iPlayerLevel)) {
        m_iPlayerXP = 0;  // the surplus is dropped: at most one level per call
        m_iPlayerLevel = progress::SaturatingAdd(m_iPlayerLevel, 1);
        SavePlayerLevel();
    }
    SavePlayerXP();
}

void DataPlayerManager::SavePlayerXP() {
    Prefs::SetInt(Constants::KEY_PLAYER_XP, m_iPlayerXP);
    Prefs::Save();
}

int DataPlayerManager::GetCoins() const { return Prefs::GetInt(Constants::KEY_PLAYER_COINS, 0); }

void DataPlayerManager::AddCoins(int coins) {
    m_iPlayerCoins = progress::SaturatingAdd(m_iPlayerCoins, coins);
    m_iPlayerLevelCoins = progress::SaturatingAdd(m_iPlayerLevelCoins, coins);
    SaveCoins();
    if (refreshCoins) refreshCoins();
}

void DataPlayerManager::RemoveCoins(int coins) {
    m_iPlayerCoins = progress::ClampToInt(int64_t{m_iPlayerCoins} - int64_t{coins});
    SaveCoins();
}

void DataPlayerManager::SaveCoins() {
    Prefs::SetInt(Constants::KEY_PLAYER_COINS, m_iPlayerCoins);
    m_bCoinsFlushPending = true;
}

void DataPlayerManager::LateUpdate() {
    if (!m_bCoinsFlushPending) return;
    m_bCoinsFlushPending = false;
    Prefs::Save();
}

void DataPlayerManager::OnDestroy() { LateUpdate(); }

std::string DataPlayerManager::GetPFCardID(AnimeType anim) const { return Constants::ToString(anim) + "_CARD"; }

std::string DataPlayerManager::GetPFCardIDCounter(AnimeType anim) const {
    return Constants::ToString(anim) + "_CARD_COUNTER";
}

int DataPlayerManager::GetLevelCard(AnimeType anim) const {
    // A card level below 0 cannot be right: it would count as unlocked and lower the hero's life and damage.
    return std::max(0, Prefs::GetInt(GetPFCardID(anim), 0));
}

bool DataPlayerManager::IsCardUnlock(AnimeType anim) const { return GetLevelCard(anim) != 0; }

int DataPlayerManager::GetLevelCounterCard(AnimeType anim) const {
    engine::Log::Info("Get counter card {0}", anim);
    return Prefs::GetInt(GetPFCardIDCounter(anim), 0);
}

void DataPlayerManager::SetLevelCard(AnimeType anim, int level) {
    engine::Log::Info("Set level card {0} to {1}", anim, level);
    Prefs::SetInt(GetPFCardID(anim), level);
    Prefs::Save();
}

void DataPlayerManager::SetLevelCounterCard(AnimeType anim, int counter) {
    engine::Log::Info("Set counter card {0} to {1}", anim, counter);
    Prefs::SetInt(GetPFCardIDCounter(anim), counter);
    Prefs::Save();
}

void DataPlayerManager::UpgradeLevel(AnimeType anim) {
    const int before = GetLevelCard(anim);
    const int after = progress::SaturatingAdd(before, 1);
    SetLevelCard(anim, after);
    SetLevelCounterCard(anim, 0);
    engine::Log::Info("Upgrade level card {0} from {1} to {2}, reset counter to 0", anim, before, after);
}

void DataPlayerManager::UpgradeLevelCounterCard(AnimeType anim, int counterADD) {
    const int counter = GetLevelCounterCard(anim);
    const int level = GetLevelCard(anim);
    const int counted = progress::SaturatingAdd(counter, counterADD);
    SetLevelCounterCard(anim, counted);
    engine::Log::Info("Upgrade Counter Level Card {0} From {1} To {2}", anim, counter, counted);
    // A reward for a locked card unlocks it instead of counting.
    if (level == 0) UpgradeLevel(anim);
}

bool DataPlayerManager::CanUpgradeLevel(AnimeType anim) const {
    // Read without GetLevelCounterCard: asking whether an upgrade is offered is not a counter read worth a line.
    const int counter = Prefs::GetInt(GetPFCardIDCounter(anim), 0);
    return int64_t{counter} >= int64_t{GetLevelCard(anim)} + 1;
}
