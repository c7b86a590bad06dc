// The game camera's follow (snap factors by mode and frame time), the joystick zoom and its bounds, the modes,
// and the lab camera's one forward move.
#include "tests/game/GameFixture.h"

#include "content/camera/CameraRig.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/VirtualJoystick.h"
#include "game/camera/CameraManager.h"
#include "game/flow/GameManager.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using Mode = CameraManager::CameraMode;

// Base class first, then members in order: the rig and the hero are built through the fixture's
// harness before the constructor body runs, so the body can already use both.
struct Follow : gametest::GameFixture {
    CameraManager& camera = *content::BuildCameraRig().GetComponent<CameraManager>();
    GameObject& hero = harness.scene().CreateObject("Hero");

    // The joystick is given to the GameManager before the single frame that starts the components,
    // and the hero is set as the player only after that frame.
    Follow() {
        GameObject& canvas = engine::CreateCanvas("Canvas");
        GameObject& stick = engine::CreateVirtualJoystick(canvas.transform());
        GameManager& game = harness.scene().CreateObject("GameManager").AddComponent<GameManager>();
        game.isDebugMode = true;
        game.variableJoystick = stick.GetComponent<engine::VirtualJoystick>();
        harness.Step(1);
        camera.SetPlayer(hero.transform());
    }
    Vector3 CameraAt() const { return camera.GameCamera->transform().position(); }
    /// Holds the joystick fully up (+1) or down (-1) from the next frame on.
    void HoldStick(float vertical) {
        // The press and the drag need separate frames: the first sets the touch down, the second
        // moves it 100 units up or down. Step(2) plays both, and since no release is scripted the
        // stick stays held when the helper returns.
        const engine::Vector2 press(270.0f, 200.0f);
        script.PressAt(engine::Time::frameCount + 1, press);
        script.MoveAt(engine::Time::frameCount + 2, press + engine::Vector2(0.0f, 100.0f * vertical));
        harness.Step(2);
    }
};

TEST_F(Follow, StartsInTransferModeWithTheTransferOffsets) {
    EXPECT_EQ(camera.cameraMode(), Mode::transfer);
    // A snap of 10 per second is what gives a 0.02 s transfer frame its share of 0.20 in the next
    // test.
    EXPECT_FLOAT_EQ(camera.speedSnap, 10.0f);
    EXPECT_EQ(camera.currentPositionOffset(), camera.positionOffsetTransfer);
    EXPECT_EQ(camera.currentRotationOffset(), camera.rotationOffsetTransfer);
}

TEST_F(Follow, EachFrameCoversFrameTimeTimesTheModesSnapOfTheRemainingDistanceAtMostAll) {
    struct Case {
        Mode mode;
        float frameTime;
        float covered;
    };
    // The share is frame time times snap, capped at 1: transfer gives 0.02 * 10 = 0.20, while 0.2
    // * 10 = 2 is cut to 1, so a slow frame lands on the target and does not overshoot. The
    // arena's 0.08 means a snap of 4. Mode value 7 is expected to behave like transfer.
    for (const Case& k : {Case{Mode::arena, 0.02f, 0.08f}, Case{Mode::transfer, 0.02f, 0.20f},
                          Case{Mode(7), 0.02f, 0.20f}, Case{Mode::transfer, 0.2f, 1.0f}}) {
        SCOPED_TRACE(int(k.mode));
        camera.SetCameraMode(k.mode);
        // Setting the player puts the camera at its offset at once, with no frame run. Each case
        // therefore starts with no distance left over from the hero's earlier moves.
        camera.SetPlayer(hero.transform());
        const Vector3 offset = k.mode == Mode::arena ? camera.positionOffsetArena : camera.positionOffsetTransfer;
        EXPECT_NEAR(glm::length(CameraAt() - (hero.transform().position() + offset)), 0.0f, 1e-4f);

        const Vector3 from = CameraAt();
        hero.transform().Translate(Vector3(10.0f, 0.0f, 0.0f), engine::Space::World);
        const Vector3 target = hero.transform().position() + offset;
        harness.engine.RunFrame(k.frameTime);
        // The target lies 10 units from the start, so the arena camera should travel 0.8 units and
        // the transfer camera 2 in one 0.02 s frame.
        EXPECT_NEAR(glm::length(CameraAt() - from) / glm::length(target - from), k.covered, 1e-4f);
        const Vector3 euler = k.mode == Mode::arena ? camera.rotationOffsetArena : camera.rotationOffsetTransfer;
        // Two unit vectors have a dot product of 1 only when they point the same way. Roll about
        // the view axis would not show here.
        EXPECT_NEAR(glm::dot(camera.GameCamera->transform().forward(), engine::math::Euler(euler) * Vector3(0, 0, 1)),
                    1.0f, 1e-5f);
    }
}

