/*
 * Fades a colour on one of three kinds of target through a single code path. Each public
 * constructor passes the target's current colour to a shared private one, then stores its
 * reference and the matching kind. Execute hands the shared stepping routine two callables that go
 * through Write, which uses the kind to choose the reference and reports whether the target still
 * exists.
 */
#include "utility/core/Actions/ColorImageUI.h"

#include "utility/core/Actions/ActionSteps.h"

namespace PlovanLibrary::Core::Actions {

ColorImageUI::ColorImageUI(const engine::Color& start, const engine::Color& _endValue, float _duration, float _delay,
                           EaseMethod _easingMethod, std::function<void()> _onComplete)
    : m_startValue(start), m_endValue(_endValue), m_fDuration(_duration), m_fDelay(_delay) {
    UseEaseOrLinear(std::move(_easingMethod));
    if (_onComplete) OnComplete.Add(std::move(_onComplete));
}

ColorImageUI::ColorImageUI(engine::Image& _target, const engine::Color& _endValue, float _duration, float _delay,
                           EaseMethod _easingMethod, std::function<void()> _onComplete)
    : ColorImageUI(_target.color, _endValue, _duration, _delay, std::move(_easingMethod), std::move(_onComplete)) {
    m_target = _target;
    m_kind = Kind::Image;
}

ColorImageUI::ColorImageUI(engine::SpriteRenderer& _target, const engine::Color& _endValue, float _duration,
                           float _delay, EaseMethod _easingMethod, std::function<void()> _onComplete)
    : ColorImageUI(_target.color, _endValue, _duration, _delay, std::move(_easingMethod), std::move(_onComplete)) {
    // The reference and the kind must be set together: the kind defaults to Image, so without the
    // second line Write would look at the empty image reference and end the fade at its first
    // step.
    m_target2 = _target;
    m_kind = Kind::SpriteRenderer;
}

ColorImageUI::ColorImageUI(engine::Text& _target, const engine::Color& _endValue, float _duration, float _delay,
                           EaseMethod _easingMethod, std::function<void()> _onComplete)
    : ColorImageUI(_target.color, _endValue, _duration, _delay, std::move(_easingMethod), std::move(_onComplete)) {
    m_target3 = _target;
    m_kind = Kind::Text;
}

bool ColorImageUI::Write(const engine::Color& color) const {
    engine::Graphic* graphic = nullptr;
    switch (m_kind) {
        case Kind::Image: graphic = m_target.get(); break;
        case Kind::Text: graphic = m_target3.get(); break;
        // Images and texts are written through their common Graphic base; the sprite renderer
        // takes its own branch and returns from it.
        case Kind::SpriteRenderer: {
            engine::SpriteRenderer* sprite = m_target2.get();
            if (sprite) sprite->color = color;
            return sprite != nullptr;
        }
    }
    if (graphic) graphic->color = color;
    return graphic != nullptr;
}

engine::Routine ColorImageUI::Execute() {
    return detail::EasedSteps(
        m_fDuration, m_fDelay, easeMethod(), /*capAtOne=*/true,
        [this](float f) { return Write(engine::math::Lerp(m_startValue, m_endValue, f)); },
        [this] { return Write(m_endValue); }, OnComplete);
}

}  // namespace PlovanLibrary::Core::Actions
