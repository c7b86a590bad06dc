#pragma once
// PlayerConfigurator: dresses and arms a freshly created hero from the three themes chosen in the lab. The head's
// theme gives the special attack, the shirt's the normal attack (and, through PlayerWeapon, the weapon), the pants'
// the run animation; all three give the pieces shown. The attack components are added to the hero at run time, so
// the hero's template carries none. The game flow calls InitCharacterCloths, InitCharacterCombat,
// InitCharacterRunAnimation, then EnableWeapon of PlayerWeapon, once per game.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/combat/AttackRepeater.h"
#include "game/flow/Constants.h"

#include <memory>
#include <optional>
#include <string>

class ClothManager;
class CombatAttack;
class PlayerAnimatorController;
class PlayerCombat;
class PlayerManager;
class VFXManager;

class PlayerConfigurator : public engine::Component {
public:
    using AnimeType = Constants::AnimeType;

    /// The attack kinds an outfit can give.
    enum class AttackKind { RangeSingle, RangeMultiple, ZoneFix, ZonePlayer, ZonePlayerBim };

    /// The settings an outfit gives its attack; those left empty keep the kind's defaults.
    struct AttackSettings {
        std::optional<engine::Vector3> offset{};
        std::optional<int> nbrProjectiles{};
        std::optional<float> distance{};
        std::optional<float> distanceRepeat{};
        std::optional<int> nbrZones{};
        std::optional<float> delayBetweenZones{};
        std::optional<float> damageZoneScale{};
        std::optional<float> timeOut{};
        std::optional<float> frequencyDamage{};
        std::optional<bool> zoneRotate{};
        std::optional<bool> vfxByZone{};
        std::optional<engine::Vector3> vfxOffset{};
        std::optional<float> vfxScale{};
    };

    /// One row of the outfit tables: what a theme gives the attack of its slot.
    struct AttackSetup {
        AttackKind kind;
        AttackSettings settings;
        /// The effect template, a field of VFXManager.
        engine::Template VFXManager::*effect;
        AttackRepeater repeater;
        /// Trigger of the combat animation.
        std::string animation;
    };

    /// The normal attack a SHIRT theme gives; nullptr for EMPTY or a value outside the themes.
    static const AttackSetup* NormalAttackSetup(AnimeType shirt);
    /// The special attack a HEAD theme gives; nullptr for EMPTY or a value outside the themes.
    static const AttackSetup* SpecialAttackSetup(AnimeType head);
    /// The run bool a PANT theme gives ("NarutoRun" or "NeutralRun"); nullptr for EMPTY or outside the themes.
    static const std::string* RunAnimation(AnimeType pants);

    /// Finds the catalogue, the combat loop and the animation facade on its own object.
    void Awake() override;

    /// Shows the chosen piece of each slot, head, shirt, pants in that order.
    void InitCharacterCloths();
    /// The normal attack by the shirt's theme, then the special attack by the head's.
    void InitCharacterCombat();
    /// The run animation by the pants' theme; unchanged for EMPTY.
    void InitCharacterRunAnimation();

private:
    void InitCharacterNormalAttack();
    void initCharacterSpecialAttack();
    /// Adds the row's attack to the hero with `damage` and the row's settings and effect.
    CombatAttack& AddAttack(const AttackSetup& setup, float damage);
    /// Adds the attack of `setup` with the damage figure `damage`, and keeps it, its schedule and its animation in
    /// the given fields of the combat loop; nothing for no setup.
    void Arm(const AttackSetup* setup, float (PlayerManager::*damage)(),
             engine::Ref<CombatAttack> PlayerCombat::*attack, std::shared_ptr<AttackRepeater> PlayerCombat::*repeater,
             std::string PlayerCombat::*animation);

    engine::Ref<ClothManager> m_clothManager;
    engine::Ref<PlayerCombat> m_playerCombat;
    engine::Ref<PlayerAnimatorController> m_playerAnimatorController;
};
