#pragma once
// The interface's hero art, drawn in code: a portrait per outfit theme in the theme's colours (content/lab's
// looks), and the two card frames: gold for a hero the reward has just unlocked, steel for one unlocked before.

#include "engine/ui/Sprite.h"
#include "game/flow/Constants.h"
#include "game/ui/UIManager.h"

#include <vector>

namespace content::ui {

/// Pixels across (and down) of a portrait.
inline constexpr int kPortraitSize = 128;

/// The portrait of `theme`: a head with the theme's hair and band on a disc of its second colour.
engine::SpritePtr HeroPortrait(Constants::AnimeType theme);
/// The frame of a card: gold with a bright rim when `firstUnlock`, else steel.
engine::SpritePtr CardFrame(bool firstUnlock, int width, int height);
/// UIManager's heroSprites: one element per theme in theme order (DRAGONBALL first, also the fallback).
std::vector<UIManager::HeroSprites> HeroSpritesTable();

}  // namespace content::ui
