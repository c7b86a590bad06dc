#pragma once
// FxLabManager: the lab's spot where a theme's effect bursts when a slot is confirmed. Each burst is a new object
// made from the theme's template where the spot stands at that moment (it does not follow the spot) and removed
// after two seconds.

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "game/flow/Constants.h"

#include <vector>

/// One theme's effect: a template whose root carries the particle effect.
struct FxItem {
    Constants::AnimeType AnimeType = Constants::AnimeType::EMPTY;
    engine::Template templateFx;
};

class FxLabManager : public engine::Component {
public:
    /// One entry per theme that has an effect (a scene setting); the first entry of a theme is the one played.
    std::vector<FxItem> FxItems;

    /// Seconds a burst lives.
    static constexpr float kFxLifetime = 2.0f;

    /// Bursts the effect of `animeType` at the spot's world position, unrotated and without a parent; nothing
    /// for a theme without an entry.
    void PlayFxByAnimeType(Constants::AnimeType animeType);
};
