/*
 * Forwards child lookups from a scene object to its transform: a single index goes to the
 * transform itself, a path of indices to TransformExtensions.
 */
#include "utility/extensions/SceneObjectExtensions.h"

#include "utility/extensions/TransformExtensions.h"

namespace SceneObjectExtensions {

engine::Transform& GetChild(engine::GameObject& GO, int childIndex) { return GO.transform().GetChild(childIndex); }

engine::Transform& GetChild(engine::GameObject& GO, std::span<const int> childrenIndex) {
    return TransformExtensions::GetChild(GO.transform(), childrenIndex);
}

// Accepts a braced path: {0, 2} means child 2 of child 0.
engine::Transform& GetChild(engine::GameObject& GO, std::initializer_list<int> childrenIndex) {
    return TransformExtensions::GetChild(GO.transform(), childrenIndex);
}

}  // namespace SceneObjectExtensions
