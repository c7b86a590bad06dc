// SDL events as the game receives them: the primary pointer in pixels from the bottom-left (mouse button 0 or the
// first finger), keys by layout, focus loss releasing what was held, resizes updating the screen.
#include "engine/core/Screen.h"
#include "engine/input/LiveInputSource.h"
#include "engine/platform/EventPump.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace engine;

// Hands made-up SDL events to an EventPump and compares the InputEvents that reach the
// LiveInputSource behind it. Events go in through Handle, or through SDL's own queue and Poll;
// Taken then draws out what the pump made of them. A test can send a whole sequence, because the
// pump remembers what is held between events. gtest builds a new fixture for each test, so only
// the static Screen could carry over, and it is reset on both sides.
struct Pump : ::testing::Test {
    LiveInputSource input;
    // Declared after input because it takes input's address: members are built in order and
    // destroyed in reverse, so input outlives the pump.
    EventPump pump{&input};

    Pump() {
        Screen::Reset();
        // A window of 270 × 480 units shown on 540 × 960 pixels, as on a screen that scales by two.
        pump.SetWindowSize({270.0f, 480.0f}, {540.0f, 960.0f});
    }
    ~Pump() override { Screen::Reset(); }

    // Taking also empties the source, so a second call returns only what arrived since the first.
    std::vector<InputEvent> Taken() {
        std::vector<InputEvent> events;
        input.Collect(0, events);
        return events;
    }

    // Positions are in window units from the top-left, as SDL gives them. SDL_Event is a union, so
    // only the member that matches the type may be filled; a motion event therefore ignores the
    // button argument.
    static SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            e.motion.which = which;
        } else {
            e.button.x = x;
            e.button.y = y;
            e.button.button = button;
            e.button.which = which;
        }
        return e;
    }
    // SDL gives finger positions as fractions of the window, 0 to 1 from the top-left, not in
    // window units.
    static SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    static SDL_Event KeyEvent(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        e.key.repeat = repeat;
        return e;
    }
    // For a size change, data1 and data2 are the new width and height in window units.
    static SDL_Event WindowEvent(Uint8 what, int data1 = 0, int data2 = 0) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        e.window.data1 = data1;
        e.window.data2 = data2;
        return e;
    }
};

TEST_F(Pump, MouseButtonZeroIsThePointerInPixelsFromTheBottomLeft) {
    pump.Handle(Mouse(SDL_MOUSEMOTION, 10, 10));  // no hover: nothing until the button is down
    pump.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 0, 0));
    pump.Handle(Mouse(SDL_MOUSEMOTION, 135, 240));
    pump.Handle(Mouse(SDL_MOUSEBUTTONUP, 270, 480));
    pump.Handle(Mouse(SDL_MOUSEMOTION, 20, 20));
    // Units double and y flips: (135, 240) becomes x = 135 * 2 = 270 and y = 960 - 240 * 2 = 480.
    // The motions before the press and after the release leave no event.
    const std::vector<InputEvent> expected{InputEvent::PointerDown({0.0f, 960.0f}),
                                           InputEvent::PointerMove({270.0f, 480.0f}),
                                           InputEvent::PointerUp({540.0f, 0.0f})};
    EXPECT_EQ(Taken(), expected);
}

