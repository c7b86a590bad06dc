// The set-up of a fresh hero by outfit: each theme's normal attack (shirt), special attack (head), run animation
// (pants) and weapon (shirt), with their damage from the player's figures; EMPTY leaves a slot's part unset.
#include "game/player/PlayerConfigurator.h"

#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Prefs.h"
#include "game/camera/VFXManager.h"
#include "game/combat/HeroAttackKinds.h"
#include "game/combat/PlayerCombat.h"
#include "game/lab/ClothManager.h"
#include "game/player/PlayerAnimatorController.h"
#include "game/player/PlayerManager.h"
#include "game/player/PlayerWeapon.h"
#include "game/progress/DataPlayerManager.h"
#include "tests/game/player/HeroScene.h"
#include "tests/support/Harness.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using AnimeType = Constants::AnimeType;
using engine::GameObject;
using engine::Vector3;

// Dresses a hero by theme and compares the result as text. The Text overloads print single values,
// Diff appends a setting that departs from its default, and the Describe functions turn an attack
// or a repeater into one line that a table row can hold. The HeroSetUp fixture builds the
// managers, then SetUpHero sets the slots, builds the hero and runs the configurator, and the
// tests read the components it left. Effects are told apart by template name and weapons by object
// name.
std::string Text(float v) { return fmt::format("{}", v); }
std::string Text(int v) { return fmt::format("{}", v); }
std::string Text(bool v) { return v ? "on" : "off"; }
std::string Text(const Vector3& v) { return fmt::format("({}, {}, {})", v.x, v.y, v.z); }

// Appends one setting to `out` if it differs from the default, compared exactly. The Text
// overloads stand above because a template finds overloads for float, int and bool only among
// those declared before it.
template <class T>
void Diff(std::string& out, const char* name, const T& value, const T& byDefault) {
    if (value == byDefault) return;
    // Kind names hold no space, so the absence of one means this is the first difference:
    // "RangeSingle" becomes "RangeSingle offset (0, 2, 0)", and the next one adds "; vfxScale
    // 0.5".
    out += (out.find(' ') == std::string::npos ? " " : "; ") + std::string(name) + " " + Text(value);
}

/// The kind's name and every setting that differs from the kind's default, in one fixed order.
template <class T>
std::string DescribeAs(const char* kind, const CombatAttack& attack) {
    // The reference form throws std::bad_cast on a wrong kind; Describe has already tested the
    // type before it calls this.
    const T& a = dynamic_cast<const T&>(attack);
    // A default-built attack supplies the defaults, so a changed default in the game code alters
    // which settings are listed.
    const T d;
    std::string out = kind;
    // The requires test drops the line for kinds without that member, so one body serves all five
    // kinds. The order of these calls is the order of the words in the expected strings; moving
    // one breaks the table.
    if constexpr (requires { a.offset; }) Diff(out, "offset", a.offset, d.offset);
    if constexpr (requires { a.nbrProjectiles; }) Diff(out, "nbrProjectiles", a.nbrProjectiles, d.nbrProjectiles);
    // Testing `distance` stands for all three: a kind that has it must also have `distanceRepeat`
    // and `nbrZones`, or this will not compile.
    if constexpr (requires { a.distance; }) {
        Diff(out, "distance", a.distance, d.distance);
        Diff(out, "distanceRepeat", a.distanceRepeat, d.distanceRepeat);
        Diff(out, "nbrZones", a.nbrZones, d.nbrZones);
    }
    if constexpr (requires { a.delayBetweenZones; })
        Diff(out, "delayBetweenZones", a.delayBetweenZones, d.delayBetweenZones);
    // The settings without a requires test must exist in every kind passed here.
    Diff(out, "damageZoneScale", a.damageZoneScale, d.damageZoneScale);
    Diff(out, "timeOut", a.timeOut, d.timeOut);
    Diff(out, "frequencyDamage", a.frequencyDamage, d.frequencyDamage);
    Diff(out, "isMobAttack", a.isMobAttack, d.isMobAttack);
    if constexpr (requires { a.zoneRotate; }) Diff(out, "zoneRotate", a.zoneRotate, d.zoneRotate);
    if constexpr (requires { a.vfxByZone; }) Diff(out, "vfxByZone", a.vfxByZone, d.vfxByZone);
    Diff(out, "vfxOffset", a.vfxOffset, d.vfxOffset);
    Diff(out, "vfxScale", a.vfxScale, d.vfxScale);
    return out;
}

