/*
 * Ties the cover image's alpha to the position of the animator's clip, and deactivates the object
 * on the end event.
 */
#include "game/ui/SplashFade.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

void SplashFade::Awake() {
    m_animator = gameObject().GetComponent<engine::Animator>();
    AnswerAnimationEvent(kEndAnim, [this] { gameObject().SetActive(false); });
}

void SplashFade::OnEnable() {
    if (cover) cover->color.a = 0.0f;
}

void SplashFade::LateUpdate() {
    if (!cover || !m_animator || !m_animator->controller) return;
    const float t = std::clamp(m_animator->GetCurrentStateInfo().clipPosition, 0.0f, 1.0f);
    // Rises and falls in straight lines: t = 0.25 gives 0.5, t = 0.5 gives 1, t = 0.75 gives 0.5
    // again.
    cover->color.a = 1.0f - std::abs(2.0f * t - 1.0f);
}
