#pragma once
// GradientUI: after a delay, builds a gradient material from a gradient's colour keys (one key per frame) and puts
// it on an image or a sprite renderer. No easing, no duration.

#include "engine/core/Event.h"
#include "engine/core/Gradient.h"
#include "engine/core/Ref.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "utility/core/PlovanOperation.h"

#include <array>
#include <functional>

namespace PlovanLibrary::Core::Actions {

class GradientUI : public PlovanOperation {
public:
    enum class GradientType { LinearAlpha = 0, Linear = 1, RadialAlpha = 2 };

    /// Looks the shader up now: "Velmo/Sprites/LinearAlphaGradient", "Velmo/Sprites/LinearGradient" or
    /// "Velmo/Sprites/RadialAlphaGradient"; another type finds none. `_delay` in seconds.
    GradientUI(engine::Image& _target, engine::Gradient _gradient, GradientType gradientType, float _delay,
               std::function<void()> _onComplete = {});
    GradientUI(engine::SpriteRenderer& _target, engine::Gradient _gradient, GradientType gradientType, float _delay,
               std::function<void()> _onComplete = {});

    /// Raised once the material is on the target.
    engine::Event<> OnComplete;
    /// The image, when built for one; nullptr otherwise or once destroyed.
    engine::Image* target() const { return m_target.get(); }
    /// The sprite renderer, when built for one; nullptr otherwise or once destroyed.
    engine::SpriteRenderer* target2() const { return m_target2.get(); }
    const engine::Gradient& gradient() const { return m_gradient; }
    /// nullptr for a type outside the three.
    const engine::Shader* shader() const { return m_shader; }
    /// 0, 0.3, 0.5, 0.7, 1.
    const std::array<float, 5>& alphaAnchors() const { return m_alphaAnchors; }
    /// 1, 1, 1, 1, 1.
    const std::array<float, 5>& alphas() const { return m_alphas; }
    float delay() const { return m_fDelay; }

    /// Waits the delay, gathers one colour key per frame, then sets the material and completes; ends quietly if
    /// the target is destroyed on the way.
    engine::Routine Execute() override;

private:
    GradientUI(engine::Gradient _gradient, GradientType gradientType, float _delay, std::function<void()> _onComplete);
    bool TargetAlive() const;

    engine::Ref<engine::Image> m_target;
    engine::Ref<engine::SpriteRenderer> m_target2;
    bool m_bForSprite = false;
    engine::Gradient m_gradient;
    const engine::Shader* m_shader = nullptr;
    std::array<float, 5> m_alphaAnchors;
    std::array<float, 5> m_alphas;
    float m_fDelay;
};

}  // namespace PlovanLibrary::Core::Actions