// Picks the description by the attack's run-time type; null gives "none". A dynamic_cast also
// succeeds for classes derived from its target, so a derived kind must be tested before its base.
// A new kind needs its own line, else it reads "unknown kind" and the comparison fails with that
// text.
std::string Describe(const CombatAttack* attack) {
    if (!attack) return "none";
    if (dynamic_cast<const RangeSingle*>(attack)) return DescribeAs<RangeSingle>("RangeSingle", *attack);
    if (dynamic_cast<const RangeMultiple*>(attack)) return DescribeAs<RangeMultiple>("RangeMultiple", *attack);
    if (dynamic_cast<const ZoneFix*>(attack)) return DescribeAs<ZoneFix>("ZoneFix", *attack);
    if (dynamic_cast<const ZonePlayerBim*>(attack)) return DescribeAs<ZonePlayerBim>("ZonePlayerBim", *attack);
    if (dynamic_cast<const ZonePlayer*>(attack)) return DescribeAs<ZonePlayer>("ZonePlayer", *attack);
    return "unknown kind";
}

// Prints delay, delay between attacks and repeat count in full, defaults included: "(0, 0.1, 4)"
// is four repeats with 0.1 between them. Null gives "none".
std::string Describe(const std::shared_ptr<AttackRepeater>& r) {
    return r ? fmt::format("({}, {}, {})", r->delay, r->delayBetweenAttack, r->repeat) : "none";
}

// Pairs each effect field of VFXManager with its own name. SetUp fills the field with an empty
// template of that name, so the name found on an attack tells which field it was taken from. An
// effect missing here would carry no such name.
const std::pair<engine::Template VFXManager::*, const char*> kEffects[] = {
    {&VFXManager::AttackTitan_NormalAttack, "AttackTitan_NormalAttack"},
    {&VFXManager::AttackTitan_SpecialAttack, "AttackTitan_SpecialAttack"},
    {&VFXManager::Bleach_NormalAttack, "Bleach_NormalAttack"},
    {&VFXManager::Bleach_SpecialAttack, "Bleach_SpecialAttack"},
    {&VFXManager::DemonSlayer_NormalAttack, "DemonSlayer_NormalAttack"},
    {&VFXManager::DemonSlayer_SpecialAttack, "DemonSlayer_SpecialAttack"},
    {&VFXManager::DragonBall_NormalAttack, "DragonBall_NormalAttack"},
    {&VFXManager::DragonBall_SpecialAttack, "DragonBall_SpecialAttack"},
    {&VFXManager::FairyTail_NormalAttack, "FairyTail_NormalAttack"},
    {&VFXManager::FairyTail_SpecialAttack, "FairyTail_SpecialAttack"},
    {&VFXManager::MyHeroAcademia_NormalAttack, "MyHeroAcademia_NormalAttack"},
    {&VFXManager::MyHeroAcademia_SpecialAttack, "MyHeroAcademia_SpecialAttack"},
    {&VFXManager::Naruto_NormalAttack, "Naruto_NormalAttack"},
    {&VFXManager::Naruto_SpecialAttack, "Naruto_SpecialAttack"},
    {&VFXManager::Kakashi_NormalAttack, "Kakashi_NormalAttack"},
    {&VFXManager::Kakashi_SpecialAttack, "Kakashi_SpecialAttack"},
    {&VFXManager::OnPunchMan_NormalAttack, "OnPunchMan_NormalAttack"},
    {&VFXManager::OnPunchMan_SpecialAttack, "OnPunchMan_SpecialAttack"},
    {&VFXManager::OnePiece_NormalAttack, "OnePiece_NormalAttack"},
    {&VFXManager::OnePiece_SpecialAttack, "OnePiece_SpecialAttack"},
};

