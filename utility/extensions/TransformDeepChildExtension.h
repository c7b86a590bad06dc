#pragma once
// TransformDeepChildExtension: find a descendant by its exact name, breadth-first (nearest level first, the parent
// itself included) or depth-first (first child's whole subtree first, the parent itself excluded). Inactive
// objects count; names compare exactly and case-sensitively; the first match wins.

#include "engine/core/Transform.h"

#include <string_view>

namespace TransformDeepChildExtension {

/// `aParent` itself or its nearest descendant called `aName` (child order within a level), or nullptr.
engine::Transform* FindDeepChildBreadth(engine::Transform& aParent, std::string_view aName);
/// The first descendant of `aParent` called `aName` in depth-first child order (never `aParent`), or nullptr.
engine::Transform* FindDeepChildDepth(engine::Transform& aParent, std::string_view aName);

}  // namespace TransformDeepChildExtension
