// The showcase played headless: its buttons react to taps (the counter counts, the switch stops the turning meshes),
// its effects are playing, and a press on no button brings up the joystick.
#include "content/showcase/Showcase.h"
#include "content/showcase/ShowcaseBehaviours.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/VirtualJoystick.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

// Builds the showcase scene on a harness and plays scripted pointer input into it frame by frame.
// Input passes from the script through the input system to the UI system, which is what the engine
// is given; each holds a pointer to the one before, so the members must stay declared in this
// order. The constructor has already run two frames when a test begins, and script frame numbers
// count from the start of the run, so a test scripts frame 3 or later and then steps past it
// before looking at the scene.
struct Showcase : ::testing::Test {
    test::Harness harness;
    ScriptedInputSource script;
    InputSystem input{&script};
    UISystem ui{&input};

    Showcase() {
        harness.engine.SetInput(&ui);
        Input::Use(&input);
        content::BuildShowcase(harness.scene());
        harness.Step(2);
    }
    ~Showcase() override { RenderSettings::Reset(); }

    // Expects the name of an object that has a RectTransform, as the lookups are used directly. A
    // 100 x 40 rect at (20, 60) gives (70, 80).
    static Vector2 CentreOf(const char* name) {
        const ScreenRect r = GameObject::Find(name)->GetComponent<RectTransform>()->screenRect();
        return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    }
};

TEST_F(Showcase, TheTapButtonCountsItsClicks) {
    const Vector2 tap = CentreOf("Tap Button");
    script.TapAt(3, tap);
    script.TapAt(6, tap);
    harness.Step(8);
    const Text* count = GameObject::Find("Tap Count")->GetComponentInChildren<Text>();
    EXPECT_EQ(count->text, "Taps: 2");
}

TEST_F(Showcase, ThePauseButtonStopsTheTurningMeshesAndStartsThemAgain) {
    const Transform& box = GameObject::Find("Box")->transform();
    const Quaternion before = box.rotation();
    script.TapAt(3, CentreOf("Pause Button"));
    harness.Step(5);
    const Quaternion paused = box.rotation();
    EXPECT_NE(paused, before) << "it turned until the click";
    harness.Step(10);
    // Exact equality is meant: while paused no turn at all may be applied, not even a tiny one.
    EXPECT_EQ(box.rotation(), paused);
    EXPECT_EQ(GameObject::Find("Pause Button")->GetComponentInChildren<Text>()->text, "Spin");
    // 2 + 5 + 10 = 17 frames have run by here, so an earlier number would lie in the past.
    script.TapAt(17, CentreOf("Pause Button"));
    harness.Step(5);
    EXPECT_NE(box.rotation(), paused);
}

TEST_F(Showcase, ItsEffectsArePlayingAndThereAreTwoHundredSmallMeshes) {
    harness.Step(180);  // three seconds: the looping effects are full, the burst has been replayed
    int playing = 0, particles = 0;
    for (const char* name : {"Fountain", "Fire", "Sparks", "Burst"}) {
        const auto* system = GameObject::Find(name)->GetComponent<ParticleSystem>();
        playing += system->isPlaying();
        particles += system->particleCount();
    }
    EXPECT_EQ(playing, 4);
    EXPECT_GT(particles, 1800) << "the load the frame-rate goal is measured with";
    EXPECT_EQ(GameObject::Find("Crowd")->transform().childCount(), 200);
}

TEST_F(Showcase, APressOnNoButtonBringsUpTheJoystick) {
    // The press is never released, so the stick is still held when read. The finger moves 100 to
    // the right at the same height.
    script.PressAt(3, {270.0f, 420.0f});
    script.MoveAt(4, {370.0f, 420.0f});
    harness.Step(3);
    const auto* stick = GameObject::Find("VirtualJoystick")->GetComponent<VirtualJoystick>();
    ASSERT_TRUE(stick->isHeld());
    EXPECT_GT(stick->Horizontal(), 0.9f);
}

}  // namespace
