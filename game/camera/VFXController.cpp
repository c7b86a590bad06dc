/*
 * Places, scales and turns an effect's root, and starts or stops the particle system that Awake
 * looks up on the same object.
 */
#include "game/camera/VFXController.h"

#include "engine/core/GameObject.h"

void VFXController::Awake() { m_particuleSystem = gameObject().GetComponent<engine::ParticleSystem>(); }

void VFXController::InitVFX(const engine::Vector3& _offset, float _scale) {
    m_v3Offset = _offset;
    m_fScale = _scale;
    ScaleVFX();
    TransformVFX();
}

void VFXController::ActivateVFX() {
    gameObject().SetActive(true);
    if (m_particuleSystem) m_particuleSystem->Play();
}

void VFXController::StopVFX() {
    gameObject().SetActive(false);
    if (m_particuleSystem) m_particuleSystem->Stop();
}

void VFXController::RotateVFX(const engine::Quaternion& _rotation) { transform().SetLocalRotation(_rotation); }

// Multiplies the current scale, not a stored base: a root at 2 with factor 0.5 becomes 1, and a
// second InitVFX with 0.5 makes it 0.5.
void VFXController::ScaleVFX() { transform().SetLocalScale(transform().localScale() * m_fScale); }

void VFXController::TransformVFX() { transform().SetLocalPosition(m_v3Offset); }
