/*
 * Finds the theme's first entry, copies its template at the spot and schedules the copy's removal.
 */
#include "game/lab/FxLabManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"

void FxLabManager::PlayFxByAnimeType(Constants::AnimeType animeType) {
    for (const FxItem& item : FxItems) {
        if (item.AnimeType != animeType) continue;
        // A matching entry with an empty template ends the search; later entries of the theme are
        // not tried.
        if (!item.templateFx) return;
        engine::GameObject& fx = engine::Instantiate(item.templateFx, transform().position(), engine::math::Identity());
        if (auto* particles = fx.GetComponent<engine::ParticleSystem>()) particles->Play();
        engine::Destroy(fx, kFxLifetime);
        return;
    }
}