// Holds the managers that the configurator depends on. The damage figures rest on a first-level
// player without cards, so a test that wants a bonus stores the card level before it calls
// SetUpHero.
class HeroSetUp : public testing::Test {
protected:
    void SetUp() override {
        // The store has to be in place before the managers start, because they read and write
        // their data through Prefs.
        engine::Prefs::Use(store.get());
        harness.scene().CreateObject("DataPlayerManager").AddComponent<DataPlayerManager>();
        player = &harness.scene().CreateObject("PlayerManager").AddComponent<PlayerManager>();
        auto& vfx = harness.scene().CreateObject("VFXManager").AddComponent<VFXManager>();
        for (const auto& [field, name] : kEffects) vfx.*field = engine::Template(name, [](GameObject&) {});
        harness.Step(1);
        // Must follow the step, since the unlocking happens during it. A card left at level 1
        // would add 5 % to a DRAGONBALL head's damage, giving 105 where the table expects 100.
        engine::Prefs::SetInt("DRAGONBALL_CARD", 0);  // the first launch unlocked it; no card bonus here
    }

    /// A fresh hero dressed and armed for the three themes, as a game start does it.
    GameObject& SetUpHero(AnimeType head, AnimeType shirt, AnimeType pants) {
        // The slots are set first because the Init calls below choose the parts by them, and a
        // setter also takes up the card level that the damage is built on.
        player->SetHeadAnim(head);
        player->SetBodyAnim(shirt);
        player->SetPantsAnim(pants);
        GameObject& hero = herotest::MakeHero([](GameObject& root) {
            // A marker that no theme uses: if it is still there after set-up, the configurator did
            // not touch the run animation.
            root.AddComponent<PlayerAnimatorController>().animationRun = "Unchanged";
            root.AddComponent<PlayerCombat>();
            root.AddComponent<ClothManager>().CharacterTransform = root.transform();
            auto& weapons = root.AddComponent<PlayerWeapon>();
            // Themes 1 to 10 each get a pair of hidden weapon objects, so theme n sits at index n
            // - 1 of the list. The entry takes the right object before the left one.
            for (int theme = 1; theme <= 10; ++theme) {
                const std::string name = Constants::ToString(AnimeType(theme));
                GameObject& left = GameObject::Create(name + " left", &root.transform());
                GameObject& right = GameObject::Create(name + " right", &root.transform());
                left.SetActive(false);
                right.SetActive(false);
                weapons.ListWeapons.push_back({AnimeType(theme), right, left});
            }
            // Added last, so the components it configures are already on the hero.
            root.AddComponent<PlayerConfigurator>();
        });
        auto& configurator = *hero.GetComponent<PlayerConfigurator>();
        configurator.InitCharacterCloths();
        configurator.InitCharacterCombat();
        configurator.InitCharacterRunAnimation();
        // The weapon follows the shirt, like the normal attack. It is a separate call on
        // PlayerWeapon, as the three Init calls do not cover it in this sequence.
        hero.GetComponent<PlayerWeapon>()->EnableWeapon(player->GetBodyAnim());
        return hero;
    }

    /// The names of the weapon objects shown on `hero`.
    static std::vector<std::string> ShownWeapons(const GameObject& hero) {
        // Reads the left object before the right one in each entry, whatever order they were
        // enabled in, so expected lists name the left first. Empty handles are skipped.
        std::vector<std::string> shown;
        for (const Weapon& w : hero.GetComponent<PlayerWeapon>()->ListWeapons)
            for (const auto& object : {w.leftWeaponObject, w.rightWeaponObject})
                if (object && object->activeSelf()) shown.push_back(object->name);
        return shown;
    }

