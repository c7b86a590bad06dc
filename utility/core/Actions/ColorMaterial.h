#pragma once
// ColorMaterial: fades the main colour of the material of a transform's mesh renderer (the renderer's own copy, so
// other renderers sharing the material keep theirs) to an end colour over a duration, RGBA component by component.

#include "engine/core/Event.h"
#include "engine/core/Material.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "utility/core/PlovanOperation.h"

#include <functional>
#include <memory>

namespace PlovanLibrary::Core::Actions {

class ColorMaterial : public PlovanOperation {
public:
    /// Takes the material of the mesh renderer on `_target` (its own copy) and reads its colour now. Without a
    /// mesh renderer or a material there is nothing to animate: an error is logged and the routine ends at once
    /// without completing. Seconds. [Limit: _duration > 0]
    ColorMaterial(engine::Transform& _target, const engine::Color& _endValue, float _duration, float _delay,
                  EaseMethod _easingMethod = {}, std::function<void()> _onComplete = {});

    const engine::Color& startValue() const { return m_startValue; }
    void SetStartValue(const engine::Color& value) { m_startValue = value; }
    /// Raised once, one frame after the last interpolated step, when the end colour has been set.
    engine::Event<> OnComplete;
    /// The animated material; nullptr once no renderer holds it any more.
    engine::MaterialPtr target() const { return m_target.lock(); }
    const engine::Color& endValue() const { return m_endValue; }
    float duration() const { return m_fDuration; }
    float delay() const { return m_fDelay; }

    engine::Routine Execute() override;

private:
    engine::Color m_startValue;
    // Weak: the renderer owns its material; when the renderer goes, so does the target.
    std::weak_ptr<engine::Material> m_target;
    engine::Color m_endValue;
    float m_fDuration;
    float m_fDelay;
};

}  // namespace PlovanLibrary::Core::Actions
