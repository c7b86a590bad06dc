#pragma once
// UISystem: the pointer's way into the interface. It is the frame's input stage, wrapped around the real one: it
// lets the input system sample the frame, writes the canvases' layout into their Transforms (see
// Canvas::UpdateAllLayouts), then walks the frame's pointer events in the order they happened,
// hit-testing each press and release against the canvases, clicking buttons and driving the virtual joysticks.
// So clicks have been raised and joystick values are current before the frame's pending Starts, FixedUpdates and
// Updates run. The input state is left as it is: a tap on a button still counts as a tap for game code.
//
//   InputSystem input(&source);
//   UISystem ui(&input);
//   engine.SetInput(&ui);      // sampled first in every frame, in place of &input
//   Input::Use(&input);        // what game code reads
//
// Hit-testing: the top-most element under the point (the last in draw order, canvases back to front) that takes
// the pointer wins: an enabled graphic marked as a raycast target, or an enabled button. The press belongs to the
// button of that element (itself or its nearest ancestor with an enabled Button). A button that is not
// interactable keeps the press and nothing clicks: what the player sees on top is what the finger touches.
// A press and a release over the same clickable button click it; a release anywhere else clicks nothing.
// A press on no button, inside a joystick's touch area, goes to the top-most such joystick.

#include "engine/core/FrameStages.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/InputEvent.h"

#include <span>

namespace engine {

class Button;
class VirtualJoystick;

/// What a press at one screen point lands on.
struct PointerHit {
    /// The top-most element under the point that takes the pointer, or nullptr.
    GameObject* object = nullptr;
    /// The enabled button that element belongs to (on it or on its nearest ancestor), or nullptr.
    Button* button = nullptr;
    /// The top-most enabled joystick whose touch area holds the point, or nullptr (whatever lies over it).
    VirtualJoystick* joystick = nullptr;
};

class UISystem final : public InputStage {
public:
    /// Samples `input` first in every frame; nullptr: only the interface work (the caller samples input itself).
    explicit UISystem(InputStage* input = nullptr) : m_input(input) {}
    UISystem(const UISystem&) = delete;
    UISystem& operator=(const UISystem&) = delete;

    /// The stage sampled before the interface work. Not owned.
    void SetInput(InputStage* input) { m_input = input; }

    /// Samples the wrapped input stage, then processes the pointer events of Input::state().
    void Sample() override;
    /// Hit-tests presses and releases (pixels from the bottom-left) in order, clicks, drives joysticks.
    void ProcessPointerEvents(std::span<const InputEvent> events);

    /// What a press at `screenPoint` (pixels from the bottom-left) would land on now.
    static PointerHit Raycast(const Vector2& screenPoint);

    /// The button the pointer went down on, while it is held; nullptr otherwise.
    Button* pressedButton() const { return m_pressedButton.get(); }
    /// The joystick tracking the held pointer; nullptr otherwise.
    VirtualJoystick* activeJoystick() const { return m_joystick.get(); }

private:
    void Press(const Vector2& at);
    void Move(const Vector2& at);
    void Release(const Vector2& at);

    InputStage* m_input = nullptr;
    Ref<Button> m_pressedButton;
    Ref<VirtualJoystick> m_joystick;
    bool m_pointerDown = false;  // as the input state sees it: repeated presses and releases change nothing
};

}  // namespace engine