    // Declared before the harness and so destroyed after it; Prefs holds a plain pointer to this
    // store while the scene's objects are torn down.
    std::unique_ptr<engine::KeyValueStore> store = engine::KeyValueStore::OpenInMemory();
    test::Harness harness;
    PlayerManager* player = nullptr;
};

// One theme worn on all three slots and what it must produce. The attack and repeater texts are in
// the format of the Describe functions. The effect prefix is a column of its own because it cannot
// be derived from the theme's name: ATTACK_ON_THE_TITAN uses "AttackTitan".
struct ThemeRow {
    AnimeType theme;
    const char* effectPrefix;
    const char* normal;
    const char* normalRepeater;
    const char* normalAnimation;
    const char* special;
    const char* specialRepeater;
    const char* specialAnimation;
    const char* run;
};

TEST_F(HeroSetUp, EachThemeGivesItsAttacksEffectsSchedulesAnimationsRunAndWeapon) {
    // A setting not named in a row is expected to be at its kind's default. No row names
    // `isMobAttack`, so an attack that changed it would fail here.
    const ThemeRow rows[] = {
        {AnimeType::DRAGONBALL, "DragonBall", "RangeSingle offset (0, 2, 0)", "(0, 0, 1)", "1HMagic01",
         "ZonePlayerBim distanceRepeat 2; nbrZones 5; damageZoneScale 6; timeOut 2; frequencyDamage 1; vfxByZone "
         "off; vfxOffset (0.078, 7, 0); vfxScale 6",
         "(0, 0.1, 1)", "Kamehameha", "NeutralRun"},
        {AnimeType::NARUTO, "Naruto", "RangeSingle offset (0, 2, 0); vfxScale 0.5", "(0, 0, 1)", "1HMagic01",
         "RangeMultiple offset (0, 2, 0); nbrProjectiles 5; vfxScale 0.5", "(0, 0.1, 1)", "1HMagic01", "NarutoRun"},
        {AnimeType::ONE_PIECE, "OnePiece", "ZonePlayer damageZoneScale 3; frequencyDamage 1; vfxOffset (0, 5.5, 0)",
         "(0, 0, 1)", "OnePiece",
         "ZonePlayerBim distanceRepeat 1.5; nbrZones 3; damageZoneScale 5; timeOut 2; frequencyDamage 1; vfxByZone "
         "off; vfxOffset (0, 5.5, 0); vfxScale 3",
         "(0, 0.1, 1)", "OnePiece", "NeutralRun"},
        {AnimeType::BLEACH, "Bleach", "ZoneFix distance 5; damageZoneScale 4; vfxScale 2", "(0, 0, 1)", "SwordSlash",
         "ZoneFix distanceRepeat 2; nbrZones 12; damageZoneScale 4; timeOut 2; vfxByZone off", "(0, 0, 1)",
         "SwordSlash", "NeutralRun"},
        {AnimeType::ATTACK_ON_THE_TITAN, "AttackTitan", "ZonePlayer damageZoneScale 4; vfxOffset (0, 2, 0)",
         "(0, 0, 1)", "SwordSlash", "RangeMultiple offset (0, 2, 0); nbrProjectiles 3", "(0, 0.1, 1)", "SwordSlash",
         "NeutralRun"},
        {AnimeType::DEMON_SLAYER, "DemonSlayer", "RangeSingle offset (0, 2, 0)", "(0, 0, 1)", "SlashBig",
         "ZonePlayerBim distanceRepeat 2; nbrZones 5; damageZoneScale 4; timeOut 2; vfxByZone off", "(0, 0.1, 1)",
         "SlashBig", "NeutralRun"},
        {AnimeType::ONE_PUNCH_MAN, "OnPunchMan",
         "ZonePlayer damageZoneScale 4; frequencyDamage 1; vfxOffset (0, 1.38, 0)", "(0, 0, 1)", "OnePunch",
         "RangeSingle offset (0, 2, 0)", "(0, 0.1, 4)", "OnePunch", "NeutralRun"},
        {AnimeType::FAIRY_TAIL, "FairyTail",
         "ZonePlayer damageZoneScale 7; timeOut 2; frequencyDamage 1; zoneRotate on; vfxOffset (0, 2, 0); vfxScale "
         "0.5",
         "(0, 0.1, 1)", "Firescratch",
         "ZoneFix distanceRepeat 5; nbrZones 4; delayBetweenZones 0.1; damageZoneScale 4; timeOut 2; vfxScale 0.5",
         "(0, 0.05, 1)", "Firescratch", "NeutralRun"},
        {AnimeType::KAKASHI, "Kakashi", "ZoneFix distance 5; damageZoneScale 4; frequencyDamage 1", "(0, 0, 1)",
         "Firescratch", "RangeMultiple offset (0, 2, 0); nbrProjectiles 4", "(0, 0.1, 1)", "1HMagic01", "NarutoRun"},
        {AnimeType::MY_HERO_ACADEMIA, "MyHeroAcademia", "ZoneFix distance 3; damageZoneScale 3", "(0, 0, 1)",
         "OnePunch", "ZoneFix distanceRepeat 5; nbrZones 3; delayBetweenZones 0.1; damageZoneScale 4; timeOut 2",
         "(0, 0.1, 1)", "GroundPunch", "NeutralRun"},
    };
    for (const ThemeRow& row : rows) {
        const std::string theme = Constants::ToString(row.theme);
        // Each row gets a new hero, so nothing from the previous theme can remain on its
        // components.
        GameObject& hero = SetUpHero(row.theme, row.theme, row.theme);
        const PlayerCombat& combat = *hero.GetComponent<PlayerCombat>();
        EXPECT_EQ(Describe(combat.normalAttack.get()), row.normal) << theme;
        EXPECT_EQ(Describe(combat.normalAttackRepeater), row.normalRepeater) << theme;
        EXPECT_EQ(combat.normalAttackAnimation, row.normalAnimation) << theme;
        EXPECT_EQ(Describe(combat.specialAttack.get()), row.special) << theme;
        EXPECT_EQ(Describe(combat.specialAttackRepeater), row.specialRepeater) << theme;
        EXPECT_EQ(combat.specialAttackAnimation, row.specialAnimation) << theme;
        EXPECT_EQ(hero.GetComponent<PlayerAnimatorController>()->animationRun, row.run) << theme;
        // Damage is reachable through the base class, but the effect template belongs to
        // HeroAttackKind, hence the cast.
        const auto& normal = dynamic_cast<const HeroAttackKind&>(*combat.normalAttack);
        const auto& special = dynamic_cast<const HeroAttackKind&>(*combat.specialAttack);
        EXPECT_EQ(normal.vfxTemplate.name(), std::string(row.effectPrefix) + "_NormalAttack") << theme;
        EXPECT_EQ(special.vfxTemplate.name(), std::string(row.effectPrefix) + "_SpecialAttack") << theme;
        EXPECT_EQ(normal.damage, 100.0f) << theme;
        // The special attack does 1.2 times the normal damage: 100 gives 120.
        EXPECT_EQ(special.damage, 120.0f) << theme;
        EXPECT_EQ(ShownWeapons(hero), (std::vector<std::string>{theme + " left", theme + " right"})) << theme;
        // Matters where both attacks are of one kind, as with BLEACH's two ZoneFix: sharing a
        // component would let the second set-up overwrite the first.
        EXPECT_NE(combat.normalAttack.get(), combat.specialAttack.get()) << theme << ": two components";
    }
}

