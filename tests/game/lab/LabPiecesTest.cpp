// The lab's smaller pieces: a theme's effect bursts where the spot stands at that moment, the first entry of a
// theme only, and is gone after two seconds; the display character sets the trigger named after each confirmed
// theme; an item's raise and lower motions stop one another.
#include "game/lab/ClothSelectionAnimation.h"
#include "game/lab/FxLabManager.h"
#include "game/lab/LabCharacter.h"
#include "game/lab/LabManager.h"

#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace engine;
using AnimeType = Constants::AnimeType;

// The harness has to be declared before the lab, since members are built in order and the lab
// object is created in the harness's engine. The tests use real frames of 0.02 s, so a motion or
// lifetime in seconds turns into a number of steps.
struct LabPieces : ::testing::Test {
    test::Harness harness{0.02f};
    LabManager& lab = GameObject::Create("Lab").AddComponent<LabManager>();

    static Template Burst(const char* name) {
        return Template(name, [](GameObject& root) {
            auto& particles = root.AddComponent<ParticleSystem>();
            particles.duration = 1.0f;
        });
    }
};

TEST_F(LabPieces, AThemesFirstEffectBurstsWhereTheSpotStandsAndLastsTwoSeconds) {
    GameObject& spot = GameObject::Create("FxSpot");
    spot.transform().SetPosition({1.0f, 2.0f, 3.0f});
    spot.transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    FxLabManager& fx = spot.AddComponent<FxLabManager>();
    fx.FxItems = {{AnimeType::NARUTO, Burst("First")}, {AnimeType::NARUTO, Burst("Second")}};

    fx.PlayFxByAnimeType(AnimeType::NARUTO);
    fx.PlayFxByAnimeType(AnimeType::BLEACH);  // no entry: nothing
    // The spot moves away after the call and before the first frame, so a burst that read its
    // place later, or hung from the spot, would turn up at x = 9.
    spot.transform().SetPosition({9.0f, 0.0f, 0.0f});
    harness.Step(1);
    GameObject* burst = GameObject::Find("First");
    ASSERT_TRUE(burst);
    EXPECT_FALSE(GameObject::Find("Second"));
    EXPECT_EQ(burst->transform().parent(), nullptr);
    EXPECT_EQ(burst->transform().position(), Vector3(1.0f, 2.0f, 3.0f)) << "it does not follow the spot";
    // The spot is turned by 90 degrees, but the burst takes over its position only.
    EXPECT_NEAR(burst->transform().eulerAngles().y, 0.0f, 1e-3f);
    EXPECT_TRUE(burst->GetComponent<ParticleSystem>()->isPlaying());
    // Two seconds make 2 / 0.02 = 100 frames, and one more steps past the end.
    harness.Step(int(FxLabManager::kFxLifetime / 0.02f) + 1);
    EXPECT_FALSE(GameObject::Find("First"));
}

TEST_F(LabPieces, TheDisplayCharacterSetsTheTriggerNamedAfterEachConfirmedTheme) {
    auto controller = std::make_shared<AnimatorController>("Lab");
    controller->AddTrigger("NARUTO");
    // The second trigger is the control: it shows that only the trigger with the announced name is
    // set.
    controller->AddTrigger("BLEACH");
    controller->baseLayer().AddState("Idle", 1.0f, true);
    GameObject& character = GameObject::Create("Display");
    character.AddComponent<Animator>().controller = controller;
    character.AddComponent<LabCharacter>();
    // The character gets a frame to start before the theme is raised; the trigger is then read at
    // once, with no frame in between.
    harness.Step(1);

    lab.eventSelectionCloth.Raise("NARUTO");
    EXPECT_TRUE(character.GetComponent<Animator>()->GetBool("NARUTO"));
    EXPECT_FALSE(character.GetComponent<Animator>()->GetBool("BLEACH"));
}

TEST_F(LabPieces, ARaiseAndALowerStopOneAnother) {
    GameObject& item = GameObject::Create("Item");
    item.transform().SetLocalPosition({2.0f, 0.5f, 0.0f});
    ClothSelectionAnimation& motion = item.AddComponent<ClothSelectionAnimation>();
    harness.Step(1);
    // The raised position is one unit above where the item started, with x and z kept: 0.5 + 1 =
    // 1.5.
    EXPECT_EQ(motion.upVector, Vector3(2.0f, 1.5f, 0.0f));

    motion.UpAnimation();
    // Five frames are 0.1 s, half of the 0.2 s motion, so the item is caught between 0.5 and 1.5.
    harness.Step(5);
    const float halfway = item.transform().localPosition().y;
    EXPECT_GT(halfway, 0.6f);
    EXPECT_LT(halfway, 1.4f);
    motion.DownAnimation();
    EXPECT_FALSE(motion.isUp);
    // Fifteen frames are 0.3 s, longer than either motion. A raise that was still running would
    // have ended at the top by now or disturbed the way down.
    harness.Step(15);
    EXPECT_EQ(item.transform().localPosition(), motion.downVector) << "the raise did not pull it back up";
}

}  // namespace
