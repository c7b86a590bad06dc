#pragma once
// MobFxSpawn: a mob's appearance. When the mob starts its body and its widgets are hidden, a spawn flash plays
// where it stands, and a quarter of a second later body and widgets show again. It must come after MobUI on the
// mob, so that the widgets it hides exist.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

#include <vector>

class MobUI;

class MobFxSpawn : public engine::Component {
public:
    /// The renderers of the mob's body.
    std::vector<engine::Ref<engine::Renderer>> ListBodyRenderer;

    /// Seconds body and widgets stay hidden.
    static constexpr float kHiddenTime = 0.25f;
    /// Seconds the spawn flash lives.
    static constexpr float kFlashLifetime = 1.0f;

    void Awake() override;
    /// Hides widgets and body, plays the flash, and shows both again after kHiddenTime (unless the mob is gone).
    void Start() override;
    /// A NovaSpawnMob flash at the mob's feet.
    void StartSpawnFx();

private:
    void ToggleBodyRendererVisibility();

    engine::Ref<MobUI> m_mobUI;
};
