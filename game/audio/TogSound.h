#pragma once
// TogSound: the sound on/off button, the twin of the vibration button and placed next to it. It shows one of
// two sprites and flips the stored "Sound" choice when pressed (bind Sound() to the button's onClick).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

class TogSound : public engine::Component {
public:
    /// Shown while sound is on.
    engine::SpritePtr SoundOn;
    /// Shown while sound is off.
    engine::SpritePtr SoundOff;
    /// The button's image that shows one of the two.
    engine::Ref<engine::Image> SoundImg;

    /// Applies the stored choice and shows its sprite.
    void Start() override;
    /// Flips sound on or off; switching on plays a tap as a sample.
    void Sound();

private:
    void Show();
};
