/*
 * Each frame places the object's rectangle beside the pointer, then sets its tilt and colour from
 * what is held at that moment.
 */
#include "game/ui/CursorMove.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

void CursorMove::Update() {
    const engine::Vector3 pointer = engine::Input::mousePosition();
    auto* rect = gameObject().GetComponent<engine::RectTransform>();
    if (!rect) return;
    // With x = 10 and y = 20, a pointer at (300, 500) puts the rectangle at (310, 480).
    rect->SetPosition(engine::Vector3(pointer.x + x, pointer.y - y, 0.0f));
    rect->SetRotationZ(engine::Input::GetMouseButton(0) ? kPressedTilt : 0.0f);
    if (auto* image = gameObject().GetComponent<engine::Image>())
        image->color = engine::Input::GetKey(engine::Key::Space) ? c[1] : c[0];
}
