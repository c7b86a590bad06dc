#pragma once
// Image: a graphic that shows a sprite (or a plain rectangle of its colour) over its rectangle. A filled image
// shows only part of itself: `fillAmount` of its width from the left (horizontal) or of a full turn clockwise
// from the top (radial), as the game's progress bars and circles use it.

#include "engine/core/Material.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Radial };

class Image final : public Graphic {
public:
    /// Nothing: a plain rectangle of `color`.
    SpritePtr sprite;
    /// Simple images show all of themselves; filled ones show `fillAmount` of themselves.
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    /// Drawn with this material (a gradient shader, say) instead of the plain UI one when set; shared by pointer.
    MaterialPtr material;

    /// The part shown when filled, in [0, 1].
    float fillAmount() const { return m_fillAmount; }
    /// Clamps to [0, 1]; a value that is not a number (0 ÷ 0) counts as 0.
    void SetFillAmount(float amount);

private:
    float m_fillAmount = 1.0f;
};

}  // namespace engine
