/*
 * Dresses and arms the hero by the theme worn on each part of the body: the shirt decides the
 * normal attack, the head the special attack and the trousers the run animation. ThemeIndex turns
 * a theme into a row of the two attack tables. Arm passes that row to AddAttack, which adds and
 * fills the matching component, then stores the attack, its repeater and its animation name in
 * PlayerCombat. Awake must run before the Init methods, which use the component references it
 * fetches.
 */
#include "game/player/PlayerConfigurator.h"

#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "game/camera/VFXManager.h"
#include "game/combat/HeroAttackKinds.h"
#include "game/combat/PlayerCombat.h"
#include "game/lab/ClothManager.h"
#include "game/player/PlayerAnimatorController.h"
#include "game/player/PlayerManager.h"

#include <array>
#include <memory>

namespace {

using AnimeType = Constants::AnimeType;
using ClothType = Constants::ClothType;
using Kind = PlayerConfigurator::AttackKind;
using Setup = PlayerConfigurator::AttackSetup;
using V3 = engine::Vector3;

// Both tables have this many rows, found by position alone. A further theme needs the count raised
// and a row at the matching place in each table.
constexpr int kThemeCount = 10;  // DRAGONBALL (1) to MY_HERO_ACADEMIA (10)

/// Index of a theme in the tables; -1 for EMPTY or a value outside the themes.
int ThemeIndex(AnimeType theme) {
    // Themes count from 1 and rows from 0: DRAGONBALL (1) gives row 0, MY_HERO_ACADEMIA (10) gives
    // row 9, and 0 or 11 gives -1.
    const int value = int(theme);
    return value >= 1 && value <= kThemeCount ? value - 1 : -1;
}

// Built on first use: the animation names are strings defined in another file.
const std::array<Setup, kThemeCount>& NormalAttacks() {
    // clang-format off
    static const std::array<Setup, kThemeCount> table = {{
        // DRAGONBALL
        {Kind::RangeSingle, {.offset = V3(0, 2, 0), .vfxScale = 1.0f}, &VFXManager::DragonBall_NormalAttack,
         {0.0f, 0.0f, 1}, Constants::ANIM_1HMAGIC01},
        // NARUTO
        {Kind::RangeSingle, {.offset = V3(0, 2, 0), .vfxScale = 0.5f}, &VFXManager::Naruto_NormalAttack,
         {0.0f, 0.0f, 1}, Constants::ANIM_1HMAGIC01},
        // ONE_PIECE
        {Kind::ZonePlayer, {.damageZoneScale = 3.0f, .frequencyDamage = 1.0f, .vfxOffset = V3(0, 5.5f, 0)},
         &VFXManager::OnePiece_NormalAttack, {0.0f, 0.0f, 1}, Constants::ANIM_ONEPIECE},
        // BLEACH
        {Kind::ZoneFix, {.distance = 5.0f, .damageZoneScale = 4.0f, .vfxScale = 2.0f},
         &VFXManager::Bleach_NormalAttack, {0.0f, 0.0f, 1}, Constants::ANIM_SWORDSLASH},
        // ATTACK_ON_THE_TITAN
        {Kind::ZonePlayer, {.damageZoneScale = 4.0f, .vfxOffset = V3(0, 2, 0)}, &VFXManager::AttackTitan_NormalAttack,
         {0.0f, 0.0f, 1}, Constants::ANIM_SWORDSLASH},
        // DEMON_SLAYER
        {Kind::RangeSingle, {.offset = V3(0, 2, 0), .vfxOffset = V3(0, 0, 0)}, &VFXManager::DemonSlayer_NormalAttack,
         {0.0f, 0.0f, 1}, Constants::ANIM_SLASHBIG},
        // ONE_PUNCH_MAN
        {Kind::ZonePlayer, {.damageZoneScale = 4.0f, .frequencyDamage = 1.0f, .vfxOffset = V3(0, 1.38f, 0)},
         &VFXManager::OnPunchMan_NormalAttack, {0.0f, 0.0f, 1}, Constants::ANIM_ONEPUNCH},
        // FAIRY_TAIL
        {Kind::ZonePlayer,
         {.damageZoneScale = 7.0f, .timeOut = 2.0f, .frequencyDamage = 1.0f, .zoneRotate = true,
          .vfxOffset = V3(0, 2, 0), .vfxScale = 0.5f},
         &VFXManager::FairyTail_NormalAttack, {0.0f, 0.1f, 1}, Constants::ANIM_FIRESCRATCH},
        // KAKASHI
        {Kind::ZoneFix, {.distance = 5.0f, .damageZoneScale = 4.0f, .frequencyDamage = 1.0f},
         &VFXManager::Kakashi_NormalAttack, {0.0f, 0.0f, 1}, Constants::ANIM_FIRESCRATCH},
        // MY_HERO_ACADEMIA
        {Kind::ZoneFix, {.distance = 3.0f, .damageZoneScale = 3.0f}, &VFXManager::MyHeroAcademia_NormalAttack,
         {0.0f, 0.0f, 1}, Constants::ANIM_ONEPUNCH},
    }};
    // clang-format on
    return table;
}

// Rows keep the same theme order as in NormalAttacks, and the table is likewise built on the first
// call. A setting that a row leaves out stays empty and the component keeps its own default,
// whereas a written `.distance = 0.0f` is a real value and replaces that default.
const std::array<Setup, kThemeCount>& SpecialAttacks() {
    // clang-format off
    static const std::array<Setup, kThemeCount> table = {{
        // DRAGONBALL: a beam of five zones that follows the hero
        {Kind::ZonePlayerBim,
         {.distance = 0.0f, .distanceRepeat = 2.0f, .nbrZones = 5, .damageZoneScale = 6.0f, .timeOut = 2.0f,
          .frequencyDamage = 1.0f, .vfxByZone = false, .vfxOffset = V3(0.078f, 7, 0), .vfxScale = 6.0f},
         &VFXManager::DragonBall_SpecialAttack, {0.0f, 0.1f, 1}, Constants::ANIM_KAMEHAMEHA},
        // NARUTO: a fan of five projectiles
        {Kind::RangeMultiple, {.offset = V3(0, 2, 0), .nbrProjectiles = 5, .vfxScale = 0.5f},
         &VFXManager::Naruto_SpecialAttack, {0.0f, 0.1f, 1}, Constants::ANIM_1HMAGIC01},
        // ONE_PIECE
        {Kind::ZonePlayerBim,
         {.distance = 0.0f, .distanceRepeat = 1.5f, .nbrZones = 3, .damageZoneScale = 5.0f, .timeOut = 2.0f,
          .frequencyDamage = 1.0f, .vfxByZone = false, .vfxOffset = V3(0, 5.5f, 0), .vfxScale = 3.0f},
         &VFXManager::OnePiece_SpecialAttack, {0.0f, 0.1f, 1}, Constants::ANIM_ONEPIECE},
        // BLEACH: twelve zones laid at once
        {Kind::ZoneFix,
         {.distance = 0.0f, .distanceRepeat = 2.0f, .nbrZones = 12, .damageZoneScale = 4.0f, .timeOut = 2.0f,
          .vfxByZone = false},
         &VFXManager::Bleach_SpecialAttack, {0.0f, 0.0f, 1}, Constants::ANIM_SWORDSLASH},
        // ATTACK_ON_THE_TITAN
        {Kind::RangeMultiple, {.offset = V3(0, 2, 0), .nbrProjectiles = 3}, &VFXManager::AttackTitan_SpecialAttack,
         {0.0f, 0.1f, 1}, Constants::ANIM_SWORDSLASH},
        // DEMON_SLAYER
        {Kind::ZonePlayerBim,
         {.distance = 0.0f, .distanceRepeat = 2.0f, .nbrZones = 5, .damageZoneScale = 4.0f, .timeOut = 2.0f,
          .vfxByZone = false},
         &VFXManager::DemonSlayer_SpecialAttack, {0.0f, 0.1f, 1}, Constants::ANIM_SLASHBIG},
        // ONE_PUNCH_MAN: four single projectiles 0.1 s apart
        {Kind::RangeSingle, {.offset = V3(0, 2, 0)}, &VFXManager::OnPunchMan_SpecialAttack, {0.0f, 0.1f, 4},
         Constants::ANIM_ONEPUNCH},
        // FAIRY_TAIL
        {Kind::ZoneFix,
         {.distance = 0.0f, .distanceRepeat = 5.0f, .nbrZones = 4, .delayBetweenZones = 0.1f, .damageZoneScale = 4.0f,
          .timeOut = 2.0f, .vfxOffset = V3(0, 0, 0), .vfxScale = 0.5f},
         &VFXManager::FairyTail_SpecialAttack, {0.0f, 0.05f, 1}, Constants::ANIM_FIRESCRATCH},
        // KAKASHI
        {Kind::RangeMultiple, {.offset = V3(0, 2, 0), .nbrProjectiles = 4}, &VFXManager::Kakashi_SpecialAttack,
         {0.0f, 0.1f, 1}, Constants::ANIM_1HMAGIC01},
        // MY_HERO_ACADEMIA
        {Kind::ZoneFix,
         {.distance = 0.0f, .distanceRepeat = 5.0f, .nbrZones = 3, .delayBetweenZones = 0.1f, .damageZoneScale = 4.0f,
          .timeOut = 2.0f, .vfxByZone = true, .vfxOffset = V3(0, 0, 0)},
         &VFXManager::MyHeroAcademia_SpecialAttack, {0.0f, 0.1f, 1}, Constants::ANIM_GROUNDPUNCH},
    }};
    // clang-format on
    return table;
}

// T is deduced from both arguments, so the setting and the field must have exactly the same type;
// changing a field from float to int in an attack kind stops this from compiling until the setting
// follows.
template <class T>
void Set(T& field, const std::optional<T>& value) {
    // This tests whether a value is present, not whether it is non-zero, so 0 and false are
    // written as well.
    if (value) field = *value;
}

/// Adds an attack of kind `T` and gives it the settings of the row that kind has.
template <class T>
T& AddKind(engine::GameObject& hero, const PlayerConfigurator::AttackSettings& s) {
    // The component joins the hero before its settings are written, so whatever AddComponent runs
    // before returning still works with the defaults.
    T& attack = hero.AddComponent<T>();
    // The requires test is answered at compile time for each T, and the branch not taken is
    // dropped, so a kind without the field still compiles. The assertion then reports a row that
    // sets something its kind cannot hold, which would otherwise be lost in silence.
    if constexpr (requires { attack.offset; }) Set(attack.offset, s.offset);
    else HERO_ASSERT(!s.offset, "an outfit row gives `offset` to a kind without one");
    if constexpr (requires { attack.nbrProjectiles; }) Set(attack.nbrProjectiles, s.nbrProjectiles);
    else HERO_ASSERT(!s.nbrProjectiles, "an outfit row gives `nbrProjectiles` to a kind without one");
    // Having `distance` stands for having the whole line of zones: a kind with it must also offer
    // distanceRepeat, nbrZones and vfxByZone, or this branch does not compile.
    if constexpr (requires { attack.distance; }) {
        Set(attack.distance, s.distance);
        Set(attack.distanceRepeat, s.distanceRepeat);
        Set(attack.nbrZones, s.nbrZones);
        Set(attack.vfxByZone, s.vfxByZone);
    } else {
        HERO_ASSERT(!s.distance && !s.distanceRepeat && !s.nbrZones && !s.vfxByZone,
                    "an outfit row gives zone-line settings to a kind without a line of zones");
    }
    // Tested apart from the line fields, so a kind can lay a line of zones without offering a
    // delay. In the tables only ZoneFix rows set it.
    if constexpr (requires { attack.delayBetweenZones; }) Set(attack.delayBetweenZones, s.delayBetweenZones);
    else HERO_ASSERT(!s.delayBetweenZones, "an outfit row gives `delayBetweenZones` to a kind without one");
    if constexpr (requires { attack.zoneRotate; }) Set(attack.zoneRotate, s.zoneRotate);
    else HERO_ASSERT(!s.zoneRotate, "an outfit row gives `zoneRotate` to a kind without one");
    // These last five settings have no test, so each kind passed to AddKind must have the fields.
    Set(attack.damageZoneScale, s.damageZoneScale);
    Set(attack.timeOut, s.timeOut);
    Set(attack.frequencyDamage, s.frequencyDamage);
    Set(attack.vfxOffset, s.vfxOffset);
    Set(attack.vfxScale, s.vfxScale);
    return attack;
}

}  // namespace

