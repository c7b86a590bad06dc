// A run of the scene "Game" as the boot scene opens it on a fresh data folder, in the debug start-up (a run at
// once with the debug themes), played only through the input layer: the pointer goes down in the lower half of
// the screen and drags the joystick, and the hero runs where the stick points.
#include "content/Scenes.h"
#include "content/game/BuildUI.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/VirtualJoystick.h"
#include "game/arena/Arena.h"
#include "game/arena/Crate.h"
#include "game/arena/EndArena.h"
#include "game/arena/Gate.h"
#include "game/arena/PlatformEndAnimation.h"
#include "game/arena/StartArena.h"
#include "game/arena/ZoneDetector.h"
#include "game/combat/PlayerCombat.h"
#include "game/flow/GameManager.h"
#include "game/lab/ClothManager.h"
#include "game/player/PlayerManager.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerWeapon.h"
#include "game/progress/DataPlayerManager.h"
#include "game/ui/UIManager.h"
#include "tests/game/flow/LevelFixture.h"
#include "tests/support/TempFolder.h"

#include <functional>

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using AnimeType = Constants::AnimeType;
using ClothType = Constants::ClothType;

// Where the thumb goes down: the middle of the lower half of the portrait screen.
constexpr Vector2 kThumb{270.0f, 240.0f};

struct HeroRun : gametest::LevelFixture {
    test::TempFolder folder;
    std::unique_ptr<engine::KeyValueStore> saved;

    HeroRun() {
        engine::OpenResult opened = engine::KeyValueStore::Open(folder / "prefs.sqlite");
        saved = std::move(opened.store);
        engine::Prefs::Use(saved.get());
        content::GameSettings settings;
        settings.flow.isDebugMode = true;
        content::RegisterScenes(harness.engine.scenes(), settings);
        EXPECT_TRUE(engine::SceneManager::LoadScene(content::kBootScene));
        harness.Step(3);  // Boot's frame, then Game's build, its starts and the run's first frame
    }
    ~HeroRun() override { PlayerManager::gameOver = nullptr; }

    GameManager& game() { return *GameManager::Instance(); }
    LevelManager& level() { return *LevelManager::Instance(); }
    engine::VirtualJoystick& stick() { return *game().variableJoystick; }
    // The crate panel is open: a crate holds the hero until it is left.
    bool CratePanelOpen() {
        auto ui = UIManager::Instance();
        return ui && ui->crateUI && ui->crateUI->activeInHierarchy();
    }
    // What a tap on the crate panel's continue button does.
    void LeaveCratePanel() {
        engine::Button* leave = UIManager::Instance()->crateUI->transform().ComponentAt<engine::Button>({2});
        ASSERT_NE(leave, nullptr);
        leave->onClick.Raise();
    }
    Vector3 heroAt() { return Hero().transform().position(); }
    static int NextFrame() { return engine::Time::frameCount + 1; }

