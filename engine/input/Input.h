#pragma once
// What game code reads: `Input::GetMouseButtonDown(0)`, `Input::mousePosition()`, `Input::GetKeyDown(Key::C)`.
// It reads the installed InputSystem's state of the current frame; with none installed nothing is pressed, so
// headless code without input runs unchanged.

#include "engine/core/Math.h"
#include "engine/input/InputState.h"
#include "engine/input/Key.h"

#include <span>

namespace engine {

class InputSystem;

class Input {
public:
    /// Makes `system` what every read below answers from; nullptr: nothing pressed. Not owned (an InputSystem
    /// uninstalls itself when destroyed).
    static void Use(InputSystem* system) { s_system = system; }
    /// The installed system; nullptr when none.
    static InputSystem* system() { return s_system; }

    /// Button 0 (the primary pointer: mouse button 0 or the first touch) went down this frame; other buttons: false.
    static bool GetMouseButtonDown(int button) { return button == 0 && state().pointerWentDown(); }
    /// Button 0 is down this frame (also in the frame it went down); other buttons: false.
    static bool GetMouseButton(int button) { return button == 0 && state().pointerHeld(); }
    /// Button 0 went up this frame; other buttons: false.
    static bool GetMouseButtonUp(int button) { return button == 0 && state().pointerWentUp(); }
    /// The pointer in pixels from the bottom-left corner of the screen, z = 0.
    static Vector3 mousePosition() { return Vector3(state().pointerPosition(), 0.0f); }

    /// `key` went down this frame.
    static bool GetKeyDown(Key key) { return state().keyWentDown(key); }
    /// `key` is down this frame (also in the frame it went down).
    static bool GetKey(Key key) { return state().keyHeld(key); }
    /// `key` went up this frame.
    static bool GetKeyUp(Key key) { return state().keyWentUp(key); }

    /// The whole state of this frame, with its events in order (for pointer hit-testing).
    static const InputState& state();

private:
    static inline InputSystem* s_system = nullptr;
};

}  // namespace engine
