// A whole level walked the way the hero walks: a navigation agent moved a little every frame towards the one
// detector that is active, through the gates as the level opens them, until the end platform takes the hero.
// Nothing is teleported; the triggers fire from the physics steps.
#include "tests/game/flow/LevelFixture.h"

#include "engine/core/Time.h"
#include "game/arena/PlatformEndAnimation.h"
#include "game/progress/DataPlayerManager.h"

#include <vector>

namespace {

using engine::GameObject;
using engine::Vector3;

// Steers its object's agent towards the active detector at a steady run.
class Walker : public engine::Component {
public:
    float speed = 6.0f;
    std::vector<std::string> reached;

    void Update() override {
        auto* agent = gameObject().GetComponent<engine::NavigationAgent>();
        if (!agent || !agent->enabled()) return;
        const ZoneDetector* goal = gametest::LevelFixture::ActiveDetector();
        if (!goal) return;
        if (reached.empty() || reached.back() != goal->gameObject().name) reached.push_back(goal->gameObject().name);
        Vector3 to = goal->transform().position() - transform().position();
        to.y = 0.0f;
        const float distance = glm::length(to);
        if (distance < 1e-3f) return;
        agent->Move(to / distance * std::min(distance, speed * engine::Time::deltaTime));
    }
};

struct LevelWalk : gametest::LevelFixture {
    /// Starts a run at `playerLevel` (no experience yet) with the walking stand-in hero and no fight in the level.
    void StartWalk(int playerLevel) {
        content::GameSettings settings;
        settings.flow.isDebugMode = true;
        settings.flow.isStartGame = true;
        engine::Prefs::SetInt(Constants::KEY_PLAYER_LEVEL, playerLevel);
        engine::Prefs::SetInt("firstLevel", 1);
        engine::Prefs::SetInt(Constants::KEY_PLAYER_XP, 0);
        content::BuildGameScene(harness.scene(), settings);
        GameManager::Instance()->mobTemplatesMelee.clear();
        GameManager::Instance()->mobTemplatesRange.clear();
        GameManager::Instance()->mobTemplatesZone.clear();
        GameManager::Instance()->playerTemplate = engine::Template("Hero", [](GameObject& root) {
            root.tag = "Player";
            auto& shape = root.AddComponent<engine::CapsuleCollider>();
            shape.radius = 0.4f;
            shape.height = 1.8f;
            shape.center = Vector3(0.0f, 0.9f, 0.0f);
            root.AddComponent<engine::Rigidbody>().isKinematic = true;
            root.AddComponent<engine::NavigationAgent>();
            root.AddComponent<Walker>();
        });
        harness.Step(1);  // the run starts and the hero appears
    }
};

TEST_F(LevelWalk, TheHeroRunsFromTheStartZoneThroughEveryArenaOntoTheEndPlatform) {
    for (int playerLevel : {1, 2, 3}) {
        SCOPED_TRACE(playerLevel);
        StartWalk(playerLevel);
        LevelManager& level = *LevelManager::Instance();
        GameObject& hero = Hero();
        Walker& walker = *hero.GetComponent<Walker>();

        // At most three simulated minutes; a level of five arenas takes well under one.
        const auto* platform = level.endArena()->zoneDetector->PlatformEndAnimation.get();
        for (int frame = 0; frame < 60 * 180 && hero.transform().parent() != &platform->transform(); ++frame)
            harness.Step(1);

        EXPECT_EQ(hero.transform().parent(), &platform->transform())
            << "stopped short at the " << walker.reached.back();
        std::vector<std::string> expected{"ZoneDetector"};
        for (size_t i = 0; i < level.arenas().size(); ++i)
            expected.insert(expected.end(), {"MobsSpawnDetector", "ExitZoneDetector"});
        expected.push_back("ZoneDetector");
        EXPECT_EQ(walker.reached, expected);
        EXPECT_EQ(DataPlayerManager::Instance()->GetPlayerXP(), 100);
        harness.scene().DestroyNonPersistent();
    }
}

// Levels differ by their shape (circle at odd player levels, hexagon at even ones) and by the random sizes, tilts
// and exits of their pieces; whatever the draw, the start zone leads into the first arena. (A hexagon's entry
// corner once met the start floor in a single point, which the hero's surface crossed in about one level in 70.)
class StartZoneWalk : public LevelWalk, public testing::WithParamInterface<int> {};

TEST_P(StartZoneWalk, EveryStartZoneLeadsIntoItsFirstArena) {
    const int playerLevel = GetParam();
    for (uint64_t seed = 1; seed <= 50; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        engine::Random::InitState(seed);
        StartWalk(playerLevel);
        const Walker& walker = *Hero().GetComponent<Walker>();

        // The first arena's band is crossed once its exit detector is the goal; ten seconds is ample.
        auto inside = [&] { return walker.reached.size() >= 3; };
        for (int frame = 0; frame < 50 * 10 && !inside(); ++frame) harness.Step(1);
        const Vector3 at = Hero().transform().position();
        EXPECT_TRUE(inside()) << "stopped at (" << at.x << ", " << at.y << ", " << at.z << ") short of the "
                              << walker.reached.back();
        harness.scene().DestroyNonPersistent();
    }
}

INSTANTIATE_TEST_SUITE_P(PlayerLevels, StartZoneWalk, testing::Values(2, 3, 4, 6, 8, 10),
                         [](const testing::TestParamInfo<int>& info) {
                             return "AtPlayerLevel" + std::to_string(info.param);
                         });

}  // namespace
