/*
 * Creates the hero's life bar once, moves it every frame and refills it when the player's life
 * event is raised. The event is subscribed only while the component is enabled. Start fills the
 * references that both the movement and the refill test before use.
 */
#include "game/ui/PlayerUI.h"

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/camera/CameraManager.h"
#include "game/player/PlayerManager.h"
#include "game/ui/ScreenAnchor.h"
#include "game/ui/UIManager.h"

void PlayerUI::OnEnable() {
    if (auto player = PlayerManager::Instance()) player->OnPlayerUpdateLife.Add(this, &PlayerUI::OnUpdateLife);
}

void PlayerUI::OnDisable() {
    if (auto player = PlayerManager::Instance()) player->OnPlayerUpdateLife.Remove(this, &PlayerUI::OnUpdateLife);
}

void PlayerUI::Start() {
    auto ui = UIManager::Instance();
    // Without an interface the three references stay empty, and the later updates then do nothing.
    if (!ui) return;
    engine::GameObject& bar = ui->CreateLifeBarPlayer();
    m_goUILifeBar = bar;
    m_rtUILifeBar = bar.GetComponent<engine::RectTransform>();
    m_lifeSlider = bar.GetComponentInChildren<engine::Slider>();
}

void PlayerUI::Update() { UpdateLifeBarPosition(); }

void PlayerUI::UpdateLifeBarPosition() {
    if (m_rtUILifeBar && targetLifeBar)
        ScreenAnchor::PlaceAt(*m_rtUILifeBar, ScreenAnchor::ScreenPoint(*targetLifeBar));
}

void PlayerUI::OnUpdateLife() {
    // A change before the bar exists is not shown: the bar starts full.
    auto player = PlayerManager::Instance();
    if (m_lifeSlider && player) m_lifeSlider->SetValue(player->GetPercentLife());
}
