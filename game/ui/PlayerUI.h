#pragma once
// PlayerUI: the hero's life bar, kept over the hero's head on the run's overlay and filled with the life ratio
// after every change of the hero's life.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {
class RectTransform;
class Slider;
}  // namespace engine

class PlayerUI : public engine::Component {
public:
    /// The point on the hero the bar is drawn at.
    engine::Ref<engine::Transform> targetLifeBar;

    void OnEnable() override;
    void OnDisable() override;
    /// Creates the bar on the overlay.
    void Start() override;
    /// The bar follows the anchor's screen point.
    void Update() override;

    engine::Ref<engine::GameObject> lifeBar() const { return m_goUILifeBar; }

private:
    void OnUpdateLife();
    void UpdateLifeBarPosition();

    engine::Ref<engine::Slider> m_lifeSlider;
    engine::Ref<engine::GameObject> m_goUILifeBar;
    engine::Ref<engine::RectTransform> m_rtUILifeBar;
};