TEST_F(Pump, OtherButtonsAndMouseEventsMadeUpFromTouchesAreDropped) {
    pump.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT));
    pump.Handle(Mouse(SDL_MOUSEBUTTONUP, 5, 5, SDL_BUTTON_RIGHT));
    // The left button this time, so only the SDL_TOUCH_MOUSEID source tells it from a real click.
    // Let through, one touch would count twice, as finger and as mouse.
    pump.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    pump.Handle(Mouse(SDL_MOUSEMOTION, 6, 6, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    pump.Handle(Mouse(SDL_MOUSEBUTTONUP, 5, 5, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    EXPECT_TRUE(Taken().empty());
}

TEST_F(Pump, TheFirstFingerDownIsThePointerUntilItLifts) {
    pump.Handle(Finger(SDL_FINGERDOWN, 7, 0.25f, 0.75f));
    pump.Handle(Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f));  // a second finger while the first is down
    pump.Handle(Finger(SDL_FINGERMOTION, 8, 0.8f, 0.8f));
    pump.Handle(Finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f));
    // Lifting a finger that is not the pointer must not release the pointer.
    pump.Handle(Finger(SDL_FINGERUP, 8, 0.8f, 0.8f));
    pump.Handle(Finger(SDL_FINGERUP, 7, 0.5f, 0.25f));
    pump.Handle(Finger(SDL_FINGERDOWN, 8, 1.0f, 0.0f));  // now the next finger down takes over
    // Fractions scale by the pixel size: (0.25, 0.75) gives x = 0.25 * 540 = 135 and y = (1 -
    // 0.75) * 960 = 240.
    const std::vector<InputEvent> expected{
        InputEvent::PointerDown({135.0f, 240.0f}), InputEvent::PointerMove({270.0f, 480.0f}),
        InputEvent::PointerUp({270.0f, 720.0f}), InputEvent::PointerDown({540.0f, 960.0f})};
    EXPECT_EQ(Taken(), expected);
}

TEST_F(Pump, KeysFollowTheLayoutAndARepeatIsNotAnotherPress) {
    struct Case {
        SDL_Keycode sdl;
        Key key;
    };
    // Both ends of each run of letters, digits, keypad digits and function keys, then single keys.
    // Keypad Enter shares Return, and a key the engine does not list maps to None.
    const Case cases[] = {
        {SDLK_a, Key::A},           {SDLK_z, Key::Z},          {SDLK_0, Key::Digit0},        {SDLK_9, Key::Digit9},
        {SDLK_KP_0, Key::Keypad0},  {SDLK_KP_9, Key::Keypad9}, {SDLK_F1, Key::F1},           {SDLK_F12, Key::F12},
        {SDLK_UP, Key::Up},         {SDLK_SPACE, Key::Space},  {SDLK_KP_ENTER, Key::Return}, {SDLK_ESCAPE, Key::Escape},
        {SDLK_RALT, Key::RightAlt}, {SDLK_CAPSLOCK, Key::None}};
    for (const Case& c : cases) EXPECT_EQ(KeyFromSdlKeycode(c.sdl), c.key) << SDL_GetKeyName(c.sdl);

    pump.Handle(KeyEvent(SDL_KEYDOWN, SDLK_c));
    pump.Handle(KeyEvent(SDL_KEYDOWN, SDLK_c, 1));
    // A key that maps to None produces no event at all.
    pump.Handle(KeyEvent(SDL_KEYDOWN, SDLK_CAPSLOCK));
    pump.Handle(KeyEvent(SDL_KEYUP, SDLK_c));
    const std::vector<InputEvent> expected{InputEvent::KeyDown(Key::C), InputEvent::KeyUp(Key::C)};
    EXPECT_EQ(Taken(), expected);
}

TEST_F(Pump, LosingFocusReleasesThePointerAndTheKeysThatAreHeldAndPausesUntilItComesBack) {
    pump.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 100, 100));
    pump.Handle(Mouse(SDL_MOUSEMOTION, 110, 100));
    pump.Handle(KeyEvent(SDL_KEYDOWN, SDLK_w));
    pump.Handle(KeyEvent(SDL_KEYDOWN, SDLK_LSHIFT));
    // Let go before the focus is lost, so no second release may be made up for it.
    pump.Handle(KeyEvent(SDL_KEYUP, SDLK_LSHIFT));
    (void)Taken();
    pump.Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    pump.Handle(Mouse(SDL_MOUSEBUTTONUP, 110, 100));  // arrives late, after the release was made up
    // The made-up release uses the last known position, (110, 100): x = 110 * 2 = 220, y = 960 -
    // 100 * 2 = 760. The late button-up adds nothing.
    const std::vector<InputEvent> expected{InputEvent::PointerUp({220.0f, 760.0f}), InputEvent::KeyUp(Key::W)};
    EXPECT_EQ(Taken(), expected);
    EXPECT_FALSE(pump.focused()) << "the game pauses in the background";
    pump.Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_TRUE(pump.focused());
}

TEST_F(Pump, AResizeSetsTheScreenAndTheSafeAreaAndPositionsFollowIt) {
    pump.Handle(WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 400, 300));
    EXPECT_TRUE(pump.TakeResized());
    // Asking clears the flag, so each resize is reported once.
    EXPECT_FALSE(pump.TakeResized());
    // The scale of two still holds: 400 × 300 units are 800 × 600 pixels.
    EXPECT_EQ(Screen::width, 800);
    EXPECT_EQ(Screen::height, 600);
    EXPECT_EQ(Screen::safeArea, (ScreenRect{0.0f, 0.0f, 800.0f, 600.0f}));
    pump.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 100, 0));
    // The top edge is now y = 600; with the old height it would have come out as 960.
    EXPECT_EQ(Taken(), std::vector<InputEvent>{InputEvent::PointerDown({200.0f, 600.0f})});
}

TEST_F(Pump, ClosingTheWindowOrQuittingAsksToStop) {
    EXPECT_FALSE(pump.quitRequested());
    pump.Handle(WindowEvent(SDL_WINDOWEVENT_CLOSE));
    EXPECT_TRUE(pump.quitRequested());
    // A fresh pump, since the first already answers true and could not show that SDL_QUIT is
    // enough by itself.
    EventPump other(&input);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    other.Handle(quit);
    EXPECT_TRUE(other.quitRequested());
}

TEST_F(Pump, PollTakesEverythingWaitingInTheQueueAndAReplayDropsIt) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    // Starting SDL may queue events of its own, which would upset the counts below.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_Event down = Mouse(SDL_MOUSEBUTTONDOWN, 27, 48);
    SDL_Event up = Mouse(SDL_MOUSEBUTTONUP, 27, 48);
    // SDL copies the event into its queue, so the same variable can be pushed again later.
    SDL_PushEvent(&down);
    SDL_PushEvent(&up);
    pump.Poll();
    EXPECT_EQ(Taken().size(), 2u);

    pump.SetInput(nullptr);  // a replay: the window's events are read (so that it stays responsive) and dropped
    SDL_PushEvent(&down);
    pump.Poll();
    EXPECT_TRUE(Taken().empty());
    SDL_Event pending;
    // Peeking removes nothing; a count of 0 shows that Poll drained the queue even with no input
    // to feed.
    EXPECT_EQ(SDL_PeepEvents(&pending, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT), 0);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

}  // namespace
