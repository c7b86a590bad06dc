#pragma once
// RectTransform: the rectangle of an interface element, kept beside its object's Transform. Anchors are fractions
// of the parent's rectangle, the pivot a fraction of its own; the anchored position places the pivot relative to
// the anchors, and the size delta adds to the anchors' span. The parent chain is the Transform hierarchy, so
// moving, turning or scaling the Transform moves the rectangle, and the Transform's world position reads in
// screen pixels from the bottom-left corner for anything under an overlay canvas.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Screen.h"

#include <array>
#include <string>

namespace engine {

class Canvas;

class RectTransform final : public Component {
public:
    /// A rectangle in an element's own space: its bottom-left corner relative to the pivot, and its size.
    struct Rect {
        Vector2 min{0.0f};
        Vector2 size{0.0f};
        Vector2 max() const { return min + size; }
        Vector2 center() const { return min + size * 0.5f; }
        /// Edges count as inside; a rectangle of negative size contains nothing.
        bool Contains(const Vector2& point) const {
            return point.x >= min.x && point.y >= min.y && point.x <= min.x + size.x && point.y <= min.y + size.y;
        }
        bool operator==(const Rect&) const = default;
    };

    /// Fractions of the parent's rectangle, (0, 0) its bottom-left corner, (1, 1) its top-right.
    Vector2 anchorMin() const { return m_anchorMin; }
    Vector2 anchorMax() const { return m_anchorMax; }
    void SetAnchorMin(const Vector2& anchor);
    void SetAnchorMax(const Vector2& anchor);
    void SetAnchors(const Vector2& min, const Vector2& max);
    /// The point the element turns and scales about, as a fraction of its own rectangle ((0.5, 0.5): the centre).
    Vector2 pivot() const { return m_pivot; }
    void SetPivot(const Vector2& pivot);
    /// The pivot's offset from the anchors' reference point, in the parent's units (pixels unless scaled).
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(const Vector2& position);
    /// Size minus the anchors' span of the parent (for unstretched anchors: the size itself), in pixels.
    Vector2 sizeDelta() const { return m_sizeDelta; }
    void SetSizeDelta(const Vector2& delta);
    /// Own width and height as laid out now, in own units (pixels unless scaled).
    Vector2 size() const { return rect().size; }
    /// Sets the size delta so that the element is `size` across with its current anchors.
    void SetSize(const Vector2& size);

    /// Own rectangle relative to the pivot, in own units.
    Rect rect() const;

    /// Turn about the screen's axis in degrees, counter-clockwise (the Transform's local rotation about z).
    float rotationZ() const;
    void SetRotationZ(float degrees);

    /// The pivot's world position; under an overlay canvas, screen pixels from the bottom-left corner (z kept).
    Vector3 position() const;
    /// Puts the pivot at a world point: for a widget over an object, the screen point a camera projected it to
    /// (pixels from the bottom-left, z the distance in front of the camera). The anchored position follows.
    void SetPosition(const Vector3& screenPoint);

    /// The four corners on screen in pixels: bottom-left, top-left, top-right, bottom-right (before turning).
    std::array<Vector2, 4> GetScreenCorners() const;
    /// The smallest screen rectangle (pixels from the bottom-left) holding the four corners.
    ScreenRect screenRect() const;
    /// A screen point (pixels) in own space relative to the pivot, looking straight into the screen; false when
    /// the element is turned edge-on or scaled to nothing.
    bool ScreenToLocalPoint(const Vector2& screenPoint, Vector2& local) const;
    /// The screen point (pixels) lies on the element's rectangle as it is placed, turned and scaled now.
    bool Contains(const Vector2& screenPoint) const;

    /// The parent's rectangle, or nullptr when the parent has none (the element then lays out in the screen).
    RectTransform* parentRect() const;
    /// The outermost canvas this element belongs to, or nullptr.
    Canvas* canvas() const;
    /// True when this element carries a canvas that has no canvas above it: its rectangle is the screen.
    bool isScreenRoot() const;

    /// Writes the layout into the Transforms of this element and every rectangle above it, so that their
    /// positions read current values (a parent that changed size, a screen that was resized). Every query and
    /// setter above does it; the UI system does it for every active element once per frame.
    void UpdateLayout() const;

private:
    friend class Canvas;
    Rect ParentRectInOwnParentSpace() const;
    /// Own rectangle inside a parent rectangle already known (not for a screen root, whose rectangle is the screen).
    Rect RectIn(const Rect& parent) const;
    void Sync() const;
    /// Sync with the parent's rectangle already known: the canvas's layout pass hands it down its walk.
    void SyncIn(const Rect& parent) const;

    Vector2 m_anchorMin{0.5f, 0.5f};
    Vector2 m_anchorMax{0.5f, 0.5f};
    Vector2 m_pivot{0.5f, 0.5f};
    Vector2 m_sizeDelta{100.0f, 100.0f};
    // The Transform's local position holds the laid-out pivot. When it differs from what was last written there,
    // someone moved the Transform directly (or placed it before this component came) and the anchored position
    // takes the new place over. A new object sits at the origin, which reads as "not placed yet".
    mutable Vector2 m_anchoredPosition{0.0f};
    mutable Vector3 m_written{0.0f};
};

/// Creates a scene object with a RectTransform under `parent` (pixels at the scene root when `parent` is null).
GameObject& CreateUIObject(std::string name, Transform* parent);

}  // namespace engine
