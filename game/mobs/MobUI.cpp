#include "game/mobs/MobUI.h"

#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/mobs/MobData.h"
#include "game/ui/ScreenAnchor.h"
#include "game/ui/UIManager.h"

#include <cmath>

namespace {

// Keeps one coordinate of a point `half` away from both edges of [0, extent]; true when it had to move.
bool PinInside(float s, float half, float extent, float& pinned) {
    if (s - half < 0.0f) {
        pinned = half;
        return true;
    }
    if (s + half > extent) {
        pinned = extent - half;
        return true;
    }
    pinned = s;
    return false;
}

void Flip(const engine::Ref<engine::GameObject>& widget) {
    if (widget) widget->SetActive(!widget->activeSelf());
}

}  // namespace

void MobUI::Awake() {
    isTargeted = false;
    m_mobData = gameObject().GetComponent<MobData>();
}

void MobUI::OnEnable() {
    if (!m_mobData) return;
    m_mobData->OnAddLife.Add(this, &MobUI::OnUpdateLife);
    m_mobData->OnRemoveLife.Add(this, &MobUI::OnUpdateLife);
    m_mobData->OnKill.Add(this, &MobUI::DestroyUI);
}

void MobUI::OnDisable() {
    if (!m_mobData) return;
    m_mobData->OnAddLife.Remove(this, &MobUI::OnUpdateLife);
    m_mobData->OnRemoveLife.Remove(this, &MobUI::OnUpdateLife);
    m_mobData->OnKill.Remove(this, &MobUI::DestroyUI);
}

void MobUI::Start() {
    auto ui = UIManager::Instance();
    if (!ui) return;
    engine::GameObject& lifeBar = ui->CreateLifeBarMob();
    m_goUILifeBar = lifeBar;
    m_rtUILifeBar = lifeBar.GetComponent<engine::RectTransform>();
    m_lifeSlider = lifeBar.GetComponentInChildren<engine::Slider>(true);

    engine::GameObject& arrow = ui->CreateArrowTarget();
    m_goUIArrowTarget = arrow;
    m_rtUIArrowTarget = arrow.GetComponent<engine::RectTransform>();
    if (m_rtUIArrowTarget) m_arrowTargetSize = m_rtUIArrowTarget->size();

    engine::GameObject& mark = ui->CreateAutoTarget();
    m_goUIAutoTarget = mark;
    m_rtUIAutoTarget = mark.GetComponent<engine::RectTransform>();
}

void MobUI::Update() {
    UpdateArrowTarget();
    UpdateLifeBarPosition();
    UpdateAutoTarget();
}

void MobUI::UpdateArrowTarget() {
    if (!m_rtUIArrowTarget || !targetArrowTarget) return;
    const engine::Vector3 s = ScreenAnchor::ScreenPoint(*targetArrowTarget);
    float x = 0.0f;
    float y = 0.0f;
    // Both axes are pinned (no short-circuit): a mob off a corner gets its arrow in that corner.
    const bool outX = PinInside(s.x, m_arrowTargetSize.x * 0.5f, float(engine::Screen::width), x);
    const bool outY = PinInside(s.y, m_arrowTargetSize.y * 0.5f, float(engine::Screen::height), y);
    m_bIsOutOfScreen = outX || outY;
    const bool wasShown = m_goUIArrowTarget->activeSelf();
    if (wasShown != m_bIsOutOfScreen) m_goUIArrowTarget->SetActive(m_bIsOutOfScreen);
    // A hidden arrow is not drawn: it is placed on the frame it hides and again from the frame it shows, which
    // spares most of a crowd on screen the placing and the turn.
    if (!m_bIsOutOfScreen && !wasShown) return;
    ScreenAnchor::PlaceAt(*m_rtUIArrowTarget, engine::Vector3(x, y, s.z));
    // The arrow points along its own x axis; pinned to the edge, it turns towards the mob's screen point.
    m_rtUIArrowTarget->SetRotationZ(std::atan2(s.y - y, s.x - x) * engine::math::kRadToDeg);
}

void MobUI::UpdateLifeBarPosition() {
    if (m_rtUILifeBar && targetLifeBar)
        ScreenAnchor::PlaceAt(*m_rtUILifeBar, ScreenAnchor::ScreenPoint(*targetLifeBar));
}

void MobUI::UpdateAutoTarget() {
    if (!m_rtUIAutoTarget || !targetAutoTarget) return;
    // Only the hero's one target shows its mark; the others are not projected at all. A mark is placed before it
    // shows, so it never draws where it stood when it was last hidden.
    const bool shown = isTargeted && !m_bIsOutOfScreen;
    if (shown) ScreenAnchor::PlaceAt(*m_rtUIAutoTarget, ScreenAnchor::ScreenPoint(*targetAutoTarget));
    if (m_goUIAutoTarget->activeSelf() != shown) m_goUIAutoTarget->SetActive(shown);
}

void MobUI::OnUpdateLife(engine::GameObject&) {
    if (m_lifeSlider && m_mobData) m_lifeSlider->SetValue(m_mobData->GetPercentLife());
}

void MobUI::DestroyUI(engine::GameObject&) {
    if (m_goUIAutoTarget) engine::Destroy(*m_goUIAutoTarget);
    if (m_goUIArrowTarget) engine::Destroy(*m_goUIArrowTarget);
    if (m_goUILifeBar) engine::Destroy(*m_goUILifeBar);
}

void MobUI::OnDestroy() {
    if (m_goUILifeBar || m_goUIArrowTarget || m_goUIAutoTarget) DestroyUI(gameObject());
}

void MobUI::ToggleUIMob() {
    Flip(m_goUILifeBar);
    Flip(m_goUIArrowTarget);
    Flip(m_goUIAutoTarget);
}

void MobUI::MarkTarget(engine::GameObject& mob, bool targeted) {
    if (auto* ui = mob.GetComponent<MobUI>()) ui->isTargeted = targeted;
}
