/*
 * Changes one component of a transform's vector property by reading the whole vector, replacing
 * that component and writing the vector back. The per-axis setters differ only in the axis number
 * and the getter and setter they hand to SetAxis, so position, Euler angles and scale share one
 * path. The reset and the walk by child index work on the transform directly.
 */
#include "utility/extensions/TransformExtensions.h"

namespace TransformExtensions {

using engine::Transform;
using engine::Vector3;

namespace {

// Reads the three values now, replaces one, writes them back.
template <class Get, class Set>
void SetAxis(Transform& trans, int axis, float value, Get get, Set set) {
    Vector3 v = (trans.*get)();
    // Axis 0, 1 or 2 selects x, y or z: with v = (1, 2, 3), axis 1 and value 9 the vector written
    // back is (1, 9, 3).
    v[axis] = value;
    (trans.*set)(v);
}

}  // namespace

void setPosX(Transform& trans, float x) { SetAxis(trans, 0, x, &Transform::position, &Transform::SetPosition); }
void setPosY(Transform& trans, float y) { SetAxis(trans, 1, y, &Transform::position, &Transform::SetPosition); }
void setPosZ(Transform& trans, float z) { SetAxis(trans, 2, z, &Transform::position, &Transform::SetPosition); }

void setPosLocX(Transform& trans, float x) {
    SetAxis(trans, 0, x, &Transform::localPosition, &Transform::SetLocalPosition);
}
void setPosLocY(Transform& trans, float y) {
    SetAxis(trans, 1, y, &Transform::localPosition, &Transform::SetLocalPosition);
}
void setPosLocZ(Transform& trans, float z) {
    SetAxis(trans, 2, z, &Transform::localPosition, &Transform::SetLocalPosition);
}

void setRotX(Transform& trans, float x) { SetAxis(trans, 0, x, &Transform::eulerAngles, &Transform::SetEulerAngles); }
void setRotY(Transform& trans, float y) { SetAxis(trans, 1, y, &Transform::eulerAngles, &Transform::SetEulerAngles); }
void setRotZ(Transform& trans, float z) { SetAxis(trans, 2, z, &Transform::eulerAngles, &Transform::SetEulerAngles); }

void setRotLocX(Transform& trans, float x) {
    SetAxis(trans, 0, x, &Transform::localEulerAngles, &Transform::SetLocalEulerAngles);
}
void setRotLocY(Transform& trans, float y) {
    SetAxis(trans, 1, y, &Transform::localEulerAngles, &Transform::SetLocalEulerAngles);
}
void setRotLocZ(Transform& trans, float z) {
    SetAxis(trans, 2, z, &Transform::localEulerAngles, &Transform::SetLocalEulerAngles);
}

void setScaleX(Transform& trans, float x) { SetAxis(trans, 0, x, &Transform::localScale, &Transform::SetLocalScale); }
void setScaleY(Transform& trans, float y) { SetAxis(trans, 1, y, &Transform::localScale, &Transform::SetLocalScale); }
void setScaleZ(Transform& trans, float z) { SetAxis(trans, 2, z, &Transform::localScale, &Transform::SetLocalScale); }

void ResetTransformation(Transform& trans) {
    // Only the position is a world value. Rotation and scale become neutral relative to the
    // parent, so a rotated or scaled parent still shows through.
    trans.SetPosition(Vector3(0.0f));
    trans.SetLocalRotation(engine::math::Identity());
    trans.SetLocalScale(Vector3(1.0f));
}

Transform& GetChild(Transform& trans, std::span<const int> childrenIndex) {
    Transform* reached = &trans;
    // For the path {0, 2} the first pass moves to child 0 of trans and the second to child 2 of
    // that one.
    for (int index : childrenIndex) reached = &reached->GetChild(index);
    return *reached;
}

Transform& GetChild(Transform& trans, std::initializer_list<int> childrenIndex) {
    // The explicit span selects the other overload instead of calling this one again. It views the
    // list's own storage, which outlives the call.
    return GetChild(trans, std::span<const int>(childrenIndex.begin(), childrenIndex.size()));
}

}  // namespace TransformExtensions
