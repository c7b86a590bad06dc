#pragma once
// SkinnedMeshRenderer: a mesh carried by a bone of a character's pose. The renderer poses the bones from the
// character's animator state; the mesh follows its bone rigidly, or its own object while it has none.

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

namespace engine {

class SkinnedMeshRenderer : public Renderer {
public:
    /// The pose bone the mesh is attached to (a scene setting); empty: the renderer's own object.
    Ref<Transform> rootBone;

    /// The bone's placement while it exists, else the object's.
    Matrix4 meshToWorldMatrix() const override;
};

}  // namespace engine