TEST_F(HeroSetUp, EachSlotDecidesItsOwnPart) {
    // Stored before SetUpHero, whose head setter takes up the level.
    engine::Prefs::SetInt("NARUTO_CARD", 2);  // head card 2: +10 %
    // Three different themes, so a part read from the wrong slot would show. The special attack
    // comes from NARUTO, the normal attack and weapon from BLEACH and the run from KAKASHI, whose
    // run is also "NarutoRun".
    GameObject& hero = SetUpHero(AnimeType::NARUTO, AnimeType::BLEACH, AnimeType::KAKASHI);
    const PlayerCombat& combat = *hero.GetComponent<PlayerCombat>();
    EXPECT_EQ(Describe(combat.specialAttack.get()), "RangeMultiple offset (0, 2, 0); nbrProjectiles 5; vfxScale 0.5");
    EXPECT_EQ(combat.specialAttackAnimation, "1HMagic01");
    EXPECT_EQ(Describe(combat.normalAttack.get()), "ZoneFix distance 5; damageZoneScale 4; vfxScale 2");
    EXPECT_EQ(combat.normalAttackAnimation, "SwordSlash");
    EXPECT_EQ(hero.GetComponent<PlayerAnimatorController>()->animationRun, "NarutoRun");
    EXPECT_EQ(ShownWeapons(hero), (std::vector<std::string>{"BLEACH left", "BLEACH right"}));
    // The head's card raises both attacks, even though the normal one comes from the shirt: 100
    // plus 2 times 5 % is 110, and 110 times 1.2 is 132.
    EXPECT_EQ(combat.normalAttack->damage, 110.0f);
    EXPECT_EQ(combat.specialAttack->damage, 132.0f);
}

