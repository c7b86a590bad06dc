#pragma once
// Transform: where a scene object is (local position, rotation and scale under its parent) and the hierarchy.
// World values are worked out on first use and kept until something above or at the transform changes: a change
// marks the transform and its subtree, so a child read after its parent moved (in the same frame or not) sees
// the move.

#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

enum class Space { Self, World };

class Transform final : public Object {
public:
    explicit Transform(GameObject& owner) : m_owner(&owner) {}

    GameObject& gameObject() const { return *m_owner; }

    // Local placement, relative to the parent (world placement for a root).
    Vector3 localPosition() const { return m_localPosition; }
    void SetLocalPosition(const Vector3& position) {
        m_localPosition = position;
        Invalidate();
    }
    Quaternion localRotation() const { return m_localRotation; }
    void SetLocalRotation(const Quaternion& rotation);
    Vector3 localScale() const { return m_localScale; }
    void SetLocalScale(const Vector3& scale) {
        m_localScale = scale;
        Invalidate();
    }
    /// Local rotation as Euler angles in degrees, each in [0, 360).
    Vector3 localEulerAngles() const { return math::ToEuler(m_localRotation); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(math::Euler(degrees)); }

    // World placement.
    Vector3 position() const;
    void SetPosition(const Vector3& position);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& rotation);
    Vector3 eulerAngles() const { return math::ToEuler(rotation()); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(math::Euler(degrees)); }
    /// World scale as the product of the local scales up the chain (exact without rotated, unevenly scaled parents).
    Vector3 lossyScale() const;
    Matrix4 localToWorldMatrix() const;
    Matrix4 worldToLocalMatrix() const;
    /// Goes up each time the world values (of this transform or of any above it) may have changed since they were
    /// last read. A reader that notes it right after reading them knows, while it is unchanged, that the values
    /// and the parent chain are as it read them.
    uint64_t worldChanges() const { return m_worldChanges; }

    /// World directions of the local axes: rotation × (0, 0, 1), × (1, 0, 0), × (0, 1, 0).
    Vector3 forward() const { return rotation() * Vector3(0, 0, 1); }
    Vector3 right() const { return rotation() * Vector3(1, 0, 0); }
    Vector3 up() const { return rotation() * Vector3(0, 1, 0); }
    /// Turns the object so that its forward is `direction` (up kept as (0, 1, 0)).
    void SetForward(const Vector3& direction) { SetRotation(math::LookRotation(direction)); }

    /// Moves by `offset`, given in own axes (Self) or world axes.
    void Translate(const Vector3& offset, Space relativeTo = Space::Self);
    /// Turns by Euler angles in degrees about own axes (Self) or world axes.
    void Rotate(const Vector3& degrees, Space relativeTo = Space::Self);
    /// Turns by `degrees` about `axis`, given in own axes (Self) or world axes.
    void Rotate(const Vector3& axis, float degrees, Space relativeTo = Space::Self);
    /// Turns about a world axis through a world point, moving the object with it.
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
    /// Turns the forward towards a world point, keeping up as close to `worldUp` as it can.
    void LookAt(const Vector3& worldPoint, const Vector3& worldUp = Vector3(0, 1, 0));

    // Conversions between own space and world space.
    Vector3 TransformPoint(const Vector3& point) const;
    Vector3 InverseTransformPoint(const Vector3& point) const;
    /// Directions turn but do not scale.
    Vector3 TransformDirection(const Vector3& direction) const { return rotation() * direction; }
    Vector3 InverseTransformDirection(const Vector3& direction) const;
    /// Vectors turn and scale, but do not move.
    Vector3 TransformVector(const Vector3& vector) const;
    Vector3 InverseTransformVector(const Vector3& vector) const;

    // Hierarchy.
    Transform* parent() const { return m_parent; }
    /// Re-parents (nullptr: to the scene root). With worldPositionStays the world placement is kept, otherwise the
    /// local values are. Activation follows the new parent at once. Refuses a parent inside its own subtree.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(m_children.size()); }
    /// Child at `index` in child order. [Limit: 0 <= index < childCount()]
    Transform& GetChild(int index) const;
    const std::vector<Transform*>& children() const { return m_children; }
    /// The direct child called `name`, or nullptr.
    Transform* Find(std::string_view name) const;
    /// Follows a path of child positions, as panels are addressed ("child 2 of child 0 of the card"): child
    /// path[0] of this transform, then child path[1] of that, and so on (this one for an empty path), inactive
    /// children included. Where the scene has no such child: an error line naming the path, and nullptr rather than
    /// a stopped game.
    ///
    ///     Text* level = card.transform().ComponentAt<Text>({2, 1});
    Transform* ChildAt(std::span<const int> path);
    Transform* ChildAt(std::initializer_list<int> path) { return ChildAt(std::span(path.begin(), path.size())); }
    /// The T on the object at `path`; nullptr when the child (with an error line) or the component is missing.
    /// (Owner is GameObject, a parameter only so that this header need not include GameObject.h.)
    template <class T, class Owner = GameObject>
    T* ComponentAt(std::initializer_list<int> path) {
        Transform* at = ChildAt(path);
        return at ? static_cast<Owner&>(at->gameObject()).template GetComponent<T>() : nullptr;
    }
    Transform& root();
    bool IsChildOf(const Transform& ancestor) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

private:
    friend class Scene;

    /// Marks the world values of this transform and of its subtree as out of date.
    void Invalidate();
    /// Works the world values out, from the parent's, if they are out of date.
    void UpdateWorld() const;

    GameObject* m_owner;
    Transform* m_parent = nullptr;
    std::vector<Transform*> m_children;
    Vector3 m_localPosition{0.0f};
    Quaternion m_localRotation = math::Identity();
    Vector3 m_localScale{1.0f};

    // World values as of the last look, valid while m_worldDirty is false. A dirty transform has a dirty subtree,
    // so marking stops at the first one already marked. The inverse is worked out separately, on its first use.
    mutable bool m_worldDirty = true;
    mutable bool m_inverseDirty = true;
    uint64_t m_worldChanges = 0;
    mutable Matrix4 m_localToWorld{1.0f};
    mutable Matrix4 m_worldToLocal{1.0f};
    mutable Quaternion m_worldRotation = math::Identity();
    mutable Vector3 m_lossyScale{1.0f};
};

}  // namespace engine