    // Holds the stick and aims it, every frame, from the hero towards `goal` on the ground plane, until `done`
    // holds or `frames` frames have run; then lets go. Every frame the hero must stand on the navigation surface.
    // Returns the frames run.
    int Steer(const std::function<Vector3()>& goal, const std::function<bool()>& done, int frames) {
        script.PressAt(NextFrame(), kThumb);
        harness.Step(1);
        int ran = 0;
        for (; ran < frames && !done(); ++ran) {
            Vector3 to = goal() - heroAt();
            const Vector2 flat{to.x, to.z};
            const Vector2 aim = glm::length(flat) > 1e-3f ? flat / glm::length(flat) : Vector2(0.0f);
            script.MoveAt(NextFrame(), kThumb + aim * stick().radius);  // full deflection
            const std::vector<Crossing> before = GateSides();
            harness.Step(1);
            for (const Crossing& was : before) {
                if (!was.gate || !was.gate->gameObject().activeInHierarchy()) continue;
                EXPECT_EQ(SideOf(*was.gate), was.side) << "through the shut " << was.gate->gameObject().name;
            }
            if (auto* agent = Hero().GetComponent<engine::NavigationAgent>()) {
                EXPECT_TRUE(agent->isOnSurface()) << "off the surface at frame " << ran;
            }
        }
        script.ReleaseAt(NextFrame(), kThumb);
        harness.Step(1);
        return ran;
    }
    // Which side of each shut gate the hero stands on, for the gates it stands in front of.
    struct Crossing {
        engine::Ref<const Gate> gate;
        int side;
    };
    int SideOf(const Gate& gate) {
        const Vector3 local = gate.transform().InverseTransformPoint(heroAt());
        return local.z < 0.0f ? -1 : 1;
    }
    std::vector<Crossing> GateSides() {
        std::vector<Crossing> sides;
        for (const auto& object : engine::Scene::Current().objects()) {
            const auto* gate = object->activeInHierarchy() ? object->GetComponent<Gate>() : nullptr;
            const auto* box = gate ? object->GetComponent<engine::BoxCollider>() : nullptr;
            if (!box) continue;
            const Vector3 local = gate->transform().InverseTransformPoint(heroAt());
            if (std::abs(local.x) < box->size.x * 0.5f) sides.push_back({*gate, SideOf(*gate)});
        }
        return sides;
    }

    int SteerInto(const ZoneDetector& detector, int frames = 60 * 20) {
        engine::Ref<const ZoneDetector> target(detector);
        const Vector3 at = detector.transform().position();
        return Steer([at] { return at; }, [target] { return !target; }, frames);
    }

    // Plays one run to its end with the stick alone: always towards the active detector, one after the other,
    // until the end platform carries the hero (at most three simulated minutes). Returns the detectors it aimed
    // at, in order; each is gone once entered.
    std::vector<std::string> PlayRun(const engine::Transform& platform) {
        std::vector<std::string> aimed;
        engine::Ref<const ZoneDetector> goal;
        Steer(
            [&]() -> Vector3 {
                if (CratePanelOpen()) LeaveCratePanel();  // the reward screen, left as soon as it shows
                if (!goal && (goal = ActiveDetector())) aimed.push_back(goal->gameObject().name);
                return goal ? goal->transform().position() : heroAt();
            },
            [&] { return Hero().transform().parent() == &platform; }, 60 * 180);
        return aimed;
    }

    // A piece is worn when a renderer of its object or of a direct child is on.
    static bool Worn(const ClothData& piece) {
        auto shows = [](const GameObject& object) {
            const auto* skinned = object.GetComponent<engine::SkinnedMeshRenderer>();
            const auto* mesh = object.GetComponent<engine::MeshRenderer>();
            return (skinned && skinned->enabled()) || (mesh && mesh->enabled());
        };
        const engine::Transform& t = piece.transform();
        bool worn = shows(piece.gameObject());
        for (int i = 0; i < t.childCount(); ++i) worn = worn || shows(t.GetChild(i).gameObject());
        return worn;
    }
};

