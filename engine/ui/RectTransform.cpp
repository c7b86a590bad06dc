/*
 * Works out where interface elements sit and keeps that in step with their Transforms. Sync runs
 * in two directions: it normally writes the anchored position into the Transform, but reads it
 * back when the Transform was moved since the last write. Setters that change layout fields
 * therefore sync before the change, to absorb such a move, and again after it, to write the
 * result. Screen-space queries first refresh the whole parent chain through UpdateLayout. Sizes
 * are not stored but derived from the parent's rectangle on demand.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace engine {

void RectTransform::SetAnchorMin(const Vector2& anchor) { SetAnchors(anchor, m_anchorMax); }

void RectTransform::SetAnchorMax(const Vector2& anchor) { SetAnchors(m_anchorMin, anchor); }

void RectTransform::SetAnchors(const Vector2& min, const Vector2& max) {
    Sync();  // a Transform moved by hand is taken over before the reference point changes under it
    m_anchorMin = min;
    m_anchorMax = max;
    Sync();
}

void RectTransform::SetPivot(const Vector2& pivot) {
    Sync();
    m_pivot = pivot;
    Sync();
}

Vector2 RectTransform::anchoredPosition() const {
    Sync();
    return m_anchoredPosition;
}

void RectTransform::SetAnchoredPosition(const Vector2& position) {
    Sync();
    m_anchoredPosition = position;
    Sync();
}

void RectTransform::SetSizeDelta(const Vector2& delta) {
    Sync();
    m_sizeDelta = delta;
    Sync();
}

void RectTransform::SetSize(const Vector2& size) {
    const Rect parent = ParentRectInOwnParentSpace();
    // With a parent 800 wide and anchors from 0 to 1, asking for 700 stores a delta of -100.
    SetSizeDelta(size - parent.size * (m_anchorMax - m_anchorMin));
}

RectTransform::Rect RectTransform::rect() const {
    if (isScreenRoot()) {
        const Vector2 size(float(Screen::width), float(Screen::height));
        return {-m_pivot * size, size};
    }
    return RectIn(ParentRectInOwnParentSpace());
}

RectTransform::Rect RectTransform::RectIn(const Rect& parent) const {
    // Anchors 0.25 to 0.75 of an 800-wide parent with a delta of 20 give 420; a pivot of 0.5 then
    // puts the left edge at -210.
    const Vector2 size = parent.size * (m_anchorMax - m_anchorMin) + m_sizeDelta;
    return {-m_pivot * size, size};
}

float RectTransform::rotationZ() const { return transform().localEulerAngles().z; }

void RectTransform::SetRotationZ(float degrees) { transform().SetLocalEulerAngles({0.0f, 0.0f, degrees}); }

Vector3 RectTransform::position() const {
    UpdateLayout();
    return transform().position();
}

void RectTransform::SetPosition(const Vector3& screenPoint) {
    // The parents must be current first, because the world point is turned into a local position
    // through them.
    UpdateLayout();
    transform().SetPosition(screenPoint);
    // The Transform now differs from m_written, so this takes the new place over as the anchored
    // position. A screen root is put back over the screen instead.
    Sync();
}

std::array<Vector2, 4> RectTransform::GetScreenCorners() const {
    UpdateLayout();
    const Matrix4 toWorld = transform().localToWorldMatrix();
    const Rect r = rect();
    const Vector2 local[4] = {r.min, {r.min.x, r.max().y}, r.max(), {r.max().x, r.min.y}};
    std::array<Vector2, 4> corners;
    for (int i = 0; i < 4; ++i) corners[size_t(i)] = Vector2(toWorld * Vector4(local[i], 0.0f, 1.0f));
    return corners;
}

ScreenRect RectTransform::screenRect() const {
    // Turning can make any corner the extreme one, so all four are compared.
    const std::array<Vector2, 4> corners = GetScreenCorners();
    Vector2 lo = corners[0];
    Vector2 hi = corners[0];
    for (const Vector2& c : corners) {
        lo = glm::min(lo, c);
        hi = glm::max(hi, c);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool RectTransform::ScreenToLocalPoint(const Vector2& screenPoint, Vector2& local) const {
    UpdateLayout();
    // The overlay is seen straight on: the pointer is a ray along +z through the screen point, met where it
    // crosses the element's plane (elements may sit at any depth, as widgets over objects do).
    const Matrix4 toLocal = transform().worldToLocalMatrix();
    const Vector4 origin = toLocal * Vector4(screenPoint, 0.0f, 1.0f);
    // With w = 0 the matrix turns and scales the direction but does not translate it.
    const Vector4 direction = toLocal * Vector4(0.0f, 0.0f, 1.0f, 0.0f);
    // Rejects a ray parallel to the element's plane; `local` is left untouched on failure.
    if (!std::isfinite(direction.z) || std::abs(direction.z) < 1e-12f) return false;
    // Solves origin.z + t * direction.z = 0, as the element lies at z = 0 in its own space.
    const float t = -origin.z / direction.z;
    const Vector2 hit(origin.x + t * direction.x, origin.y + t * direction.y);
    if (!std::isfinite(hit.x) || !std::isfinite(hit.y)) return false;
    local = hit;
    return true;
}

bool RectTransform::Contains(const Vector2& screenPoint) const {
    Vector2 local;
    return ScreenToLocalPoint(screenPoint, local) && rect().Contains(local);
}

RectTransform* RectTransform::parentRect() const {
    if (isScreenRoot()) return nullptr;
    const Transform* parent = transform().parent();
    return parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::canvas() const {
    Canvas* outermost = nullptr;
    // Goes all the way up without stopping, so the last canvas found is the outermost.
    for (const Transform* t = &transform(); t; t = t->parent())
        if (Canvas* c = t->gameObject().GetComponent<Canvas>()) outermost = c;
    return outermost;
}

bool RectTransform::isScreenRoot() const {
    if (!gameObject().GetComponent<Canvas>()) return false;
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (t->gameObject().GetComponent<Canvas>()) return false;
    return true;
}

void RectTransform::UpdateLayout() const {
    // Each element's place depends only on the sizes above it, not on their places, so the order is free.
    for (const Transform* t = &transform(); t; t = t->parent())
        if (const RectTransform* r = t->gameObject().GetComponent<RectTransform>()) r->Sync();
}

RectTransform::Rect RectTransform::ParentRectInOwnParentSpace() const {
    // rect() comes back here for the parent, so sizes resolve recursively up to a screen root or
    // an element with no rectangle above it.
    if (const RectTransform* parent = parentRect()) return parent->rect();
    // No rectangle above: the screen, its bottom-left corner at the parent's origin.
    return {Vector2(0.0f), Vector2(float(Screen::width), float(Screen::height))};
}

void RectTransform::Sync() const {
    if (isScreenRoot()) {
        // An overlay canvas covers the screen whatever its Transform says: its bottom-left corner is pixel (0, 0).
        Transform& t = transform();
        const Vector3 target(m_pivot * Vector2(float(Screen::width), float(Screen::height)), 0.0f);
        if (t.position() != target) t.SetPosition(target);
        return;
    }
    SyncIn(ParentRectInOwnParentSpace());
}

void RectTransform::SyncIn(const Rect& parent) const {
    Transform& t = transform();
    // For a parent with min (-400, -300) and size (800, 600), anchors at (1, 1) put the reference
    // at (400, 300); an anchored position of (-10, -10) then lands at (390, 290).
    const Vector2 reference = parent.min + parent.size * (m_anchorMin + (m_anchorMax - m_anchorMin) * m_pivot);
    const Vector3 local = t.localPosition();
    // The comparison is exact, so even a tiny outside move counts. Moved by hand to x = 420 with
    // the reference at 400, the element gets an anchored x of 20, and the Transform already holds
    // the right place.
    if (local != m_written) {
        m_anchoredPosition = Vector2(local) - reference;
        m_written = local;
        return;
    }
    // Layout decides only x and y; the depth stays as the Transform has it.
    const Vector3 target(reference + m_anchoredPosition, local.z);
    if (target != local) t.SetLocalPosition(target);
    m_written = target;
}

GameObject& CreateUIObject(std::string name, Transform* parent) {
    GameObject& object = GameObject::Create(std::move(name), parent);
    object.AddComponent<RectTransform>();
    return object;
}

}  // namespace engine
