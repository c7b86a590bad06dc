#pragma once
// CollectionCard: marks one card of the collection menu with the theme it shows; the menu reads it to fill the card.

#include "engine/core/Component.h"
#include "game/flow/Constants.h"

class CollectionCard : public engine::Component {
public:
    /// The theme of this card (setting).
    Constants::AnimeType animeType = Constants::AnimeType::EMPTY;
};