TEST_F(Follow, TheStickZoomsAFifthOfAUnitPerFrameWithinItsBoundsAndShowsInArenaMode) {
    camera.SetCameraMode(Mode::arena);
    HoldStick(1.0f);  // pushed up: the camera backs away
    harness.Step(60);
    EXPECT_FLOAT_EQ(camera.cameraJoystickOffset(), -3.0f);

    // Settled: the arena offset plus the zoom along the view axis.
    harness.Step(120);
    // At 8% per frame, 120 frames leave about 0.00005 of any gap, well inside the tolerance even
    // for 3 units of zoom. The factor -3 moves the camera back against its forward axis.
    const Vector3 expected =
        hero.transform().position() + camera.positionOffsetArena + camera.GameCamera->transform().forward() * -3.0f;
    EXPECT_NEAR(glm::length(CameraAt() - expected), 0.0f, 1e-3f);

    // The touch from the first HoldStick is still down, so it is lifted where the drag ended
    // before a second press is scripted.
    script.ReleaseAt(engine::Time::frameCount + 1, {270.0f, 300.0f});
    harness.Step(1);
    HoldStick(-1.0f);  // pulled down: nearer, a fifth of a unit per frame whatever the frame time
    // Read after HoldStick's own two frames, so that only the 0.1 s frame is measured. A zoom
    // scaled by frame time would grow by 1.0 there, not 0.2.
    const float before = camera.cameraJoystickOffset();
    harness.engine.RunFrame(0.1f);
    EXPECT_NEAR(camera.cameraJoystickOffset() - before, 0.2f, 1e-5f);
    // Crossing from -3 to 3 takes 30 frames at 0.2 each, so 60 frames must end against the upper
    // bound.
    harness.Step(60);
    EXPECT_FLOAT_EQ(camera.cameraJoystickOffset(), 3.0f);

    // The zoom keeps running in transfer mode, but the camera there ignores it; nothing moves once following
    // has stopped.
    camera.SetCameraMode(Mode::transfer);
    harness.Step(30);
    EXPECT_NEAR(glm::length(CameraAt() - (hero.transform().position() + camera.positionOffsetTransfer)), 0.0f, 1e-3f);
    camera.DisableFollowPlayer();
    const Vector3 still = CameraAt();
    hero.transform().Translate(Vector3(5.0f, 0.0f, 0.0f), engine::Space::World);
    harness.Step(5);
    EXPECT_EQ(CameraAt(), still);
}

TEST_F(Follow, TheLabCameraMovesForwardOnceAndRaisesItsEndOnce) {
    int ended = 0;
    camera.onCameraEndAnimation.Add([&] { ++ended; });
    engine::Transform& lab = camera.LabCamera->transform();
    const Vector3 start = lab.localPosition();

    // Three calls, at 0 s, 0.2 s and 0.6 s, must add up to one move. A restarted or repeated move
    // would leave the camera beyond 10 units or raise the end event again.
    camera.CameraLabAnimationForward();
    harness.Step(10);
    camera.CameraLabAnimationForward();  // during the move
    harness.Step(20);
    camera.CameraLabAnimationForward();  // after it
    harness.Step(30);
    EXPECT_EQ(ended, 1);
    EXPECT_NEAR(glm::length(lab.localPosition() - (start + Vector3(0.0f, 0.0f, 10.0f))), 0.0f, 1e-4f);
}

}  // namespace