// The result points into a static table: the caller doesn't own it, and it stays valid between
// calls. Null means that the theme has no row, and Arm takes it as nothing to do.
const PlayerConfigurator::AttackSetup* PlayerConfigurator::NormalAttackSetup(AnimeType shirt) {
    const int i = ThemeIndex(shirt);
    return i < 0 ? nullptr : &NormalAttacks()[size_t(i)];
}

const PlayerConfigurator::AttackSetup* PlayerConfigurator::SpecialAttackSetup(AnimeType head) {
    const int i = ThemeIndex(head);
    return i < 0 ? nullptr : &SpecialAttacks()[size_t(i)];
}

// ThemeIndex serves here only as a range check. NARUTO and KAKASHI share one run and the other
// eight themes the neutral one; null tells the caller to leave the present setting alone.
const std::string* PlayerConfigurator::RunAnimation(AnimeType pants) {
    if (ThemeIndex(pants) < 0) return nullptr;
    const bool naruto = pants == AnimeType::NARUTO || pants == AnimeType::KAKASHI;
    return naruto ? &Constants::ANIM_NARUTORUN : &Constants::ANIM_NEUTRALRUN;
}

void PlayerConfigurator::Awake() {
    m_clothManager = gameObject().GetComponent<ClothManager>();
    m_playerCombat = gameObject().GetComponent<PlayerCombat>();
    m_playerAnimatorController = gameObject().GetComponent<PlayerAnimatorController>();
}

