#pragma once
// PlayerManager: what the game knows of the hero between the lab and the run: the theme of each outfit slot and
// its card level, the life, and the damage figures that follow from the player level and the card levels. It lives
// in the scene from start-up (not on the hero), and every hit on the hero comes through RemoveLife.

#include "engine/core/Event.h"
#include "game/flow/Constants.h"
#include "utility/core/SceneSingleton.h"

#include <functional>
#include <string>

class PlayerManager : public PlovanLibrary::Core::SceneSingleton<PlayerManager> {
public:
    using AnimeType = Constants::AnimeType;

    /// Raised after every change of life (reset or hit).
    engine::Event<> OnPlayerUpdateLife;
    /// Last normal-attack damage computed by GetAttackDamage.
    float attack = 0.0f;
    /// Last special-attack damage computed by GetSpecialAttackDamage.
    float specialAttack = 0.0f;
    /// Scene settings nothing reads.
    float heal = 0.0f;
    float speed = 0.0f;
    /// Called by RemoveLife when a hit leaves the life at or below 0. The game flow sets it to a call of
    /// GameManager::Instance()->OnGameOver(); it outlives scene loads, so it never captures an object. Empty: no call.
    static inline std::function<void()> gameOver;

    /// Reads the stored slot themes and their card levels, then resets the life.
    void Start() override;

    /// Life = player level × 100, plus 5 % of it per card level of the body theme; raises OnPlayerUpdateLife.
    void ResetLife();
    float GetBonusHead() const { return m_levelCardHead; }
    float GetBonusBody() const { return m_levelCardBody; }
    float GetBonusPants() const { return m_levelCardPants; }
    /// Stores the three slot themes by member name.
    void ValidPlayerConfiguration();
    /// Takes the card level of `_anim` for the slot, then the theme; stores nothing.
    void SetHeadAnim(AnimeType _anim);
    void SetBodyAnim(AnimeType _anim);
    void SetPantsAnim(AnimeType _anim);
    AnimeType GetHeadAnim() const { return m_animeHead; }
    AnimeType GetBodyAnim() const { return m_animeBody; }
    AnimeType GetPantsAnim() const { return m_animePants; }
    /// Player level × 100 × 5 % per body card level, truncated.
    int GetBonusDefense() const;
    /// Player level × 100 × 5 % per head card level, truncated.
    int GetBonusAttack() const;
    float GetLife() const { return m_fLife; }
    /// Life over the life at the last reset.
    float GetPercentLife() const { return m_fLife / m_fStartLife; }
    /// Applies a hit (logged); at or below 0 life the run is over, again at every further hit. Life is not clamped.
    void RemoveLife(float _damage);
    /// Player level × 100, plus 5 % of it per head card level; kept in `attack`.
    float GetAttackDamage();
    /// Player level × 120, plus 5 % of it per head card level; kept in `specialAttack`.
    float GetSpecialAttackDamage();

private:
    void InitAnimConfig();
    void InitBonusAccessories();
    /// The theme stored under `key`; EMPTY, with an error line, when the text names no theme.
    static AnimeType ReadStoredTheme(const std::string& key);
    static int PlayerLevel();
    static float CardLevel(AnimeType anime);

    AnimeType m_animeHead = AnimeType::EMPTY;
    AnimeType m_animeBody = AnimeType::EMPTY;
    AnimeType m_animePants = AnimeType::EMPTY;
    float m_levelCardHead = 0.0f;
    float m_levelCardBody = 0.0f;
    float m_levelCardPants = 0.0f;  // kept, but no figure uses it
    float m_fStartLife = 0.0f;
    float m_fLife = 0.0f;
};
