// Posed figures: key poses are eased between and loop round or hold, parts turn about their joint and follow
// the joints they hang from, a new state blends in from the pose shown, and upper layers add their pose on top.
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/PosedFigure.h"
#include "engine/core/GameObject.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace engine;

constexpr float kNear = 1e-3f;

void ExpectNear(const Vector3& actual, const Vector3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, kNear) << what;
    EXPECT_NEAR(actual.y, expected.y, kNear) << what;
    EXPECT_NEAR(actual.z, expected.z, kNear) << what;
}

TEST(PoseClip, KeysAreEasedBetweenAndLoopRoundOrHold) {
    // One joint besides the figure; its x turn is 0 at 0.2, 90 at 0.6.
    const PoseClip clip{
        "Swing", 0, {{0.2f, Vector3(0.0f), {{}, {0, 0, 0}}}, {0.6f, Vector3(0.0f, 1.0f, 0.0f), {{}, {90, 0, 0}}}}};
    struct Case {
        const char* what;
        float position;
        bool loop;
        float turn;
        float lift;
    };
    const Case cases[] = {
        {"on a key, the key", 0.6f, false, 90.0f, 1.0f},
        {"half way between keys, half way (easing is symmetric)", 0.4f, false, 45.0f, 0.5f},
        {"a quarter of the way, less than a quarter (it eases in)", 0.3f, false, 90.0f * 0.15625f, 0.15625f},
        {"a one-shot before its first key holds it", 0.0f, false, 0.0f, 0.0f},
        {"a one-shot after its last key holds it", 1.0f, false, 90.0f, 1.0f},
        {"a loop after its last key runs on to its first: half way round", 0.9f, true, 45.0f, 0.5f},
        {"a loop before its first key is still on the way there", 0.05f, true, 90.0f * 0.15625f, 0.15625f},
    };
    for (const Case& c : cases) {
        const FigurePose pose = SampleClip(clip, c.position, c.loop, 2);
        ASSERT_EQ(pose.turns.size(), 2u) << c.what;
        EXPECT_NEAR(pose.turns[1].x, c.turn, kNear) << c.what;
        EXPECT_NEAR(pose.lift.y, c.lift, kNear) << c.what;
        EXPECT_NEAR(pose.turns[0].x, 0.0f, kNear) << c.what << ": a joint without keys stays at rest";
    }
}

// A figure with a spine turning at the hips, an arm at the shoulder hanging from it, and a leg that is its own:
//   Model
//     Torso, Hand (0.3, 1.0)      bound to Spine, Arm
//     Shirt (0, 1.2)              bound to Spine
//       Sleeve (0.3, 0.0)         bound to Arm, under the Shirt
//     Leg (0.1, 0.5)              bound to Leg
struct Figure : ::testing::Test {
    test::Harness harness;
    AnimationSystem animation;
    std::shared_ptr<AnimatorController> controller = std::make_shared<AnimatorController>("Figure");
    std::shared_ptr<PoseSet> poses = std::make_shared<PoseSet>();
    GameObject* root = nullptr;
    PosedFigure* figure = nullptr;
    Animator* animator = nullptr;

    Figure() {
        harness.engine.SetAnimation(&animation);
        controller->AddTrigger("Raise");
        controller->baseLayer().AddState("Idle", 1.0f, true);
        controller->baseLayer().AddState("Raise", 1.0f, false);
        controller->baseLayer().AddAnyStateTransition("Raise").OnTrigger("Raise");
        poses->joints = {{"Figure", -1, Vector3(0.0f), {}},
                         {"Spine", 0, {0.0f, 0.8f, 0.0f}, {"Torso", "Shirt"}},
                         {"Arm", 1, {0.3f, 1.4f, 0.0f}, {"Hand", "Sleeve"}},
                         {"Leg", 0, {0.1f, 0.8f, 0.0f}, {"Leg"}}};
        poses->blendSeconds = 0.0f;
    }

    Transform& Part(const char* name, Transform& parent, Vector3 at) {
        Transform& t = GameObject::Create(name, &parent).transform();
        t.SetLocalPosition(at);
        return t;
    }
    void Build() {
        root = &GameObject::Create("Hero");
        Transform& model = Part("Model", root->transform(), Vector3(0.0f));
        Part("Torso", model, Vector3(0.0f, 1.1f, 0.0f));
        Part("Hand", model, Vector3(0.3f, 1.0f, 0.0f));
        Transform& shirt = Part("Shirt", model, Vector3(0.0f, 1.2f, 0.0f));
        Part("Sleeve", shirt, Vector3(0.3f, 0.0f, 0.0f));
        Part("Leg", model, Vector3(0.1f, 0.5f, 0.0f));
        animator = &root->AddComponent<Animator>();
        animator->controller = controller;
        figure = &root->AddComponent<PosedFigure>();
        figure->figure = model;
        figure->poses = poses;
    }
    Vector3 At(const char* name) { return root->transform().Find("Model")->Find(name)->position(); }
    Vector3 SleeveAt() { return root->transform().Find("Model")->Find("Shirt")->Find("Sleeve")->position(); }
};

