/*
 * Folds a frame's events into held states and went-down or went-up flags. BeginFrame has to run
 * before the frame's first Apply: it drops the old events and flags, while held states and the
 * pointer position carry over.
 */
#include "engine/input/InputState.h"

namespace engine {

void InputState::BeginFrame() {
    m_events.clear();
    m_pointerWentDown = false;
    m_pointerWentUp = false;
    m_keysWentDown.reset();
    m_keysWentUp.reset();
}

void InputState::Apply(const InputEvent& event) {
    m_events.push_back(event);
    switch (event.type) {
        case InputEventType::PointerDown:
            m_pointerPosition = event.position;
            // A repeated down sets no new flag but still moves the pointer and stays in the event
            // list.
            if (!m_pointerIsDown) {
                m_pointerIsDown = true;
                m_pointerWentDown = true;
            }
            break;
        case InputEventType::PointerMove: m_pointerPosition = event.position; break;
        case InputEventType::PointerUp:
            m_pointerPosition = event.position;
            // A down and up within one frame leave both flags set.
            if (m_pointerIsDown) {
                m_pointerIsDown = false;
                m_pointerWentUp = true;
            }
            break;
        case InputEventType::KeyDown:
            // Valid comes first, so only keys that pass it are used as an index.
            if (Valid(event.key) && !m_keysDown.test(Index(event.key))) {
                m_keysDown.set(Index(event.key));
                m_keysWentDown.set(Index(event.key));
            }
            break;
        case InputEventType::KeyUp:
            if (Valid(event.key) && m_keysDown.test(Index(event.key))) {
                m_keysDown.reset(Index(event.key));
                m_keysWentUp.set(Index(event.key));
            }
            break;
    }
}

}  // namespace engine
