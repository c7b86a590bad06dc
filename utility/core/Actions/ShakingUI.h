#pragma once
// ShakingUI: Shaking of an interface element, each swing a turn of `_intensity` degrees about the screen's axis.

#include "utility/core/Actions/Shaking.h"

namespace PlovanLibrary::Core::Actions {

class ShakingUI : public Shaking {
public:
    /// As Shaking, with the swing W = `_intensity` degrees about z. [Limit: _nbrShaking >= 1, _duration > 0]
    ShakingUI(engine::Transform& _target, float _intensity, int _nbrShaking, float _duration, float _delay,
              EaseMethod _easingMethod = {}, std::function<void()> _onComplete = {});
};

}  // namespace PlovanLibrary::Core::Actions