TEST_F(HeroRun, TheHeroIsDressedArmedAndAtFullLifeByTheDebugThemes) {
    ASSERT_TRUE(game().player);
    const AnimeType theme = game().bodyDebug;
    ASSERT_EQ(theme, AnimeType::DRAGONBALL);

    const ClothManager& clothes = *Hero().GetComponent<ClothManager>();
    for (ClothType slot : {ClothType::HEAD, ClothType::SHIRT, ClothType::PANT}) {
        SCOPED_TRACE(int(slot));
        int worn = 0;
        for (const auto& piece : clothes.GetAllClothesByClothType(slot)) {
            if (!Worn(*piece)) continue;
            ++worn;
            EXPECT_EQ(piece->AnimeType, theme) << piece->idCloth;
        }
        EXPECT_EQ(worn, 1);
    }

    for (const Weapon& weapon : Hero().GetComponent<PlayerWeapon>()->ListWeapons) {
        const bool shown = weapon.rightWeaponObject && weapon.rightWeaponObject->activeSelf();
        EXPECT_EQ(shown, weapon.AnimeType == theme) << Constants::ToString(weapon.AnimeType);
    }
    const PlayerCombat& combat = *game().playerCombat;
    EXPECT_TRUE(combat.normalAttack);
    EXPECT_TRUE(combat.specialAttack);
    EXPECT_TRUE(game().playerController);
    EXPECT_TRUE(game().playerConfigurator);

    // The run's themes stay the manager's once it has started, and the hero starts at full life.
    PlayerManager& player = *PlayerManager::Instance();
    EXPECT_EQ(player.GetHeadAnim(), theme);
    EXPECT_EQ(player.GetBodyAnim(), theme);
    EXPECT_EQ(player.GetPantsAnim(), theme);
    EXPECT_GE(player.GetLife(), 100.0f);
    EXPECT_FLOAT_EQ(player.GetPercentLife(), 1.0f);
    EXPECT_EQ(stick().gameObject().name, content::kVirtualJoystick);
    EXPECT_EQ(&stick().transform().parent()->gameObject(), GameObject::Find(content::kCanvasGame));
}

TEST_F(HeroRun, ADragRunsTheHeroWhereTheStickPointsAndReleasingStandsIt) {
    struct Case {
        const char* name;
        Vector2 deflection;
        Vector3 way;  // expected direction of travel on the ground
    };
    for (const Case& k : {Case{"up: world +z", {0.0f, 1.0f}, {0.0f, 0.0f, 1.0f}},
                          Case{"right: world +x", {1.0f, 0.0f}, {1.0f, 0.0f, 0.0f}},
                          Case{"inside the dead zone: nowhere", {0.05f, 0.0f}, {0.0f, 0.0f, 0.0f}}}) {
        SCOPED_TRACE(k.name);
        const Vector3 from = heroAt();
        script.PressAt(NextFrame(), kThumb);
        script.MoveAt(NextFrame() + 1, kThumb + k.deflection * stick().radius);
        harness.Step(20);
        const Vector3 moved = heroAt() - from;
        const float along = glm::dot(moved, k.way);
        if (glm::length(k.way) > 0.0f) {
            EXPECT_GT(along, 1.0f) << "a run ramping up from 2 units a second";
        }
        EXPECT_NEAR(glm::length(moved - k.way * along), 0.0f, 0.05f) << "and nowhere else";
        EXPECT_TRUE(Hero().GetComponent<engine::NavigationAgent>()->isOnSurface());
        script.ReleaseAt(NextFrame(), kThumb);
        harness.Step(2);
        const Vector3 released = heroAt();
        harness.Step(10);
        EXPECT_NEAR(glm::length(heroAt() - released), 0.0f, 1e-4f) << "let go, the hero stands";
    }
}

TEST_F(HeroRun, TheStartZonesCrateHoldsTheHeroUntilItsRewardScreenIsLeft) {
    engine::Ref<Crate> crate = level().startArena()->crate();
    ASSERT_TRUE(crate);
    const Vector3 at = crate->transform().position();
    const int frames = Steer([at] { return at; }, [&] { return crate->isOpen; }, 60 * 10);
    ASSERT_TRUE(crate->isOpen) << "not reached in " << frames << " frames";
    PlayerMovement& movement = *Hero().GetComponent<PlayerMovement>();
    EXPECT_TRUE(movement.controlsAreFreezed);
    EXPECT_TRUE(CratePanelOpen());
    harness.Step(int(Crate::kLidDuration / 0.02f) + 2);
    EXPECT_TRUE(movement.controlsAreFreezed) << "held while the reward screen shows, lid open or not";
    LeaveCratePanel();
    EXPECT_FALSE(movement.controlsAreFreezed) << "and let go when it is left";
    EXPECT_FALSE(CratePanelOpen());
    // And the stick runs the hero again.
    const Vector3 from = heroAt();
    Steer([from] { return from + Vector3(0.0f, 0.0f, -10.0f); }, [] { return false; }, 20);
    EXPECT_GT(glm::length(heroAt() - from), 0.5f);
}

