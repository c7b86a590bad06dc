#pragma once
// Renderer: the base of the components that draw a mesh (MeshRenderer, SkinnedMeshRenderer). It holds the mesh,
// the materials and the component's enabled flag (a disabled renderer is not drawn), and gives the world-space
// bounds of what it draws. GetComponent<Renderer>() finds either kind.
//
// Materials come two ways. `sharedMaterials` are the materials as they are shared with other renderers: changing
// one changes every renderer that holds it. `material()` gives this renderer its own copy of its first material
// (made on first read and kept), so that changing it changes this renderer alone.

#include "engine/core/Component.h"
#include "engine/core/Material.h"
#include "engine/core/Mesh.h"

#include <vector>

namespace engine {

class Renderer : public Component {
public:
    /// What is drawn, in the mesh's own space (a scene setting).
    MeshPtr mesh;
    /// The materials drawn with, as shared with other renderers (a scene setting; may be written whole).
    std::vector<MaterialPtr> sharedMaterials;

    /// The first shared material, or nullptr when there is none.
    MaterialPtr sharedMaterial() const { return sharedMaterials.empty() ? nullptr : sharedMaterials.front(); }
    /// Puts `material` first, as it is (shared).
    void SetSharedMaterial(MaterialPtr material);
    /// This renderer's own copy of its first material, made from the shared one on first read ("<name> (Instance)")
    /// and kept from then on; nullptr when it has no material.
    MaterialPtr material();
    /// Puts `material` first, as it is: the next read of material() copies it unless it is this renderer's own.
    void SetMaterial(MaterialPtr material) { SetSharedMaterial(std::move(material)); }
    /// Own copies of every material, made as material() makes the first.
    std::vector<MaterialPtr> materials();
    void SetMaterials(std::vector<MaterialPtr> materials) { sharedMaterials = std::move(materials); }

    /// The mesh's own space to world space, where it is drawn (the object's transform; a skinned renderer's bone).
    virtual Matrix4 meshToWorldMatrix() const;
    /// The mesh's own bounds; empty bounds at the origin without a mesh.
    Bounds localBounds() const;
    /// World-space axis-aligned box around the mesh as placed now: its own box moved, turned and scaled by
    /// meshToWorldMatrix, then boxed again (so it grows when turned). Empty bounds at the placement's origin without
    /// a mesh.
    Bounds worldBounds() const;

private:
    /// Own copy of the material in `slot`, made when the slot does not hold one already.
    MaterialPtr OwnMaterial(size_t slot);

    std::vector<MaterialPtr> m_instances;  // copies this renderer made (kept to recognise them in the slots)
};

}  // namespace engine
