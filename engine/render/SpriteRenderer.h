#pragma once
// SpriteRenderer: draws a sprite in the world where its object stands, tinted by its colour, with the plain sprite
// shader or, when set, its own material (the gradient materials of the utility library go here).

#include "engine/core/Component.h"
#include "engine/core/Material.h"
#include "engine/core/Math.h"
#include "engine/ui/Sprite.h"  // the sprite type only (a plain struct); nothing of the interface model

namespace engine {

class SpriteRenderer : public Component {
public:
    /// Nothing: a plain unit square of `color`.
    SpritePtr sprite;
    /// Multiplies the sprite's pixels; white leaves them as they are.
    Color color;
    /// Drawn with this material instead of the plain sprite one when set; shared by pointer.
    MaterialPtr material;
};

}  // namespace engine
