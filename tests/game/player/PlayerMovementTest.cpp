// The hero under the joystick, through real frames: the speed ramp at full and half deflection, standing in the
// dead zone and on release, facing a target instead of the running direction, the running haptic tick, and the
// freeze that stops all of it.
#include "game/player/PlayerMovement.h"

#include "engine/core/Time.h"
#include "engine/haptics/RecordingHaptics.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/physics/Collider.h"
#include "engine/ui/VirtualJoystick.h"
#include "game/combat/PlayerCombatController.h"
#include "game/player/PlayerAnimatorController.h"
#include "game/player/PlayerController.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/game/player/HeroScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using namespace engine;

/// What the hero did in each frame, read after every Update.
struct Recorder : Component {
    NavigationAgent* agent = nullptr;
    std::vector<float> speeds;
    std::vector<Vector3> positions;
    void LateUpdate() override {
        speeds.push_back(agent->speed);
        positions.push_back(agent->transform().position());
    }
};

struct HeroMovement : test::UiFixture {
    // Touch area: the lower half of the 540 x 960 screen; full deflection 100 pixels, dead zone 10 pixels.
    VirtualJoystick& stick = *CreateVirtualJoystick(canvas.transform()).GetComponent<VirtualJoystick>();
    GameObject& floor = GameObject::Create("Floor");
    GameObject* hero = nullptr;
    NavigationAgent* agent = nullptr;
    PlayerMovement* movement = nullptr;
    Recorder* recorder = nullptr;
    RecordingHaptics haptics;
    static constexpr Vector2 kPress{200.0f, 300.0f};

    HeroMovement() {
        floor.transform().SetPosition(Vector3(0.0f, -0.5f, 0.0f));
        floor.AddComponent<BoxCollider>().size = Vector3(200.0f, 1.0f, 200.0f);
        GameObject& level = GameObject::Create("Level");
        floor.transform().SetParent(&level.transform());
        level.AddComponent<NavigationSurface>().Build();
        hero = &herotest::MakeHero([this](GameObject& root) {
            root.AddComponent<NavigationAgent>().speed = 0.0f;
            root.AddComponent<PlayerAnimatorController>();
            root.AddComponent<PlayerCombatController>();
            PlayerMovement& m = root.AddComponent<PlayerMovement>();
            m.variableJoystick = stick;
            m.minMaxPlayerSpeed = Vector2(2.0f, 6.0f);
            root.AddComponent<PlayerController>();
        });
        agent = hero->GetComponent<NavigationAgent>();
        movement = hero->GetComponent<PlayerMovement>();
        recorder = &GameObject::Create("Recorder").AddComponent<Recorder>();
        recorder->agent = agent;
        harness.Step(1);
    }

    /// Holds the stick at `deflection` (pixels from the press point) from the next frame on, for `frames` frames.
    void Hold(Vector2 deflection, int frames) {
        if (!stick.isHeld()) {
            script.PressAt(Time::frameCount + 1, kPress);
            harness.Step(1);
        }
        script.MoveAt(Time::frameCount + 1, kPress + deflection);
        recorder->speeds.clear();
        recorder->positions.clear();
        const Vector3 before = hero->transform().position();
        harness.Step(frames);
        recorder->positions.insert(recorder->positions.begin(), before);
    }

    Animator& animator() { return *hero->GetComponent<Animator>(); }
};

struct RampCase {
    const char* what;
    float pixels;      // deflection to the right
    float deflection;  // what the stick reports
};

TEST_F(HeroMovement, TheSpeedRampsByTheDeflectionEachFrameAndTheStepIsClampedBetweenLowestAndHighest) {
    const RampCase cases[] = {{"full deflection", 100.0f, 1.0f}, {"half deflection", 50.0f, 0.5f}};
    for (const RampCase& c : cases) {
        Hold({c.pixels, 0.0f}, 14);
        for (int k = 1; k <= 14; ++k) {
            const float ramp = c.deflection * float(k);
            EXPECT_NEAR(recorder->speeds[size_t(k - 1)], ramp, 1e-4f) << c.what << ", frame " << k;
            const float step = recorder->positions[size_t(k)].x - recorder->positions[size_t(k - 1)].x;
            const float expected = c.deflection * std::clamp(ramp, 2.0f, 6.0f) / 60.0f;
            EXPECT_NEAR(step, expected, 1e-4f) << c.what << ", frame " << k;
            EXPECT_NEAR(recorder->positions[size_t(k)].z, 0.0f, 1e-4f) << c.what;
        }
        EXPECT_TRUE(animator().GetBool(Constants::ANIM_NEUTRALRUN)) << c.what;
        EXPECT_TRUE(movement->isMoved) << c.what;
        script.ReleaseAt(Time::frameCount + 1, kPress);
        harness.Step(1);
        EXPECT_EQ(agent->speed, 0.0f) << c.what << ": the ramp restarts on release";
    }
}