TEST_F(HeroSetUp, EmptySlotsLeaveAttacksRunAnimationAndWeaponUnset) {
    // 11 and -1 lie outside the themes 1 to 10 and must behave just like EMPTY.
    for (AnimeType empty : {AnimeType::EMPTY, AnimeType(11), AnimeType(-1)}) {
        GameObject& hero = SetUpHero(empty, empty, empty);
        const PlayerCombat& combat = *hero.GetComponent<PlayerCombat>();
        EXPECT_FALSE(combat.normalAttack);
        EXPECT_FALSE(combat.specialAttack);
        EXPECT_FALSE(combat.normalAttackRepeater);
        EXPECT_EQ(combat.normalAttackAnimation, "");
        EXPECT_EQ(hero.GetComponent<PlayerAnimatorController>()->animationRun, "Unchanged");
        EXPECT_TRUE(ShownWeapons(hero).empty());
        // Checks the hero itself too: no attack component may be added, not merely left
        // unreferenced.
        EXPECT_TRUE(hero.GetComponents<CombatAttack>().empty());
    }
}

TEST_F(HeroSetUp, TheFirstWeaponOfAThemeIsShownLeftThenRightAndAMissingOneShowsNothing) {
    GameObject& hero = SetUpHero(AnimeType::EMPTY, AnimeType::EMPTY, AnimeType::EMPTY);
    auto& weapons = *hero.GetComponent<PlayerWeapon>();
    GameObject& second = GameObject::Create("second NARUTO", &hero.transform());
    second.SetActive(false);
    // A second NARUTO entry behind the first, with a right object and no left one. The search must
    // stop at the first match and leave this one hidden.
    weapons.ListWeapons.push_back({AnimeType::NARUTO, second, {}});
    weapons.ListWeapons.push_back({AnimeType::EMPTY, {}, {}});
    weapons.EnableWeapon(AnimeType::NARUTO);
    EXPECT_EQ(ShownWeapons(hero), (std::vector<std::string>{"NARUTO left", "NARUTO right"}));
    EXPECT_FALSE(second.activeSelf());
    // BLEACH is theme 4, so index 3; the entries added above went to the end and did not shift it.
    weapons.ListWeapons.erase(weapons.ListWeapons.begin() + 3);  // BLEACH's entry
    weapons.EnableWeapon(AnimeType::BLEACH);
    // Asking for a theme without an entry shows nothing new, and it does not hide the NARUTO pair
    // either, so two objects remain.
    EXPECT_EQ(ShownWeapons(hero).size(), 2u);
}

}  // namespace
