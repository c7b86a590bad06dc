#include "game/arena/ZoneDetector.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/haptics/Haptics.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/physics/Rigidbody.h"
#include "game/arena/PlatformEndAnimation.h"
#include "game/audio/GameSounds.h"
#include "game/camera/CameraManager.h"
#include "game/flow/GameManager.h"
#include "game/player/PlayerController.h"
#include "utility/extensions/TransformExtensions.h"

namespace {
// How far the hero drops onto the end platform, world units.
constexpr float kEndDrop = 0.2f;
}  // namespace

void ZoneDetector::Awake() { m_mainCollider = gameObject().GetComponent<engine::Collider>(); }

void ZoneDetector::Init() {
    auto gameManager = GameManager::Instance();
    if (gameManager && gameManager->arrowZoneTemplate) {
        engine::GameObject& arrow =
            engine::Instantiate(gameManager->arrowZoneTemplate, gameManager->arrowContainer.get());
        arrow.name = kArrowName;
        m_tArrow = arrow.transform();
        arrow.transform().SetPosition(transform().position() + engine::Vector3(0.0f, kArrowHeight, 0.0f));
        arrow.SetActive(false);
    }
    if (m_mainCollider) m_mainCollider->SetEnabled(false);
}

void ZoneDetector::ActiveZoneDetector() {
    if (m_mainCollider) m_mainCollider->SetEnabled(true);
    if (m_tArrow) m_tArrow->gameObject().SetActive(true);
}

void ZoneDetector::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag("Player")) return;
    // Several of the hero's shapes may enter in one step: only the first counts.
    if (!m_mainCollider || !m_mainCollider->enabled()) return;

    if (isEnd) {
        // The hero is the object its shapes move with (the shape may sit on a child of it).
        engine::Rigidbody* body = other.attachedRigidbody();
        ReachEnd(body ? body->gameObject() : other.gameObject());
    }

    m_mainCollider->SetEnabled(false);
    GameSounds::DetectorFired();
    OnDetectTriggerEnter.Raise();

    if (m_tArrow) engine::Destroy(m_tArrow->gameObject());
    engine::Destroy(gameObject());
}

void ZoneDetector::ReachEnd(engine::GameObject& hero) {
    if (auto* controller = hero.GetComponent<PlayerController>()) controller->FreezePlayer();

    // Switched off now and removed at the end of the frame, so from here the hero moves only with the platform.
    if (auto* body = hero.GetComponent<engine::Rigidbody>()) {
        body->SetEnabled(false);
        engine::Destroy(*body);
    }
    if (auto* agent = hero.GetComponent<engine::NavigationAgent>()) {
        agent->SetEnabled(false);
        engine::Destroy(*agent);
    }
    TransformExtensions::setPosY(hero.transform(), hero.transform().position().y - kEndDrop);

    if (PlatformEndAnimation) {
        hero.transform().SetParent(&PlatformEndAnimation->transform(), true);
        PlatformEndAnimation->GoUp();
    }
    if (auto camera = CameraManager::Instance()) camera->CameraAnimationEnd();
    engine::Haptics::Success();
}