TEST_F(HeroMovement, InsideTheDeadZoneTheHeroStandsIdleWithItsRampAtZero) {
    Hold({100.0f, 0.0f}, 5);
    ASSERT_GT(agent->speed, 0.0f);
    Hold({5.0f, 0.0f}, 3);  // a deflection of 0.05
    EXPECT_EQ(agent->speed, 0.0f);
    EXPECT_EQ(recorder->positions.back(), recorder->positions.front());
    EXPECT_FALSE(animator().GetBool(Constants::ANIM_NEUTRALRUN));
    EXPECT_FALSE(animator().GetBool(Constants::ANIM_NARUTORUN));
}

struct FacingCase {
    const char* what;
    Vector2 stick;         // pixels
    Vector3 target;        // relative to the hero; (0, 0, 0): no target
    float yaw;             // degrees, expected
    Vector3 runDirection;  // of the hero's position change; zero: it stands
};

TEST_F(HeroMovement, TheHeroFacesItsTargetWhileRunningWhereTheStickPoints) {
    const FacingCase cases[] = {
        {"no target: faces the run, right", {100, 0}, {0, 0, 0}, 90.0f, {1, 0, 0}},
        {"target behind while running forward", {0, 100}, {0, 0, -30}, 180.0f, {0, 0, 1}},
        {"target to the left while running right", {100, 0}, {-30, 0, 0}, 270.0f, {1, 0, 0}},
        {"standing, target straight above: yaw 0", {0, 0}, {0, 1, 0}, 0.0f, {0, 0, 0}},
    };
    GameObject& target = GameObject::Create("Mob");
    for (const FacingCase& c : cases) {
        hero->transform().SetRotation(math::Euler(0.0f, 45.0f, 0.0f));
        const bool hasTarget = c.target != Vector3(0.0f);
        movement->lookAtTarget = hasTarget ? Ref<Transform>(target.transform()) : Ref<Transform>();
        // The target moves with the hero, so the facing vector stays what the case says.
        Hold(c.stick, 1);
        target.transform().SetPosition(hero->transform().position() + c.target);
        Hold(c.stick, 1);
        EXPECT_NEAR(math::DeltaAngle(hero->transform().eulerAngles().y, c.yaw), 0.0f, 1e-3f) << c.what;
        EXPECT_NEAR(hero->transform().eulerAngles().x, 0.0f, 1e-3f) << c.what;
        const Vector3 moved = math::Normalized(recorder->positions.back() - recorder->positions.front());
        // Normalized gives zero for a hero that stood.
        EXPECT_NEAR(glm::length(moved - c.runDirection), 0.0f, 1e-3f) << c.what;
        script.ReleaseAt(Time::frameCount + 1, kPress);
        harness.Step(1);
    }
}

TEST_F(HeroMovement, WithItsAgentSwitchedOffTheHeroMovesInItsOwnFrameAtTheRampsLastValue) {
    Hold({100.0f, 0.0f}, 3);  // ramp 3, facing +x
    agent->SetEnabled(false);
    const Vector3 before = hero->transform().position();
    Hold({0.0f, 100.0f}, 1);  // stick up: the hero's forward × 1, turned once more by its own rotation
    EXPECT_EQ(agent->speed, 3.0f) << "the ramp does not grow on this path";
    // Facing +x, its forward is +x; the offset is taken in its own frame, so it goes along its right: -z.
    const Vector3 step = hero->transform().position() - before;
    EXPECT_NEAR(step.x, 0.0f, 1e-4f);
    EXPECT_NEAR(step.z, -3.0f / 60.0f, 1e-4f);
}

TEST_F(HeroMovement, RunningTicksAMediumImpactAboutEveryThirdOfASecond) {
    Hold({0.0f, 100.0f}, 120);
    EXPECT_EQ(haptics.played.size(), 6u);
    for (HapticKind kind : haptics.played) EXPECT_EQ(kind, HapticKind::MediumImpact);
}

TEST_F(HeroMovement, AFrozenHeroIgnoresTheStickStandsIdleAndTicksNoMore) {
    auto& controller = *hero->GetComponent<PlayerController>();
    Hold({100.0f, 0.0f}, 3);
    controller.FreezePlayer();
    EXPECT_TRUE(hero->GetComponent<PlayerCombatController>()->controlsAreFreezed);
    haptics.Clear();
    Hold({100.0f, 0.0f}, 60);
    EXPECT_EQ(recorder->positions.back(), recorder->positions.front());
    EXPECT_TRUE(haptics.played.empty());
    EXPECT_TRUE(movement->isMoved);  // keeps its last value
    EXPECT_FALSE(animator().GetBool(Constants::ANIM_NEUTRALRUN));

    controller.UnfreezePlayer();
    EXPECT_FALSE(hero->GetComponent<PlayerCombatController>()->controlsAreFreezed);
    Hold({100.0f, 0.0f}, 2);
    EXPECT_GT(recorder->positions.back().x, recorder->positions.front().x);
    EXPECT_EQ(harness.log.messages(LogLevel::Info),
              (std::vector<std::string>{"Freeze Player !!", "UnFreeze Player !!"}));
}

}  // namespace
