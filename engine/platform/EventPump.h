#pragma once
// EventPump: drains SDL's event queue once per frame. The primary pointer (mouse button 0, or the first finger
// down) and the keyboard go to a LiveInputSource as InputEvents in pixels from the bottom-left corner; a change
// of the window's size updates Screen; closing the window asks the runner to stop.
//
//   EventPump pump(&liveInput, window.get());
//   pump.Poll();                              // before engine.RunFrame
//   if (pump.quitRequested()) break;

#include "engine/core/Math.h"
#include "engine/input/Key.h"

#include <bitset>
#include <cstdint>
#include <optional>

union SDL_Event;

namespace engine {

class LiveInputSource;
class Window;

/// The game's key for an SDL key code, or Key::None for keys the game does not know.
Key KeyFromSdlKeycode(int32_t keycode);

class EventPump {
public:
    /// Forwards to `input` (nullptr: events are drained and dropped, as in a replay). `window` gives the
    /// drawable size on resizes; without one positions are taken as pixels. Neither is owned.
    explicit EventPump(LiveInputSource* input, Window* window = nullptr);

    void SetInput(LiveInputSource* input) { m_input = input; }
    /// Window units and drawable pixels, for pointer positions (the window sets them; tests may too).
    void SetWindowSize(Vector2 windowUnits, Vector2 pixels);

    /// Handles every event waiting in SDL's queue.
    void Poll();
    /// Handles one event.
    void Handle(const SDL_Event& event);

    /// The window was closed (or the system asked the program to quit).
    bool quitRequested() const { return m_quitRequested; }
    /// False from the moment the window loses the keyboard focus until it has it again (the game pauses then).
    bool focused() const { return m_focused; }
    /// Resizes handled since the last call; true once per resize burst.
    bool TakeResized();

private:
    void PointerDown(Vector2 pixels);
    void PointerMove(Vector2 pixels);
    void PointerUp(Vector2 pixels);
    void ReleaseEverything();
    void Resize(int windowWidth, int windowHeight);
    /// Window units from the top-left corner to pixels from the bottom-left corner.
    Vector2 FromWindow(float x, float y) const;
    /// A finger's normalised position (0 to 1 from the top-left) to pixels from the bottom-left.
    Vector2 FromTouch(float x, float y) const;

    LiveInputSource* m_input;
    Window* m_window;
    Vector2 m_windowUnits;
    Vector2 m_pixels;
    Vector2 m_lastPointer{0.0f};
    std::optional<int64_t> m_primaryFinger;  // the finger that is the primary pointer while it is down
    bool m_mouseDown = false;
    bool m_quitRequested = false;
    bool m_focused = true;
    bool m_resized = false;
    std::bitset<kKeyCount> m_keysDown;
};

}  // namespace engine
