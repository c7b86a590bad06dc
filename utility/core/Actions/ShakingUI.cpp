/*
 * Passes its swing as a quaternion to the protected Shaking constructor, bypassing the product of
 * axes and intensity; the swinging itself is the inherited Execute.
 */
#include "utility/core/Actions/ShakingUI.h"

namespace PlovanLibrary::Core::Actions {

ShakingUI::ShakingUI(engine::Transform& _target, float _intensity, int _nbrShaking, float _duration, float _delay,
                     EaseMethod _easingMethod, std::function<void()> _onComplete)
    : Shaking(_target, engine::math::AngleAxis(_intensity, engine::Vector3(0.0f, 0.0f, 1.0f)), _nbrShaking, _duration,
              _delay, std::move(_easingMethod), std::move(_onComplete)) {}

}  // namespace PlovanLibrary::Core::Actions
