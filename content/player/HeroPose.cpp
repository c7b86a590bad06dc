#include "content/player/HeroPose.h"

#include "engine/core/GameObject.h"
#include "game/flow/Constants.h"

#include <cmath>

namespace content {

void HeroPose::Start() { m_animator = gameObject().GetComponent<engine::Animator>(); }

void HeroPose::LateUpdate() {
    if (!m_animator || !model || !m_animator->controller) return;
    const engine::AnimatorStateInfo base = m_animator->GetCurrentStateInfo(0);
    const float pi = 3.14159265f;
    float lean = 0.0f;
    float twist = 0.0f;
    float bob = 0.0f;
    if (base.IsName(Constants::ANIM_NEUTRALRUN) || base.IsName(Constants::ANIM_NARUTORUN)) {
        lean = runLean;
        bob = runBob * std::abs(std::sin(base.clipPosition * 2.0f * pi));
    } else if (!base.IsName("Idle") && base.state) {
        // A combat animation: wind up, strike at the peak, come back.
        twist = combatTwist * std::sin(base.clipPosition * 2.0f * pi);
        lean = runLean * 0.5f * std::sin(base.clipPosition * pi);
    }
    if (m_animator->controller->layerCount() > 1) {
        const engine::AnimatorStateInfo hit = m_animator->GetCurrentStateInfo(1);
        if (hit.IsName(Constants::ANIM_GETHIT)) lean -= hitFlinch * (1.0f - hit.clipPosition);
    }
    model->SetLocalPosition(engine::Vector3(0.0f, bob, 0.0f));
    model->SetLocalEulerAngles(engine::Vector3(lean, twist, 0.0f));
}

}  // namespace content
