// The frame's input state: pointer and keys going down, held and up across frames, events inside one frame,
// repeated presses, the live source and what headless code without input reads.
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/LiveInputSource.h"
#include "engine/input/ScriptedInputSource.h"
#include "tests/support/Harness.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace engine;

// "DHU x,y": went down, held, went up (a dash where not), then the position, as game code reads them.
std::string Pointer() {
    const Vector3 at = Input::mousePosition();
    return fmt::format("{}{}{} {},{}", Input::GetMouseButtonDown(0) ? 'D' : '-', Input::GetMouseButton(0) ? 'H' : '-',
                       Input::GetMouseButtonUp(0) ? 'U' : '-', at.x, at.y);
}

// Same three marks as Pointer, for one key and without a position. A key pressed and released
// inside one frame reads "DHU".
std::string KeyNow(Key key) {
    return fmt::format("{}{}{}", Input::GetKeyDown(key) ? 'D' : '-', Input::GetKey(key) ? 'H' : '-',
                       Input::GetKeyUp(key) ? 'U' : '-');
}

// The order of the members matters: `input` is built from the address of `script`, and being
// declared last it is destroyed first, while the script and the engine that point to or are used
// by it still exist.
struct ScriptedInput : ::testing::Test {
    test::Harness harness;
    ScriptedInputSource script;
    InputSystem input{&script};

    ScriptedInput() {
        // Both calls are needed: the engine samples the system it is given, while the static Input
        // calls that Pointer and KeyNow make read the one passed to Use.
        harness.engine.SetInput(&input);
        Input::Use(&input);
    }

    // Runs `frames` frames and notes what `read` says after each (the state stays readable until the next frame).
    template <class Read>
    std::vector<std::string> Frames(int frames, Read read) {
        std::vector<std::string> seen;
        for (int i = 0; i < frames; ++i) {
            // One frame at a time, since "down" and "up" last a single frame: Step(5) would leave
            // just the fifth to read. The harness keeps counting between calls, so a second call
            // carries on where the first stopped.
            harness.Step(1);
            seen.push_back(read());
        }
        return seen;
    }
};

TEST_F(ScriptedInput, TapGoesDownThenIsHeldThenGoesUp) {
    // The last argument is the number of frames from down to up: down in frame 2, held in 3, up in
    // 4. The position stays at 100,200 after the release.
    script.TapAt(2, {100.0f, 200.0f}, 2);
    EXPECT_EQ(Frames(5, Pointer),
              (std::vector<std::string>{"--- 0,0", "DH- 100,200", "-H- 100,200", "--U 100,200", "--- 100,200"}));
    EXPECT_EQ(script.pending(), 0u);
}

TEST_F(ScriptedInput, OnlyButtonZeroIsThePointer) {
    script.PressAt(1, {5.0f, 5.0f});
    harness.Step(1);
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonDown(1));
    EXPECT_FALSE(Input::GetMouseButton(1));
    // An index below zero is answered with false, like a button that does not exist.
    EXPECT_FALSE(Input::GetMouseButton(-1));
}

TEST_F(ScriptedInput, DragMovesThePointerOneStepPerFrame) {
    // Three steps of (30, 10) follow the press, and the last one arrives as the release: down in
    // frame 1, moves in 2 and 3, up in 4 at the end point.
    script.DragAt(1, {0.0f, 0.0f}, {90.0f, 30.0f}, 3);
    EXPECT_EQ(Frames(5, Pointer),
              (std::vector<std::string>{"DH- 0,0", "-H- 30,10", "-H- 60,20", "--U 90,30", "--- 90,30"}));
}

TEST_F(ScriptedInput, PressAndReleaseInsideOneFrameBothShowInThatFrame) {
    // A press counts as held for its whole frame even when it is released before the frame ends,
    // hence "DHU". The release of an earlier press gives "--U" instead.
    script.TapAt(2, {10.0f, 20.0f}, 0);
    // A held pointer released and pressed again inside frame 5 went up and down in it, and is still held.
    script.PressAt(4, {1.0f, 1.0f});
    script.ReleaseAt(5, {2.0f, 2.0f});
    script.PressAt(5, {3.0f, 3.0f});
    EXPECT_EQ(Frames(6, Pointer),
              (std::vector<std::string>{"--- 0,0", "DHU 10,20", "--- 10,20", "DH- 1,1", "DHU 3,3", "-H- 3,3"}));
}

TEST_F(ScriptedInput, KeysGoDownAreHeldAndGoUpEachOnItsOwn) {
    script.KeyPressAt(1, Key::Space, 2);
    script.KeyPressAt(2, Key::C, 0);
    // Key::Up is never scripted, so its dashes show that the events of the other two keys do not
    // leak into it.
    const auto both = [] { return KeyNow(Key::Space) + " " + KeyNow(Key::C) + " " + KeyNow(Key::Up); };
    EXPECT_EQ(Frames(4, both), (std::vector<std::string>{"DH- --- ---", "-H- DHU ---", "--U --- ---", "--- --- ---"}));
}

