/*
 * Derives the tint from the button's state; disabled outranks pressed.
 */
#include "engine/ui/Button.h"

namespace engine {

Color Button::tint() const {
    if (!interactable) return disabledColor;
    return m_pressed ? pressedColor : normalColor;
}

}  // namespace engine