// Each part is dressed from its own theme, so outfits can be mixed. PlayerManager must already
// have an instance, as it is used without a test.
void PlayerConfigurator::InitCharacterCloths() {
    const engine::Ref<PlayerManager> player = PlayerManager::Instance();
    m_clothManager->EnableClothByClothAndAnimeType(ClothType::HEAD, player->GetHeadAnim(), ClothType::HEAD);
    m_clothManager->EnableClothByClothAndAnimeType(ClothType::SHIRT, player->GetBodyAnim(), ClothType::SHIRT);
    m_clothManager->EnableClothByClothAndAnimeType(ClothType::PANT, player->GetPantsAnim(), ClothType::PANT);
}

// The two attacks are armed independently, each by its own garment: a NARUTO shirt with a BLEACH
// head gives single projectiles as the normal attack and twelve zones as the special one.
void PlayerConfigurator::InitCharacterCombat() {
    InitCharacterNormalAttack();
    initCharacterSpecialAttack();
}

// Turns the kind stored in a row into a concrete component type, since AddKind needs that type at
// compile time. Each call adds an attack to the hero, and nothing here removes one added earlier.
CombatAttack& PlayerConfigurator::AddAttack(const AttackSetup& setup, float damage) {
    engine::GameObject& hero = gameObject();
    HeroAttackKind* attack = nullptr;
    // Every AttackKind needs a case: the pointer stays null for a kind without one and is
    // dereferenced right after the switch.
    switch (setup.kind) {
        case AttackKind::RangeSingle: attack = &AddKind<RangeSingle>(hero, setup.settings); break;
        case AttackKind::RangeMultiple: attack = &AddKind<RangeMultiple>(hero, setup.settings); break;
        case AttackKind::ZoneFix: attack = &AddKind<ZoneFix>(hero, setup.settings); break;
        case AttackKind::ZonePlayer: attack = &AddKind<ZonePlayer>(hero, setup.settings); break;
        case AttackKind::ZonePlayerBim: attack = &AddKind<ZonePlayerBim>(hero, setup.settings); break;
    }
    attack->damage = damage;
    // The row holds a pointer to a member, which names a field of VFXManager without needing an
    // instance, so the tables can be built before one exists. The effect is looked up only now;
    // without a manager, vfxTemplate keeps its default.
    if (const engine::Ref<VFXManager> vfx = VFXManager::Instance()) attack->vfxTemplate = (*vfx).*setup.effect;
    return *attack;
}