TEST_F(ScriptedInput, RepeatedPressesAndStrayReleasesDoNotFireAgain) {
    script.KeyDownAt(1, Key::A);
    script.KeyDownAt(2, Key::A);  // key repeat while held
    script.KeyUpAt(3, Key::A);
    script.KeyUpAt(4, Key::A);  // already up
    EXPECT_EQ(Frames(4, [] { return KeyNow(Key::A); }), (std::vector<std::string>{"DH-", "-H-", "--U", "---"}));

    // Four frames have already run, so the next call to Frames covers frames 5 to 7.
    script.ReleaseAt(5, {7.0f, 8.0f});  // never pressed: only the position moves
    script.PressAt(6, {1.0f, 1.0f});
    // A press while already down gives "-H-" and not "DH-", but its position is still taken.
    script.PressAt(7, {2.0f, 2.0f});
    EXPECT_EQ(Frames(3, Pointer), (std::vector<std::string>{"--- 7,8", "DH- 1,1", "-H- 2,2"}));
}

TEST_F(ScriptedInput, FrameEventsAreListedInTheOrderTheyHappened) {
    script.PressAt(2, {10.0f, 10.0f});
    script.MoveAt(2, {20.0f, 10.0f});
    script.ReleaseAt(2, {30.0f, 10.0f});
    script.KeyDownAt(2, Key::Return);
    harness.Step(2);
    // The events are copied into a vector below because std::span has no comparison of its own.
    const std::span<const InputEvent> events = Input::state().events();
    EXPECT_EQ(std::vector<InputEvent>(events.begin(), events.end()),
              (std::vector<InputEvent>{InputEvent::PointerDown({10.0f, 10.0f}), InputEvent::PointerMove({20.0f, 10.0f}),
                                       InputEvent::PointerUp({30.0f, 10.0f}), InputEvent::KeyDown(Key::Return)}));
    // The list belongs to one frame: the next one, with nothing scripted, starts it empty.
    harness.Step(1);
    EXPECT_TRUE(Input::state().events().empty());
}

TEST_F(ScriptedInput, EventScriptedForAFrameAlreadyBegunComesInTheNextFrame) {
    harness.Step(3);
    // Frames 1 to 3 are over, so an event for frame 2 is late. It is delivered in frame 4, the
    // first entry noted below, and not dropped.
    script.TapAt(2, {4.0f, 4.0f}, 0);
    EXPECT_EQ(Frames(2, Pointer), (std::vector<std::string>{"DHU 4,4", "--- 4,4"}));
}

TEST(LiveInput, PushedEventsReachTheNextFrameOnceInOrder) {
    test::Harness harness;
    LiveInputSource live;
    InputSystem input(&live);
    harness.engine.SetInput(&input);
    Input::Use(&input);

    // Pushed events carry no frame number. They wait in the queue until a frame takes them all.
    live.Push(InputEvent::PointerDown({50.0f, 60.0f}));
    live.Push(InputEvent::PointerMove({55.0f, 60.0f}));
    live.Push(InputEvent::KeyDown(Key::Escape));
    EXPECT_EQ(live.pending(), 3u);
    EXPECT_FALSE(Input::GetMouseButton(0));  // nothing before the frame samples it

    harness.Step(1);
    // The press came at 50,60 and the move to 55,60 in the same frame, so the press is read with
    // the frame's last position.
    EXPECT_EQ(Pointer(), "DH- 55,60");
    EXPECT_TRUE(Input::GetKeyDown(Key::Escape));
    EXPECT_EQ(live.pending(), 0u);

    harness.Step(1);
    EXPECT_EQ(Pointer(), "-H- 55,60");
    EXPECT_FALSE(Input::GetKeyDown(Key::Escape));
    EXPECT_TRUE(Input::GetKey(Key::Escape));
}

TEST(NoInput, ReadsAsNothingPressedWhenNoneIsInstalledOrTheSystemIsGone) {
    test::Harness harness;
    Input::Use(nullptr);
    harness.Step(1);
    EXPECT_EQ(Pointer(), "--- 0,0");
    EXPECT_EQ(KeyNow(Key::Space), "---");

    {
        ScriptedInputSource script;
        // Frame 2, because this harness has already run one frame above.
        script.PressAt(2, {9.0f, 9.0f});
        script.KeyDownAt(2, Key::Space);
        InputSystem input(&script);
        harness.engine.SetInput(&input);
        Input::Use(&input);
        harness.Step(1);
        EXPECT_EQ(Pointer(), "DH- 9,9");
        // The engine must let go of the system before the end of this block destroys it.
        // Input::Use is deliberately left alone, so the checks below show that Input forgets a
        // destroyed system by itself.
        harness.engine.SetInput(nullptr);
    }
    EXPECT_EQ(Input::system(), nullptr);
    // The position falls back to 0,0 as well, where a live system would have kept 9,9.
    EXPECT_EQ(Pointer(), "--- 0,0");
    EXPECT_EQ(KeyNow(Key::Space), "---");
}

}  // namespace
