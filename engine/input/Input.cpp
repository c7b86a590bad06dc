/*
 * Answers from the installed system, or from one shared state with nothing pressed.
 */
#include "engine/input/Input.h"

#include "engine/input/InputSystem.h"

namespace engine {

const InputState& Input::state() {
    static const InputState kNothingPressed;
    return s_system ? s_system->state() : kNothingPressed;
}

}  // namespace engine
