#pragma once
// RenderTexture: put beside a Camera, the camera draws into a picture of its own instead of the screen, and
// interface images show that picture by taking sprite() as their sprite (a character shown inside a panel).
// The picture is redrawn every frame, before the canvases. Headless, the sprite exists but stays blank.
//
//   RenderTexture& target = eye.AddComponent<RenderTexture>();
//   target.width = target.height = 256;
//   portrait.sprite = target.sprite();

#include "engine/core/Component.h"
#include "engine/ui/Sprite.h"

namespace engine {

class RenderTexture final : public Component {
public:
    /// Size of the picture in pixels; the camera's aspect follows it. [Limit: 1 to 4096]
    int width = 256;
    int height = 256;

    /// The picture as a sprite for Image::sprite: the same sprite for the life of the component.
    SpritePtr sprite() const;

private:
    mutable SpritePtr m_sprite;
};

}  // namespace engine
