/*
 * Fades the colour of a material found through a transform's mesh renderer. The material is looked
 * up once, at construction, and kept as a weak pointer that each step locks for its own write. If
 * the lookup fails the pointer stays empty, so the first step reports a lost target and the
 * routine stops without raising completion.
 */
#include "utility/core/Actions/ColorMaterial.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "utility/core/Actions/ActionSteps.h"

namespace PlovanLibrary::Core::Actions {
namespace {

// Returns null, after logging, both when the renderer is missing and when it has no material; the
// constructor then leaves its target unset.
engine::MaterialPtr MaterialOf(engine::Transform& target) {
    engine::MeshRenderer* renderer = target.gameObject().GetComponent<engine::MeshRenderer>();
    engine::MaterialPtr material = renderer ? renderer->material() : nullptr;
    if (!material) {
        engine::Log::Error("ColorMaterial : '{0}' n'a pas de MeshRenderer avec un matériau", target.gameObject().name);
    }
    return material;
}

}  // namespace

ColorMaterial::ColorMaterial(engine::Transform& _target, const engine::Color& _endValue, float _duration, float _delay,
                             EaseMethod _easingMethod, std::function<void()> _onComplete)
    : m_endValue(_endValue), m_fDuration(_duration), m_fDelay(_delay) {
    if (engine::MaterialPtr material = MaterialOf(_target)) {
        m_target = material;
        m_startValue = material->color;
    }
    UseEaseOrLinear(std::move(_easingMethod));
    if (_onComplete) OnComplete.Add(std::move(_onComplete));
}

engine::Routine ColorMaterial::Execute() {
    return detail::EasedSteps(
        m_fDuration, m_fDelay, easeMethod(), /*capAtOne=*/true,
        [this](float f) {
            // The lock lasts for this one write; keeping it across frames would hold the material
            // alive after its renderer is gone.
            engine::MaterialPtr material = m_target.lock();
            if (material) material->color = engine::math::Lerp(m_startValue, m_endValue, f);
            return material != nullptr;
        },
        [this] {
            engine::MaterialPtr material = m_target.lock();
            // Writes the end colour directly, so the result is exact even if the ease does not
            // return 1 at the end.
            if (material) material->color = m_endValue;
            return material != nullptr;
        },
        OnComplete);
}

}  // namespace PlovanLibrary::Core::Actions
