#pragma once
// Button: a pointer press and release over it raises onClick (see UISystem for the hit-testing). Its hit area is
// its own rectangle and the graphics under it in the hierarchy. A button that is not interactable is still hit:
// it keeps the press for itself and nothing clicks.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Graphic;
class RectTransform;

class Button final : public Component {
public:
    /// Presses on a button that is not interactable click nothing; it is drawn with `disabledColor`.
    bool interactable = true;
    /// Raised once per click, after the release, before the frame's updates run.
    Event<> onClick;
    /// Class-level: raised with the button just before its onClick, for every button (the tap's sound). It
    /// outlives scene loads, so its subscribers remove themselves.
    static inline Event<Button&> OnAnyClick;

    /// The graphic the tint colours apply to (usually the image beside it); may be empty.
    Ref<Graphic> targetGraphic;
    Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    /// The pointer went down on it and has not been released yet.
    bool isPressed() const { return m_pressed; }
    /// The colour the target graphic is multiplied by now: disabled, pressed or normal.
    Color tint() const;
    /// Interactable, enabled and on an active object: a release over it would click it.
    bool IsClickable() const { return interactable && isActiveAndEnabled(); }

    void OnDisable() override { m_pressed = false; }

private:
    friend class UISystem;
    bool m_pressed = false;
};

}  // namespace engine
