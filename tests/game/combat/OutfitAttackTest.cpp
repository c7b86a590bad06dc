// Every theme's attacks as the outfit set-up gives them, played by the game's hero through the combat loop against
// two mobs in reach, with the game's carriers, effects and physics: each theme as shirt (normal attacks only) and as
// head (special attacks only) must hurt a mob, by whole hits of its damage.
#include "content/player/HeroTemplate.h"
#include "game/player/PlayerConfigurator.h"
#include "tests/game/combat/CombatScene.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using AnimeType = Constants::AnimeType;

struct OutfitCase {
    AnimeType theme;
    bool asHead;
};

class OutfitAttacks : public combattest::CombatFixture, public ::testing::WithParamInterface<OutfitCase> {};

TEST_P(OutfitAttacks, TheThemesAttackHurtsAMobInReachByWholeHits) {
    const OutfitCase& c = GetParam();
    // Normal attacks only for a shirt, special attacks only for a head.
    MakeManagers(c.asHead ? 0 : 20);
    MakeCarriers();
    game->speedProjectile = 12.0f;
    playerManager->SetHeadAnim(c.theme);
    playerManager->SetBodyAnim(c.theme);
    playerManager->SetPantsAnim(c.theme);
    engine::GameObject& hero =
        engine::Instantiate(content::HeroTemplate(), engine::Vector3(0.0f), engine::math::Identity());
    game->player = hero;
    hero.GetComponent<PlayerConfigurator>()->InitCharacterCombat();
    const float damage = c.asHead ? playerManager->GetSpecialAttackDamage() : playerManager->GetAttackDamage();
    engine::GameObject& near = MakeMob({0, 0, 1.8f}, 100000.0f, "Near");
    engine::GameObject& far = MakeMob({0, 0, 4.5f}, 100000.0f, "Far");
    Arena& arena = MakeArena({});
    arena.mobs = {near, far};
    harness.Step();
    LevelManager::OnSpawnMobsEvent.Raise();
    harness.Step(250);  // 5 s: several combat animations
    const float lost = 200000.0f - near.GetComponent<MobData>()->life - far.GetComponent<MobData>()->life;
    EXPECT_GT(lost, 0.0f);
    EXPECT_FLOAT_EQ(std::fmod(lost, damage), 0.0f) << "lost " << lost << " with hits of " << damage;
}

std::vector<OutfitCase> AllThemes() {
    std::vector<OutfitCase> cases;
    for (bool head : {false, true})
        for (int t = int(AnimeType::DRAGONBALL); t <= int(AnimeType::MY_HERO_ACADEMIA); ++t)
            cases.push_back({AnimeType(t), head});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryTheme, OutfitAttacks, ::testing::ValuesIn(AllThemes()), [](const auto& info) {
    return Constants::ToString(info.param.theme) + (info.param.asHead ? "AsHead" : "AsShirt");
});

}  // namespace
