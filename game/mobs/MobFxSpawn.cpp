/*
 * Hides the mob at start by flipping its visibility and shows it by flipping again after a delay,
 * with a flash in between.
 */
#include "game/mobs/MobFxSpawn.h"

#include "engine/core/GameObject.h"
#include "game/camera/VFXManager.h"
#include "game/mobs/MobFx.h"
#include "game/mobs/MobUI.h"
#include "utility/extensions/DelayedCallExtensions.h"

void MobFxSpawn::Awake() { m_mobUI = gameObject().GetComponent<MobUI>(); }

void MobFxSpawn::Start() {
    if (m_mobUI) m_mobUI->ToggleUIMob();
    ToggleBodyRendererVisibility();
    StartSpawnFx();
    // A routine of this mob: a mob killed or put away within the quarter second never shows again.
    DelayedCallExtensions::Invoke(
        *this,
        [this] {
            // The same flips as at the start, so the two must stay paired; a renderer that began
            // disabled would show during the delay and end disabled again.
            ToggleBodyRendererVisibility();
            if (m_mobUI) m_mobUI->ToggleUIMob();
        },
        kHiddenTime);
}

void MobFxSpawn::StartSpawnFx() {
    auto vfx = VFXManager::Instance();
    if (vfx) MobFx::SpawnEffect(vfx->NovaSpawnMob, transform().position(), kFlashLifetime);
}

void MobFxSpawn::ToggleBodyRendererVisibility() {
    for (const auto& renderer : ListBodyRenderer)
        if (renderer) renderer->SetEnabled(!renderer->enabled());
}
