#pragma once
// The input of one frame as game code and UI read it: the primary pointer (went down, held, went up, position)
// and every key (went down, held, went up), built from the frame's events in order.

#include "engine/core/Math.h"
#include "engine/input/InputEvent.h"
#include "engine/input/Key.h"

#include <bitset>
#include <span>
#include <vector>

namespace engine {

class InputState {
public:
    /// Starts a new frame: clears the went-down and went-up flags and the frame's events; what is held stays held.
    void BeginFrame();
    /// Applies one event of this frame. A press of something already down and a release of something already up
    /// change nothing but the pointer position: streams that repeat them (key repeat) do not fire twice.
    void Apply(const InputEvent& event);

    /// The primary pointer went down this frame.
    bool pointerWentDown() const { return m_pointerWentDown; }
    /// The primary pointer is down this frame; also in the frame it went down, even if it went up again in it.
    bool pointerHeld() const { return m_pointerIsDown || m_pointerWentDown; }
    /// The primary pointer went up this frame.
    bool pointerWentUp() const { return m_pointerWentUp; }
    /// Pixels from the bottom-left corner: where the last pointer event of this or an earlier frame was.
    Vector2 pointerPosition() const { return m_pointerPosition; }

    /// `key` went down this frame.
    bool keyWentDown(Key key) const { return Valid(key) && m_keysWentDown.test(Index(key)); }
    /// `key` is down this frame; also in the frame it went down, even if it went up again in it.
    bool keyHeld(Key key) const { return Valid(key) && (m_keysDown.test(Index(key)) || keyWentDown(key)); }
    /// `key` went up this frame.
    bool keyWentUp(Key key) const { return Valid(key) && m_keysWentUp.test(Index(key)); }

    /// This frame's events in the order they happened (UI hit-tests each press and release where it happened).
    std::span<const InputEvent> events() const { return m_events; }

private:
    static bool Valid(Key key) { return key > Key::None && key < Key::Count; }
    static size_t Index(Key key) { return static_cast<size_t>(key); }

    std::vector<InputEvent> m_events;
    Vector2 m_pointerPosition{0.0f, 0.0f};
    bool m_pointerIsDown = false;  // after the last event applied
    bool m_pointerWentDown = false;
    bool m_pointerWentUp = false;
    std::bitset<kKeyCount> m_keysDown;  // after the last event applied
    std::bitset<kKeyCount> m_keysWentDown;
    std::bitset<kKeyCount> m_keysWentUp;
};

}  // namespace engine
