#pragma once
// VFXController: sits at the root of an attack effect. Whoever creates the effect under an attack places it with
// an offset, scales it, turns it, and starts or stops it.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"

class VFXController : public engine::Component {
public:
    void Awake() override;

    /// Stores the offset (local position, world units) and the scale factor, then applies both: the local scale
    /// is multiplied by `_scale` (so calls compound) and the local position becomes `_offset`.
    void InitVFX(const engine::Vector3& _offset, float _scale);
    /// Activates the effect's object, then plays its particle effect if it has one.
    void ActivateVFX();
    /// Deactivates the effect's object, then stops its particle effect if it has one.
    void StopVFX();
    /// Sets the local rotation.
    void RotateVFX(const engine::Quaternion& _rotation);

    const engine::Vector3& offset() const { return m_v3Offset; }
    float scale() const { return m_fScale; }

private:
    void ScaleVFX();
    void TransformVFX();

    engine::Ref<engine::ParticleSystem> m_particuleSystem;
    engine::Vector3 m_v3Offset{0.0f};
    float m_fScale = 0.0f;
};
