/*
 * Makes the component's sprite on the first request and hands out that same one afterwards, sized
 * by width and height as they stood at that first request.
 */
#include "engine/render/RenderTexture.h"

#include "engine/core/GameObject.h"

#include <memory>

namespace engine {

SpritePtr RenderTexture::sprite() const {
    if (!m_sprite) {
        auto picture = std::make_shared<Sprite>();
        picture->name = gameObject().name + " (RenderTexture)";
        picture->width = width;
        picture->height = height;
        m_sprite = std::move(picture);
    }
    return m_sprite;
}

}  // namespace engine
