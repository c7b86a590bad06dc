/*
 * Keeps the hero's outfit themes, card levels and life, and derives life and damage from them.
 * Start loads the themes from the preferences, looks up their card levels, then fills the life.
 * The setters change a slot in memory, and ValidPlayerConfiguration writes all three back. Damage
 * is worked out afresh at each request, while life changes only through ResetLife and RemoveLife.
 */
#include "game/player/PlayerManager.h"

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "game/progress/DataPlayerManager.h"
#include "game/progress/ProgressPlayerManager.h"

#include <stdexcept>

namespace {

/// base + base × 5 % per card level, in single precision in this order.
float WithCardBonus(int base, float cardLevel) { return float(base) * 0.05f * cardLevel + float(base); }

}  // namespace

// The order matters: card levels are looked up by theme, and the life uses the body's card level.
void PlayerManager::Start() {
    InitAnimConfig();
    InitBonusAccessories();
    ResetLife();
}

PlayerManager::AnimeType PlayerManager::ReadStoredTheme(const std::string& key) {
    // A key never stored gives "EMPTY", which then takes the same conversion as a stored name.
    const std::string text = engine::Prefs::GetString(key, "EMPTY");
    try {
        return Constants::ConvertStringToAnim(text);
    } catch (const std::invalid_argument&) {
        // Only a damaged store holds such a text: the slot starts empty rather than the game stopping.
        engine::Log::Error("PlayerManager: stored slot theme {0} is \"{1}\", which names no theme; using EMPTY", key,
                           text);
        return AnimeType::EMPTY;
    }
}

void PlayerManager::InitAnimConfig() {
    m_animeHead = ReadStoredTheme(Constants::KEY_ACCESSORIE_HEAD);
    m_animeBody = ReadStoredTheme(Constants::KEY_ACCESSORIE_BODY);
    m_animePants = ReadStoredTheme(Constants::KEY_ACCESSORIE_PANTS);
}

void PlayerManager::InitBonusAccessories() {
    m_levelCardHead = CardLevel(m_animeHead);
    m_levelCardBody = CardLevel(m_animeBody);
    m_levelCardPants = CardLevel(m_animePants);
}

int PlayerManager::PlayerLevel() { return DataPlayerManager::Instance()->GetPlayerLevel(); }

float PlayerManager::CardLevel(AnimeType anime) { return float(DataPlayerManager::Instance()->GetLevelCard(anime)); }

void PlayerManager::ResetLife() {
    // At player level 10 with body card level 3: 1000 × 0.05 × 3 + 1000 = 1150.
    const float life = WithCardBonus(ProgressPlayerManager::GetLifePlayer(PlayerLevel()), m_levelCardBody);
    m_fStartLife = life;
    m_fLife = life;
    OnPlayerUpdateLife.Raise();
}

// Writes the names that ReadStoredTheme converts back at the next Start.
void PlayerManager::ValidPlayerConfiguration() {
    engine::Prefs::SetString(Constants::KEY_ACCESSORIE_HEAD, Constants::ToString(m_animeHead));
    engine::Prefs::SetString(Constants::KEY_ACCESSORIE_BODY, Constants::ToString(m_animeBody));
    engine::Prefs::SetString(Constants::KEY_ACCESSORIE_PANTS, Constants::ToString(m_animePants));
}

void PlayerManager::SetHeadAnim(AnimeType _anim) {
    m_levelCardHead = CardLevel(_anim);
    m_animeHead = _anim;
}

// The current life stays as it is; the new card level counts from the next ResetLife.
void PlayerManager::SetBodyAnim(AnimeType _anim) {
    m_levelCardBody = CardLevel(_anim);
    m_animeBody = _anim;
}

void PlayerManager::SetPantsAnim(AnimeType _anim) {
    m_levelCardPants = CardLevel(_anim);
    m_animePants = _anim;
}

// Gives only the bonus part of the life: level 4 with card level 2 gives 400 × 0.05 × 2 = 40.
int PlayerManager::GetBonusDefense() const {
    return int(float(ProgressPlayerManager::GetLifePlayer(PlayerLevel())) * 0.05f * m_levelCardBody);
}

int PlayerManager::GetBonusAttack() const {
    return int(float(ProgressPlayerManager::GetDamagePlayer(PlayerLevel())) * 0.05f * m_levelCardHead);
}

void PlayerManager::RemoveLife(float _damage) {
    engine::Log::Info("Hit Player with {0}, Life before hit {1}, Life after hit {2}", _damage, m_fLife,
                      m_fLife - _damage);
    m_fLife -= _damage;
    // Raised before the game-over call, so listeners see the final life first, which may be
    // negative: 30 minus a hit of 50 gives -20.
    OnPlayerUpdateLife.Raise();
    if (m_fLife <= 0.0f && gameOver) gameOver();  // the game flow's OnGameOver: the failure screen
}

float PlayerManager::GetAttackDamage() {
    attack = WithCardBonus(ProgressPlayerManager::GetDamagePlayer(PlayerLevel()), m_levelCardHead);
    return attack;
}

// The head's card level raises this figure as well as the normal attack: level 10 with card level
// 3 gives 1200 + 180 = 1380.
float PlayerManager::GetSpecialAttackDamage() {
    specialAttack = WithCardBonus(ProgressPlayerManager::GetSpecialDamagePlayer(PlayerLevel()), m_levelCardHead);
    return specialAttack;
}
