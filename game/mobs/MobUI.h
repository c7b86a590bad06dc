#pragma once
// MobUI: a mob's three widgets on the run's overlay: its life bar, the arrow pinned to the screen edge that points
// to it while it is off screen, and the mark shown on it while the hero's auto-targeting has chosen it. They are
// made when the mob starts and destroyed when it dies.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {
class RectTransform;
class Slider;
}  // namespace engine
class MobData;

class MobUI : public engine::Component {
public:
    /// Where on the mob the life bar is drawn.
    engine::Ref<engine::Transform> targetLifeBar;
    /// The point the edge arrow points to.
    engine::Ref<engine::Transform> targetArrowTarget;
    /// Where on the mob the target mark is drawn.
    engine::Ref<engine::Transform> targetAutoTarget;
    /// The hero's current target; written by the auto-targeting.
    bool isTargeted = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Creates the life bar, the arrow and the target mark, in that order.
    void Start() override;
    /// The arrow, then the life bar, then the mark follow the mob.
    void Update() override;
    /// A mob removed without being killed takes its widgets along, so that none stays behind on the screen.
    void OnDestroy() override;

    /// Flips the active state of each of the three widgets.
    void ToggleUIMob();
    /// Sets isTargeted of `mob`'s MobUI, if it has one: what the hero's auto-targeting calls to mark its choice.
    static void MarkTarget(engine::GameObject& mob, bool targeted);

    engine::Ref<engine::GameObject> lifeBar() const { return m_goUILifeBar; }
    engine::Ref<engine::GameObject> arrowTarget() const { return m_goUIArrowTarget; }
    engine::Ref<engine::GameObject> autoTarget() const { return m_goUIAutoTarget; }
    engine::Ref<engine::Slider> lifeSlider() const { return m_lifeSlider; }
    bool isOutOfScreen() const { return m_bIsOutOfScreen; }

private:
    void OnUpdateLife(engine::GameObject& _mob);
    void DestroyUI(engine::GameObject& _mob);
    void UpdateArrowTarget();
    void UpdateLifeBarPosition();
    void UpdateAutoTarget();

    engine::Ref<MobData> m_mobData;
    engine::Ref<engine::Slider> m_lifeSlider;
    engine::Ref<engine::GameObject> m_goUILifeBar;
    engine::Ref<engine::RectTransform> m_rtUILifeBar;
    engine::Ref<engine::GameObject> m_goUIArrowTarget;
    engine::Ref<engine::RectTransform> m_rtUIArrowTarget;
    engine::Vector2 m_arrowTargetSize{0.0f};
    bool m_bIsOutOfScreen = false;
    engine::Ref<engine::GameObject> m_goUIAutoTarget;
    engine::Ref<engine::RectTransform> m_rtUIAutoTarget;
};
