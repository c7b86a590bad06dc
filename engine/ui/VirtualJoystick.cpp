/*
 * Turns a dragged pointer into a direction of length at most 1 and shows it with two images.
 * PointerDown fixes the press point, PointerMove measures from it, and PointerUp or OnDisable
 * returns the direction to zero and hides the images. CreateVirtualJoystick builds the object tree
 * and wires the images in.
 */
#include "engine/ui/VirtualJoystick.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {
namespace {

void PlaceAt(const Ref<Image>& image, const Vector2& at) {
    if (!image) return;
    if (RectTransform* rect = image->rectTransform()) {
        // The depth is kept; only x and y follow the pointer.
        const float z = rect->position().z;
        rect->SetPosition({at.x, at.y, z});
    }
}

}  // namespace

void VirtualJoystick::OnEnable() { ShowImages(false); }

void VirtualJoystick::OnDisable() {
    // A stick switched off mid-drag must not keep the hero running.
    m_held = false;
    m_direction = Vector2(0.0f);
    ShowImages(false);
}

void VirtualJoystick::PointerDown(const Vector2& at) {
    // Set before the PointerMove call below, which ignores moves while the stick is not held.
    m_held = true;
    m_pressPoint = at;
    ShowImages(true);
    PlaceAt(baseImage, at);
    PointerMove(at);
}

void VirtualJoystick::PointerMove(const Vector2& at) {
    if (!m_held) return;
    // The floor keeps a zero radius from dividing by zero. With radius 100 and dead zone 0.1, a
    // finger 150 pixels to the right gives 1.5, cut to (1, 0), and the handle stops at 100 pixels;
    // at 5 pixels the length is 0.05, so (0, 0) is reported.
    Vector2 deflection = (at - m_pressPoint) / std::max(radius, 1e-3f);
    const float length = glm::length(deflection);
    if (length > 1.0f) deflection /= length;
    // The handle follows the finger even inside the dead zone; only the reported values stay at zero there.
    m_direction = std::min(length, 1.0f) < deadZone ? Vector2(0.0f) : deflection;
    PlaceAt(handleImage, m_pressPoint + deflection * radius);
}

void VirtualJoystick::PointerUp() {
    m_held = false;
    m_direction = Vector2(0.0f);
    ShowImages(false);
}

void VirtualJoystick::ShowImages(bool shown) const {
    if (baseImage) baseImage->gameObject().SetActive(shown);
    if (handleImage) handleImage->gameObject().SetActive(shown);
}

GameObject& CreateVirtualJoystick(Transform& canvas, const VirtualJoystickDef& def) {
    GameObject& area = CreateUIObject(def.name, &canvas);
    RectTransform& areaRect = *area.GetComponent<RectTransform>();
    areaRect.SetAnchors({0.0f, 0.0f}, {1.0f, def.touchAreaHeight});
    // With no extra size, the rectangle is exactly the span of its anchors.
    areaRect.SetSizeDelta({0.0f, 0.0f});

    auto makeImage = [](const char* name, Transform& parent, float size, Color color) -> Image& {
        GameObject& object = CreateUIObject(name, &parent);
        object.GetComponent<RectTransform>()->SetSizeDelta({size, size});
        Image& image = object.AddComponent<Image>();
        image.color = color;
        image.raycastTarget = false;  // the stick's own pictures must not hide the buttons around it
        return image;
    };
    Image& base = makeImage("Base", area.transform(), def.baseSize, {1.0f, 1.0f, 1.0f, 0.4f});
    Image& handle = makeImage("Handle", base.transform(), def.handleSize, {1.0f, 1.0f, 1.0f, 0.8f});

    VirtualJoystick& stick = area.AddComponent<VirtualJoystick>();
    stick.radius = def.radius;
    stick.deadZone = def.deadZone;
    stick.baseImage = base;
    stick.handleImage = handle;
    // The images are wired in after AddComponent, so a ShowImages call made before that finds
    // none; they are hidden here directly.
    base.gameObject().SetActive(false);  // shown while a press is tracked
    handle.gameObject().SetActive(false);
    return area;
}

}  // namespace engine