TEST_F(Figure, PartsTurnAboutTheirJointAndFollowTheJointsTheyHangFrom) {
    // Arm forward to horizontal: the hand, 0.4 below the shoulder, ends 0.4 in front of it.
    poses->clips.push_back({"Idle", 0, {{0.0f, Vector3(0.0f), {{}, {}, {-90, 0, 0}}}}});
    Build();
    harness.Step();
    ExpectNear(At("Hand"), Vector3(0.3f, 1.4f, 0.4f), "hand on the turned arm");
    ExpectNear(SleeveAt(), Vector3(0.3f, 1.4f, 0.2f), "sleeve under a spine part turns with the arm once");
    ExpectNear(At("Leg"), Vector3(0.1f, 0.5f, 0.0f), "leg of another joint stays");

    // Now the spine bends forward a right angle as well: the shoulder goes forward with it, the legs stay.
    poses->clips[0].keys[0].turns = {{}, {90, 0, 0}, {-90, 0, 0}};
    harness.Step();
    ExpectNear(At("Torso"), Vector3(0.0f, 0.8f, 0.3f), "torso bent over the hips");
    ExpectNear(At("Hand"), Vector3(0.3f, 0.4f, 0.6f), "hand: shoulder at z 0.6, arm down again in the world");
    ExpectNear(SleeveAt(), Vector3(0.3f, 0.6f, 0.6f), "sleeve halfway down the arm");
    ExpectNear(At("Leg"), Vector3(0.1f, 0.5f, 0.0f), "leg stays");
}

TEST_F(Figure, TheFigureItselfLiftsAndTurnsAsAWhole) {
    poses->clips.push_back({"Idle", 0, {{0.0f, Vector3(0.0f, 0.25f, 0.0f), {{0, 90, 0}}}}});
    Build();
    harness.Step();
    ExpectNear(root->transform().Find("Model")->localPosition(), Vector3(0.0f, 0.25f, 0.0f), "lifted");
    ExpectNear(At("Hand"), Vector3(0.0f, 1.25f, -0.3f), "hand turned with the figure");
}

TEST_F(Figure, ANewStateBlendsInFromThePoseShown) {
    poses->blendSeconds = 0.5f;
    poses->clips.push_back({"Raise", 0, {{0.0f, Vector3(0.0f), {{}, {}, {-90, 0, 0}}}}});
    Build();
    harness.Step();
    EXPECT_NEAR(figure->pose().turns[2].x, 0.0f, kNear) << "idle: no clip, at rest";
    animator->SetTrigger("Raise");
    figure->SetEnabled(false);  // posed by hand from here, at chosen times
    harness.Step();
    struct Step {
        float seconds;
        float turn;
    };
    // Eased: half way through the blend is half way; a fifth of the way is 10.4% of the turn.
    for (const Step& s : {Step{0.1f, -90.0f * 0.104f}, Step{0.15f, -45.0f}, Step{0.25f, -90.0f}, Step{1.0f, -90.0f}}) {
        figure->Pose(s.seconds);
        EXPECT_NEAR(figure->pose().turns[2].x, s.turn, 0.01f) << "after " << s.seconds << " s more";
    }
}

TEST_F(Figure, UpperLayersAddTheirPoseToTheBaseLayers) {
    controller->AddTrigger("Hit");
    AnimatorLayer& hit = controller->AddLayer("Hit");
    hit.AddState("None", 1.0f, true);
    hit.AddState("Hit", 1.0f, false);
    hit.AddAnyStateTransition("Hit").OnTrigger("Hit");
    poses->clips.push_back({"Idle", 0, {{0.0f, Vector3(0.0f), {{}, {10, 0, 0}, {-30, 0, 0}}}}});
    poses->clips.push_back({"Hit", 1, {{0.0f, Vector3(0.0f, -0.1f, 0.0f), {{}, {-25, 0, 0}}}}});
    Build();
    harness.Step();
    animator->SetTrigger("Hit");
    harness.Step();
    ExpectNear(figure->pose().turns[1], Vector3(-15.0f, 0.0f, 0.0f), "spine: idle lean and hit flinch added");
    ExpectNear(figure->pose().turns[2], Vector3(-30.0f, 0.0f, 0.0f), "arm: idle alone");
    ExpectNear(figure->pose().lift, Vector3(0.0f, -0.1f, 0.0f), "lift: the hit's");
}

}  // namespace
