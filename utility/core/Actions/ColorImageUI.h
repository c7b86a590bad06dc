#pragma once
// ColorImageUI: fades the colour of an image, a sprite renderer or a text label to an end colour over a duration,
// RGBA component by component (the eased fraction clamped to [0, 1]).

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "utility/core/PlovanOperation.h"

#include <functional>

namespace PlovanLibrary::Core::Actions {

class ColorImageUI : public PlovanOperation {
public:
    /// One constructor per kind of target; each reads the target's colour now. Seconds. [Limit: _duration > 0]
    ColorImageUI(engine::Image& _target, const engine::Color& _endValue, float _duration, float _delay,
                 EaseMethod _easingMethod = {}, std::function<void()> _onComplete = {});
    ColorImageUI(engine::SpriteRenderer& _target, const engine::Color& _endValue, float _duration, float _delay,
                 EaseMethod _easingMethod = {}, std::function<void()> _onComplete = {});
    ColorImageUI(engine::Text& _target, const engine::Color& _endValue, float _duration, float _delay,
                 EaseMethod _easingMethod = {}, std::function<void()> _onComplete = {});

    const engine::Color& startValue() const { return m_startValue; }
    void SetStartValue(const engine::Color& value) { m_startValue = value; }
    /// Raised once, one frame after the last interpolated step, when the end colour has been set.
    engine::Event<> OnComplete;
    /// The image, when built for one; nullptr otherwise or once destroyed.
    engine::Image* target() const { return m_target.get(); }
    const engine::Color& endValue() const { return m_endValue; }
    float duration() const { return m_fDuration; }
    float delay() const { return m_fDelay; }
    /// The sprite renderer, when built for one; nullptr otherwise or once destroyed.
    engine::SpriteRenderer* target2() const { return m_target2.get(); }
    /// The text label, when built for one; nullptr otherwise or once destroyed.
    engine::Text* target3() const { return m_target3.get(); }

    engine::Routine Execute() override;

private:
    ColorImageUI(const engine::Color& start, const engine::Color& _endValue, float _duration, float _delay,
                 EaseMethod _easingMethod, std::function<void()> _onComplete);
    /// Writes `color` to the target it was built for; false when that target is gone.
    bool Write(const engine::Color& color) const;

    engine::Color m_startValue;
    engine::Ref<engine::Image> m_target;
    engine::Color m_endValue;
    float m_fDuration;
    float m_fDelay;
    engine::Ref<engine::SpriteRenderer> m_target2;
    engine::Ref<engine::Text> m_target3;
    enum class Kind { Image, SpriteRenderer, Text } m_kind = Kind::Image;
};

}  // namespace PlovanLibrary::Core::Actions
