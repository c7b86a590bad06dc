/*
 * Keeps local placement as the source of truth and derives world values from it on demand. Setters
 * change local fields, world setters after converting through the parent, and then call
 * Invalidate, which marks down the tree; UpdateWorld recomputes up the chain as far as the first
 * clean ancestor. Parentless transforms are listed in the scene's roots instead of a parent's
 * children, and SetParent keeps that list and m_parent in step.
 */
#include "engine/core/Transform.h"

#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <string>

namespace engine {
namespace {
// Divides per axis, giving 0 where the divisor is 0: (2, 3, 4) by (2, 0, 1) is (1, 0, 4), with no
// infinity to spread into later matrices.
Vector3 SafeDivide(const Vector3& a, const Vector3& b) {
    auto div = [](float x, float y) { return y == 0.0f ? 0.0f : x / y; };
    return {div(a.x, b.x), div(a.y, b.y), div(a.z, b.z)};
}
}  // namespace

void Transform::SetLocalRotation(const Quaternion& rotation) {
    m_localRotation = glm::normalize(rotation);
    Invalidate();
}

void Transform::Invalidate() {
    if (m_worldDirty) return;  // its subtree is marked already
    m_worldDirty = true;
    // Counts only the step from clean to dirty: three moves with no UpdateWorld between them add
    // one.
    ++m_worldChanges;
    m_inverseDirty = true;
    for (Transform* child : m_children) child->Invalidate();
}

void Transform::UpdateWorld() const {
    if (!m_worldDirty) return;
    // The same sums, in the same order, as working each value up the chain on every look: cached or not, a
    // position reads the same to the last bit, so runs stay as they were.
    const Matrix4 local = glm::translate(Matrix4(1.0f), m_localPosition) * glm::mat4_cast(m_localRotation) *
                          glm::scale(Matrix4(1.0f), m_localScale);
    if (m_parent) {
        // The parent is brought up to date first, so a clean transform has only clean ancestors;
        // the early stop in Invalidate relies on this.
        m_parent->UpdateWorld();
        m_localToWorld = m_parent->m_localToWorld * local;
        // Normalised at each level so that rounding does not build up down a deep chain.
        m_worldRotation = glm::normalize(m_parent->m_worldRotation * m_localRotation);
        m_lossyScale = m_parent->m_lossyScale * m_localScale;
    } else {
        m_localToWorld = local;
        m_worldRotation = m_localRotation;
        m_lossyScale = m_localScale;
    }
    m_worldDirty = false;
}

Matrix4 Transform::localToWorldMatrix() const {
    UpdateWorld();
    return m_localToWorld;
}

Matrix4 Transform::worldToLocalMatrix() const {
    UpdateWorld();
    if (m_inverseDirty) {
        m_worldToLocal = glm::inverse(m_localToWorld);
        m_inverseDirty = false;
    }
    return m_worldToLocal;
}

// Only the parent's matrix matters here, since a transform's own rotation and scale do not move
// its origin.
Vector3 Transform::position() const {
    if (!m_parent) return m_localPosition;
    m_parent->UpdateWorld();
    return Vector3(m_parent->m_localToWorld * Vector4(m_localPosition, 1.0f));
}

void Transform::SetPosition(const Vector3& position) {
    // Under an unturned parent at (10, 0, 0) with scale 2, the world point (14, 0, 0) becomes the
    // local (2, 0, 0).
    m_localPosition = m_parent ? m_parent->InverseTransformPoint(position) : position;
    Invalidate();
}

Quaternion Transform::rotation() const {
    if (!m_parent) return m_localRotation;
    UpdateWorld();
    return m_worldRotation;
}

void Transform::SetRotation(const Quaternion& rotation) {
    Quaternion r = glm::normalize(rotation);
    // World rotation is parent times local, so the parent's inverse goes on the left: a world turn
    // of 120 degrees under a parent turned 90 about the same axis leaves 30.
    m_localRotation = m_parent ? glm::normalize(glm::inverse(m_parent->rotation()) * r) : r;
    Invalidate();
}

Vector3 Transform::lossyScale() const {
    if (!m_parent) return m_localScale;
    UpdateWorld();
    return m_lossyScale;
}

void Transform::Translate(const Vector3& offset, Space relativeTo) {
    // The offset is turned but not scaled, so its length is in world units even under a scaled
    // parent.
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(offset) : offset));
}

void Transform::Rotate(const Vector3& degrees, Space relativeTo) {
    Quaternion turn = math::Euler(degrees);
    if (relativeTo == Space::Self) {
        // Multiplying on the right turns about the object's own axes; on the left, as below, about
        // the world's.
        SetLocalRotation(m_localRotation * turn);
    } else {
        SetRotation(turn * rotation());
    }
}

