/*
 * Picks the placement that Renderer::worldBounds builds on, checking the bone anew on each call.
 */
#include "engine/render/SkinnedMeshRenderer.h"

namespace engine {

Matrix4 SkinnedMeshRenderer::meshToWorldMatrix() const {
    if (Transform* bone = rootBone.get()) return bone->localToWorldMatrix();
    return Renderer::meshToWorldMatrix();
}

}  // namespace engine