// The member pointers tell Arm which damage getter to call and which three PlayerCombat fields to
// fill. The special attack below goes the same way with its own set, so the two sets must not be
// mixed.
void PlayerConfigurator::InitCharacterNormalAttack() {
    Arm(NormalAttackSetup(PlayerManager::Instance()->GetBodyAnim()), &PlayerManager::GetAttackDamage,
        &PlayerCombat::normalAttack, &PlayerCombat::normalAttackRepeater, &PlayerCombat::normalAttackAnimation);
}

void PlayerConfigurator::initCharacterSpecialAttack() {
    Arm(SpecialAttackSetup(PlayerManager::Instance()->GetHeadAnim()), &PlayerManager::GetSpecialAttackDamage,
        &PlayerCombat::specialAttack, &PlayerCombat::specialAttackRepeater, &PlayerCombat::specialAttackAnimation);
}

void PlayerConfigurator::Arm(const AttackSetup* setup, float (PlayerManager::*damage)(),
                             engine::Ref<CombatAttack> PlayerCombat::*attack,
                             std::shared_ptr<AttackRepeater> PlayerCombat::*repeater,
                             std::string PlayerCombat::*animation) {
    if (!setup) return;  // EMPTY: nothing at all, not even the damage figure
    PlayerCombat& combat = *m_playerCombat;
    // The damage is read once, at arming, and stored in the attack; a later change in
    // PlayerManager reaches it only if the hero is armed again. The inner parentheses are required
    // because a call binds tighter than `.*`.
    combat.*attack = AddAttack(*setup, ((*PlayerManager::Instance()).*damage)());
    // Each arming makes a new repeater from the row. The one held before is released, and lives on
    // only while something else still shares it.
    combat.*repeater = std::make_shared<AttackRepeater>(setup->repeater);
    combat.*animation = setup->animation;
}

// Without a row for the trousers, animationRun keeps its value. The name is read when
// SetCharacterRun acts, so a hero already running changes style only on the next switch from idle
// or on a forced run.
void PlayerConfigurator::InitCharacterRunAnimation() {
    if (const std::string* run = RunAnimation(PlayerManager::Instance()->GetPantsAnim()))
        m_playerAnimatorController->animationRun = *run;
}
