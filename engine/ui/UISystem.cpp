/*
 * Turns the frame's pointer events into button clicks and joystick movement. Sample refreshes
 * input and layout, then ProcessPointerEvents sends each event to Press, Move or Release, with
 * m_pointerDown deciding whether a press or release counts. Press hands the pointer to one button
 * or one joystick, never both, and that target is remembered until Release lets it go. Press and
 * Release both find what lies under the point through Raycast.
 */
#include "engine/ui/UISystem.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VirtualJoystick.h"

#include <exception>

namespace engine {
namespace {

bool TakesPointer(const GameObject& go) {
    for (const Graphic* g : go.GetComponents<Graphic>())
        if (g->enabled() && g->raycastTarget) return true;
    const Button* button = go.GetComponent<Button>();
    return button && button->enabled();
}

// A disabled button is passed over and the climb goes on, so a picture inside a button resolves to
// that button.
Button* ButtonOf(GameObject& go) {
    for (const Transform* t = &go.transform(); t; t = t->parent()) {
        Button* button = t->gameObject().GetComponent<Button>();
        if (button && button->enabled()) return button;
    }
    return nullptr;
}

// Exceptions end here, so a failing handler does not stop the frame's remaining pointer events. If
// an OnAnyClick handler throws out of Raise, the button's own onClick is not raised.
void Click(Button& button) {
    try {
        Button::OnAnyClick.Raise(button);
        button.onClick.Raise();
    } catch (const std::exception& e) {
        Log::Error("UISystem: a click handler of button '{0}' failed: {1}", button.gameObject().name, e.what());
    } catch (...) {
        Log::Error("UISystem: a click handler of button '{0}' failed", button.gameObject().name);
    }
}

}  // namespace

void UISystem::Sample() {
    // Must come first: the events read below are the ones this leaves in the input state.
    if (m_input) m_input->Sample();
    Canvas::UpdateAllLayouts();  // Transforms read current pixels before anyone reads or places widgets
    ProcessPointerEvents(Input::state().events());
}

void UISystem::ProcessPointerEvents(std::span<const InputEvent> events) {
    for (const InputEvent& event : events) {
        switch (event.type) {
            case InputEventType::PointerDown:
                if (m_pointerDown) {
                    Move(event.position);  // a repeated press only moves the pointer, as in the input state
                } else {
                    m_pointerDown = true;
                    Press(event.position);
                }
                break;
            case InputEventType::PointerMove: Move(event.position); break;
            case InputEventType::PointerUp:
                if (!m_pointerDown) {
                    // A release without a press clicks nothing.
                    Move(event.position);
                } else {
                    m_pointerDown = false;
                    Release(event.position);
                }
                break;
            case InputEventType::KeyDown:
            case InputEventType::KeyUp: break;
        }
    }
}

// The scan never stops early, and the object and the joystick are tracked apart. With a
// raycast-target picture that belongs to no button drawn over a joystick, the result holds both,
// and Press starts the joystick.
PointerHit UISystem::Raycast(const Vector2& screenPoint) {
    PointerHit hit;
    // Back to front; a later element that holds the point lies over every earlier one.
    for (Canvas* canvas : Canvas::AllInDrawOrder()) {
        for (RectTransform* element : canvas->ElementsInDrawOrder()) {
            GameObject& go = element->gameObject();
            const bool takes = TakesPointer(go);
            VirtualJoystick* joystick = go.GetComponent<VirtualJoystick>();
            if (joystick && !joystick->enabled()) joystick = nullptr;
            if ((!takes && !joystick) || !element->Contains(screenPoint)) continue;
            if (takes) hit.object = &go;
            if (joystick) hit.joystick = joystick;
        }
    }
    // Looked up for the winner only, so a button covered by an unrelated graphic is not found.
    if (hit.object) hit.button = ButtonOf(*hit.object);
    return hit;
}

void UISystem::Press(const Vector2& at) {
    const PointerHit hit = Raycast(at);
    if (hit.button) {
        // A button that is not interactable keeps the press: nothing beneath it clicks, no joystick appears.
        if (hit.button->IsClickable()) {
            m_pressedButton = hit.button;
            hit.button->m_pressed = true;
        }
        return;
    }
    if (hit.joystick) {
        m_joystick = hit.joystick;
        hit.joystick->PointerDown(at);
    }
}

void UISystem::Move(const Vector2& at) {
    if (VirtualJoystick* joystick = m_joystick.get()) joystick->PointerMove(at);
}

void UISystem::Release(const Vector2& at) {
    if (VirtualJoystick* joystick = m_joystick.get()) {
        joystick->PointerMove(at);
        joystick->PointerUp();
    }
    m_joystick.Reset();

    // The press is forgotten before Click runs, so a handler that asks for pressedButton() gets
    // nullptr.
    Button* pressed = m_pressedButton.get();
    m_pressedButton.Reset();
    if (!pressed) return;
    pressed->m_pressed = false;
    // Clickability is asked again because the button may have changed while it was held.
    if (Raycast(at).button == pressed && pressed->IsClickable()) Click(*pressed);
}

}  // namespace engine
