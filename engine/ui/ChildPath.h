#pragma once
// Panels are addressed by child position: "child 2 of child 0 of the card". ChildAt follows such a path of child
// indices and, where the scene does not have that child, says which path failed and returns nullptr instead of
// stopping the game.
//
//   Text* level = ComponentAt<Text>(card.transform(), {2, 1});

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <initializer_list>
#include <span>

namespace engine {

/// The transform reached by taking child path[0] of `from`, then child path[1] of that, and so on (`from` itself
/// for an empty path), inactive children included; nullptr with an error line when a child is missing.
Transform* ChildAt(Transform& from, std::span<const int> path);
inline Transform* ChildAt(Transform& from, std::initializer_list<int> path) {
    return ChildAt(from, std::span<const int>(path.begin(), path.size()));
}

/// The T on the object at `path` below `from`; nullptr when the child or the component is missing (with an
/// error line for a missing child).
template <class T>
T* ComponentAt(Transform& from, std::initializer_list<int> path) {
    Transform* at = ChildAt(from, path);
    return at ? at->gameObject().GetComponent<T>() : nullptr;
}

}  // namespace engine
