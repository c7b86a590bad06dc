#pragma once
// VirtualJoystick: the on-screen stick the hero runs with. Its own rectangle is the touch area (the lower part of
// the screen). When the pointer goes down inside it, on no button, the base appears under the finger; dragging
// deflects the handle, and Horizontal() / Vertical() report the deflection: length at most 1, (0, 0) inside the
// dead zone. Releasing hides the stick and returns it to (0, 0). The UISystem feeds it the frame's pointer
// events, before any Update reads it.
//
//   GameObject& stick = CreateVirtualJoystick(canvas.transform());
//   float h = stick.GetComponent<VirtualJoystick>()->Horizontal();

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {

class Image;
class RectTransform;

class VirtualJoystick final : public Component {
public:
    /// How far from the press point the finger must go for a full deflection, in pixels. [Limit: > 0]
    float radius = 100.0f;
    /// Deflections shorter than this (a fraction of `radius`) report (0, 0). [Limit: 0 to 1]
    float deadZone = 0.1f;
    /// Drawn at the press point while the stick is held; its object is inactive otherwise. May be empty.
    Ref<Image> baseImage;
    /// Drawn at the finger, kept within `radius` of the base. May be empty.
    Ref<Image> handleImage;

    /// Right is positive, in [-1, 1].
    float Horizontal() const { return m_direction.x; }
    /// Up is positive, in [-1, 1].
    float Vertical() const { return m_direction.y; }
    /// (Horizontal, Vertical): length at most 1, (0, 0) inside the dead zone or while not held.
    Vector2 Direction() const { return m_direction; }
    /// A press is being tracked.
    bool isHeld() const { return m_held; }
    /// Where the press that is being tracked went down, in screen pixels.
    Vector2 pressPoint() const { return m_pressPoint; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class UISystem;
    void PointerDown(const Vector2& at);
    void PointerMove(const Vector2& at);
    void PointerUp();
    void ShowImages(bool shown) const;

    Vector2 m_direction{0.0f};
    Vector2 m_pressPoint{0.0f};
    bool m_held = false;
};

/// Settings of a joystick built by CreateVirtualJoystick.
struct VirtualJoystickDef {
    std::string name = "VirtualJoystick";
    /// The touch area spans the canvas's width and this fraction of its height, from the bottom. [Limit: 0 to 1]
    float touchAreaHeight = 0.5f;
    /// Pixels.
    float radius = 100.0f;
    float deadZone = 0.1f;
    /// Pixels across.
    float baseSize = 200.0f;
    float handleSize = 90.0f;
};

/// Builds a joystick under `canvas` (usually a canvas's transform): the touch area, with the base image and, under
/// it, the handle image (neither takes the pointer). It is drawn where it stands in the hierarchy.
GameObject& CreateVirtualJoystick(Transform& canvas, const VirtualJoystickDef& def = {});

}  // namespace engine
