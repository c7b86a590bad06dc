#pragma once
// SplashFade: the look of the splash. It follows the splash clip of the animator beside it: the cover image
// fades in over the first half (the clip's midpoint event builds the run behind it), out over the second, and at
// the clip's end event "EndAnim" the splash object switches itself off.

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

class SplashFade : public engine::Component, public engine::AnimationEventReceiver {
public:
    /// The image that covers the screen.
    engine::Ref<engine::Image> cover;

    /// The clip event at the clip's end.
    static constexpr const char* kEndAnim = "EndAnim";

    void Awake() override;
    /// Starts from a clear screen each time the splash is shown.
    void OnEnable() override;
    /// The cover's opacity follows the clip: 0 at its ends, 1 at its midpoint.
    void LateUpdate() override;

private:
    engine::Ref<engine::Animator> m_animator;
};
