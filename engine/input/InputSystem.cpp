/*
 * Turns the frame's events into the state game code reads, giving the recorder the same list, in
 * the same order, that the state is built from.
 */
#include "engine/input/InputSystem.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace engine {

InputSystem::~InputSystem() {
    if (Input::system() == this) Input::Use(nullptr);
}

void InputSystem::Sample() {
    const int frame = Time::frameCount;
    m_events.clear();
    if (m_source) m_source->Collect(frame, m_events);
    if (m_recorder) m_recorder->Record(frame, m_events);
    m_state.BeginFrame();
    for (const InputEvent& event : m_events) m_state.Apply(event);
}

}  // namespace engine
