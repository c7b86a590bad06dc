#include "game/player/PlayerVFX.h"

#include "engine/core/Log.h"
#include "game/camera/VFXController.h"

void PlayerVFX::Start() {
    if (!vfxTemplate) {
        engine::Log::Warning("PlayerVFX: {0} has no effect template", gameObject().name);
        return;
    }
    // Created at the hero's own placement, so that the controller's offset and scale are relative to the hero.
    engine::GameObject& vfx =
        engine::Instantiate(vfxTemplate, transform().position(), transform().rotation(), &transform());
    m_mainVFX = vfx;
    m_mainVFXController = vfx.GetComponent<VFXController>();
    if (!m_mainVFXController) {
        engine::Log::Warning("PlayerVFX: the effect {0} has no VFXController", vfxTemplate.name());
        return;
    }
    m_mainVFXController->InitVFX(vfxOffset, vfxScale);
}

void PlayerVFX::ActivateVFX() {
    if (m_mainVFXController) m_mainVFXController->ActivateVFX();
}

void PlayerVFX::StopVFX() {
    if (m_mainVFXController) m_mainVFXController->StopVFX();
}
