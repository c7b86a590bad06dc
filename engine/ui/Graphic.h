#pragma once
// Graphic: the base of what a canvas draws (images, text). It has a colour and may take the pointer: a graphic
// that is a raycast target lies over what is drawn before it, so a panel keeps presses from the buttons beneath.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

class RectTransform;

class Graphic : public Component {
public:
    /// Multiplies the graphic's own look (sprite or glyphs); white leaves it as it is.
    Color color;
    /// Takes part in pointer hit-testing: a press on it lands on it (and on the button it belongs to, if any)
    /// rather than on what is drawn beneath.
    bool raycastTarget = true;

    /// The RectTransform beside it, or nullptr when it was built without one (then it is neither drawn nor hit).
    RectTransform* rectTransform() const;
};

}  // namespace engine
