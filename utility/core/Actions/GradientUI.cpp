/*
 * Builds a gradient material over several frames and puts it on an image or a sprite renderer. The
 * public constructors share a private one and differ in the reference they fill and the flag that
 * selects it. Execute gathers one colour key per frame, checking the target each time, then
 * creates and assigns the material in a single step, so the target keeps its old look until then.
 */
#include "utility/core/Actions/GradientUI.h"

#include "utility/core/Actions/GradientMaterial.h"

namespace PlovanLibrary::Core::Actions {

GradientUI::GradientUI(engine::Gradient _gradient, GradientType gradientType, float _delay,
                       std::function<void()> _onComplete)
    : m_gradient(std::move(_gradient)),
      m_shader(engine::Shader::Find(detail::GradientShaderName(int(gradientType)))),
      m_alphaAnchors(detail::kGradientAlphaAnchors),
      m_alphas(detail::kGradientAlphas),
      m_fDelay(_delay) {
    if (_onComplete) OnComplete.Add(std::move(_onComplete));
}

GradientUI::GradientUI(engine::Image& _target, engine::Gradient _gradient, GradientType gradientType, float _delay,
                       std::function<void()> _onComplete)
    : GradientUI(std::move(_gradient), gradientType, _delay, std::move(_onComplete)) {
    m_target = _target;
}

GradientUI::GradientUI(engine::SpriteRenderer& _target, engine::Gradient _gradient, GradientType gradientType,
                       float _delay, std::function<void()> _onComplete)
    : GradientUI(std::move(_gradient), gradientType, _delay, std::move(_onComplete)) {
    m_target2 = _target;
    // TargetAlive and the final assignment both choose the reference by this flag, so it must
    // match the one just set.
    m_bForSprite = true;
}

bool GradientUI::TargetAlive() const { return m_bForSprite ? bool(m_target2) : bool(m_target); }

engine::Routine GradientUI::Execute() {
    if (m_fDelay > 0.0f) co_await engine::Wait(m_fDelay);
    // This reference into m_gradient is used across waits, so the operation must outlive its
    // routine.
    const std::vector<engine::GradientColorKey>& keys = m_gradient.colorKeys();
    std::vector<engine::Color> colors;
    std::vector<float> anchors;
    for (size_t i = 0; i < keys.size(); ++i) {
        if (!TargetAlive()) co_return;
        colors.push_back(keys[i].color);
        anchors.push_back(detail::GradientColorAnchor(i, keys.size()));
        // One frame passes per key: four keys, anchored at 0, 1/3, 2/3 and 1, delay the material
        // by four frames after the initial wait.
        co_await engine::NextFrame();
    }
    // Covers the wait after the last key; the assignments below dereference the target without
    // another check.
    if (!TargetAlive()) co_return;
    engine::MaterialPtr material =
        detail::MakeGradientMaterial(m_shader ? std::string_view(m_shader->name()) : std::string_view(),
                                     std::move(colors), std::move(anchors), m_alphas, m_alphaAnchors);
    if (m_bForSprite) {
        m_target2->material = std::move(material);
    } else {
        m_target->material = std::move(material);
    }
    OnComplete.Raise();
}

}  // namespace PlovanLibrary::Core::Actions
