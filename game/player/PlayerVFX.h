#pragma once
// PlayerVFX: an effect that stays on the hero and that the combat loop switches on during strikes. It creates its
// effect when it starts, placed and scaled by its settings, and leaves it off until ActivateVFX.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

class VFXController;

class PlayerVFX : public engine::Component {
public:
    /// The effect, with a VFXController at its root (a scene setting).
    engine::Template vfxTemplate;
    /// Local position of the effect under the hero, world units.
    engine::Vector3 vfxOffset{0.0f};
    /// Factor on the effect's own local scale.
    float vfxScale = 1.0f;

    /// Creates the effect under its own object and places it; the effect is not started.
    void Start() override;
    void ActivateVFX();
    void StopVFX();

    engine::Ref<engine::GameObject> mainVFX() const { return m_mainVFX; }

private:
    engine::Ref<engine::GameObject> m_mainVFX;
    engine::Ref<VFXController> m_mainVFXController;
};
