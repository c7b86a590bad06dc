#pragma once
// TogVib: the vibration button. It applies the stored choice when it starts and flips it when pressed; switching
// vibration on plays a warning haptic as a sample.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"

namespace engine {
class Image;
}

class TogVib : public engine::Component {
public:
    /// Shown while vibration is on.
    engine::SpritePtr IphoneVib;
    /// Shown while vibration is off.
    engine::SpritePtr IphoneNotVib;
    /// The button's image.
    engine::Ref<engine::Image> IphoneImg;

    /// Stored key of the choice: 0 or absent on, 1 off.
    static constexpr const char* kKeyVibration = "Vib";

    void Start() override;
    /// The button: flips vibration and stores the choice.
    void Vibration();

private:
    void Show(const engine::SpritePtr& sprite);
};