void Transform::Rotate(const Vector3& axis, float degrees, Space relativeTo) {
    if (relativeTo == Space::Self) {
        SetLocalRotation(m_localRotation * math::AngleAxis(degrees, axis));
    } else {
        SetRotation(math::AngleAxis(degrees, axis) * rotation());
    }
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    Quaternion turn = math::AngleAxis(degrees, axis);
    // Turns the arm from the point to the object: about (2, 0, 0), half a turn round the y axis
    // takes (5, 0, 0) to (-1, 0, 0).
    SetPosition(point + turn * (position() - point));
    SetRotation(turn * rotation());
}

void Transform::LookAt(const Vector3& worldPoint, const Vector3& worldUp) {
    Vector3 direction = worldPoint - position();
    // A target at the object's own position gives no direction, so the rotation is left alone.
    if (glm::length(direction) < 1e-6f) return;
    SetRotation(math::LookRotation(direction, worldUp));
}

Vector3 Transform::TransformPoint(const Vector3& point) const {
    return Vector3(localToWorldMatrix() * Vector4(point, 1.0f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    return Vector3(worldToLocalMatrix() * Vector4(point, 1.0f));
}

Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
    return glm::inverse(rotation()) * direction;
}

Vector3 Transform::TransformVector(const Vector3& vector) const {
    // The 0 in w drops the translation: for an unturned object at (5, 0, 0) with scale 2, the
    // vector (1, 0, 0) gives (2, 0, 0), while the same point gives (7, 0, 0).
    return Vector3(localToWorldMatrix() * Vector4(vector, 0.0f));
}

Vector3 Transform::InverseTransformVector(const Vector3& vector) const {
    return Vector3(worldToLocalMatrix() * Vector4(vector, 0.0f));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == m_parent) return;
    // A loop in the parent chain would make every walk up it, such as root() or UpdateWorld, run
    // without end.
    if (parent && (parent == this || parent->IsChildOf(*this))) {
        Log::Error("Transform: cannot parent '{0}' under its own descendant '{1}'", m_owner->name,
                   parent->gameObject().name);
        return;
    }
    // Read while the old parent is still linked; after the switch these would give the new
    // placement.
    Vector3 worldPosition = position();
    Quaternion worldRotation = rotation();
    Vector3 worldScale = lossyScale();

    std::vector<Transform*>& roots = m_owner->scene().roots();
    std::erase(m_parent ? m_parent->m_children : roots, this);
    m_parent = parent;
    (parent ? parent->m_children : roots).push_back(this);
    // Needed even when the local values stay, as a new parent gives them other world values. It
    // also keeps a clean transform from hanging under a dirty one, where later marking would miss
    // it.
    Invalidate();

    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        // A world scale of 6 under a parent scale of 2 becomes a local 3. The field is written
        // directly, hence the Invalidate after it.
        m_localScale = parent ? SafeDivide(worldScale, parent->lossyScale()) : worldScale;
        Invalidate();
    }
    // Comes last, when the lists, the parent link and the placement already agree.
    m_owner->scene().OnParentChanged(*m_owner);
}

Transform& Transform::GetChild(int index) const {
    HERO_ASSERT(index >= 0 && index < childCount(), "Transform::GetChild index out of range");
    return *m_children[static_cast<size_t>(index)];
}

Transform* Transform::Find(std::string_view name) const {
    // Where siblings share a name, the first in child order is returned.
    for (Transform* child : m_children)
        if (child->gameObject().name == name) return child;
    return nullptr;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->m_parent) t = t->m_parent;
    return *t;
}

// The walk starts at this transform, so it counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->m_parent)
        if (t == &ancestor) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    const std::vector<Transform*>& siblings = m_parent ? m_parent->m_children : m_owner->scene().roots();
    auto it = std::find(siblings.begin(), siblings.end(), this);
    return it == siblings.end() ? 0 : static_cast<int>(it - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    std::vector<Transform*>& siblings = m_parent ? m_parent->m_children : m_owner->scene().roots();
    auto it = std::find(siblings.begin(), siblings.end(), this);
    if (it == siblings.end()) return;
    siblings.erase(it);
    // Clamped after the removal, so the index is the final position: moving A to 2 in A, B, C, D
    // gives B, C, A, D, and 3 or more puts it last.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

// Relies on the clamp in SetSiblingIndex to bring this large index down to the end.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

Transform* Transform::ChildAt(std::span<const int> path) {
    Transform* at = this;
    for (int index : path) {
        // Checked here because GetChild asserts on a bad index, while a wrong path should only log
        // and return nullptr.
        if (index < 0 || index >= at->childCount()) {
            std::string where;
            for (int step : path) where += (where.empty() ? "" : " / ") + std::to_string(step);
            Log::Error("Transform: '{0}' has no child at {1}", gameObject().name, where);
            return nullptr;
        }
        at = &at->GetChild(index);
    }
    return at;
}

}  // namespace engine