TEST_F(HeroRun, EnteringTheStartZoneOpensTheFirstArenaWhoseShutEntryThenHoldsTheHeroIn) {
    Arena& arena = *level().arenas().front();
    Gate& entry = *arena.entryGate();
    EXPECT_TRUE(entry.gameObject().activeSelf()) << "shut until the start zone is entered";

    SteerInto(*level().startArena()->zoneDetector);
    EXPECT_FALSE(level().startArena()->zoneDetector) << "the start zone's detector fired";
    EXPECT_FALSE(entry.gameObject().activeSelf()) << "the first arena's entry opened";
    ASSERT_TRUE(arena.mobsSpawnDetector());
    EXPECT_TRUE(arena.mobsSpawnDetector()->mainCollider()->enabled());

    SteerInto(*arena.mobsSpawnDetector());
    EXPECT_FALSE(arena.mobsSpawnDetector()) << "the arena's spawn detector fired";
    EXPECT_TRUE(entry.gameObject().activeSelf()) << "the entry shut behind the hero";

    // Back towards the start zone: the shut gate holds the hero on the arena's side.
    const Vector3 gate = entry.transform().position();
    const Vector3 inward = arena.transform().position() - gate;
    const Vector3 back = gate - inward;
    float closest = 1e9f;
    Steer([back] { return back; },
          [&] {
              closest = std::min(closest, glm::dot(heroAt() - gate, glm::normalize(inward)));
              return false;
          },
          60 * 3);
    EXPECT_GT(closest, 0.0f) << "the hero got past the shut gate";
}

TEST_F(HeroRun, TwoRunsWalkFromTheStartZoneToTheEndPlatformTheFirstWithOneArenaTheSecondWithMore) {
    for (int run : {0, 1}) {
        SCOPED_TRACE(run);
        // A walk across the arenas, without fighting: each arena clears as the hero enters it.
        game().mobTemplatesMelee.clear();
        game().mobTemplatesRange.clear();
        game().mobTemplatesZone.clear();
        level().CreateListMobTemplates();
        const size_t arenas = level().arenas().size();
        if (run == 0) {
            EXPECT_EQ(arenas, 1u) << "a fresh installation's first game";
        } else {
            EXPECT_GT(arenas, 1u);
        }
        engine::Ref<engine::Transform> platform = level().endArena()->zoneDetector->PlatformEndAnimation->transform();
        const std::vector<std::string> entered = PlayRun(*platform);
        std::vector<std::string> expected{"ZoneDetector"};
        for (size_t i = 0; i < arenas; ++i) expected.insert(expected.end(), {"MobsSpawnDetector", "ExitZoneDetector"});
        expected.push_back("ZoneDetector");
        EXPECT_EQ(entered, expected);
        ASSERT_EQ(Hero().transform().parent(), platform.get()) << "the end platform carries the hero";
        EXPECT_EQ(ActiveDetector(), nullptr) << "every detector fired";
        EXPECT_TRUE(Hero().GetComponent<PlayerMovement>()->controlsAreFreezed) << "the platform rides a frozen hero";
        // The win panel is up; its button loads the game again.
        GameObject& win = *UIManager::Instance()->WinUI;
        ASSERT_TRUE(win.activeInHierarchy());
        win.transform().ComponentAt<engine::Button>({3})->onClick.Raise();
        harness.Step(2);
    }
    EXPECT_EQ(saved->GetInt("firstLevel", 0), 1);
    EXPECT_EQ(DataPlayerManager::Instance()->GetPlayerLevel(), 2) << "200 experience reach level 2";
    EXPECT_EQ(saved->GetInt(Constants::KEY_PLAYER_LEVEL, 0), 2);
    EXPECT_EQ(saved->GetInt(Constants::KEY_PLAYER_XP, -1), 0) << "the level-up starts the count again";
}

}  // namespace
