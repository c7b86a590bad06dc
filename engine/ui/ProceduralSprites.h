#pragma once
// Sprites drawn in code, so that screens need no image files: rounded panels, circles, rings and a few icons,
// all white with soft edges (an image's colour tints them). Each call draws a new sprite; make the ones a screen
// needs once and share them between images. Shapes are drawn from distance fields, which keeps their edges
// smooth at any size.
//
//   image.sprite = MakeRoundedRectSprite(300, 90, 24.0f);   // drawn at the size it is shown, corners stay round
//   icon.sprite = MakeIconSprite(SpriteIcon::Check, 64);

#include "engine/ui/Sprite.h"

#include <string_view>

namespace engine {

enum class SpriteIcon { Check, Cross, Plus, Minus, Play, Pause, Star, Heart, Arrow };

/// "Check", "Cross", "Plus", "Minus", "Play", "Pause", "Star", "Heart" or "Arrow".
std::string_view SpriteIconName(SpriteIcon icon);

/// A rectangle of `width` × `height` pixels with corners rounded by `cornerRadius` pixels; with `outline` > 0 only
/// a border that many pixels thick. [Limit: 1 to 4096 pixels a side]
SpritePtr MakeRoundedRectSprite(int width, int height, float cornerRadius, float outline = 0.0f);
/// A filled disc `diameter` pixels across.
SpritePtr MakeCircleSprite(int diameter);
/// A ring `diameter` pixels across and `thickness` pixels thick.
SpritePtr MakeRingSprite(int diameter, float thickness);
/// An icon in a square of `size` pixels (the arrow points right).
SpritePtr MakeIconSprite(SpriteIcon icon, int size);

}  // namespace engine
