/*
 * Init hides the bridge and ActiveBridge shows it again, each switching the exit detector's object
 * as well. The crate takes two steps: AddCrate creates it hidden, and ActiveCrate reveals it
 * later. RotateBridge must come before ResetMeshCollider, which refreshes the collision shape for
 * the new tilt.
 */
#include "game/arena/Bridge.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/arena/Crate.h"
#include "game/arena/ZoneDetector.h"
#include "game/flow/LevelManager.h"

void Bridge::Awake() {
    hasCrate = false;
    if (mesh) m_mainCollider = mesh->gameObject().GetComponent<engine::Collider>();
}

void Bridge::Start() {
    if (exitZoneDetector) exitZoneDetector->Init();
}

void Bridge::Init() {
    gameObject().SetActive(false);
    if (exitZoneDetector) exitZoneDetector->gameObject().SetActive(false);
}

void Bridge::ActiveBridge() {
    gameObject().SetActive(true);
    if (exitZoneDetector) exitZoneDetector->gameObject().SetActive(true);
}

void Bridge::AddCrate() {
    if (!spawnCrate) return;
    // Empty when GameManager or its crate template is absent; the bridge then simply has no crate.
    m_crate = Crate::CreateOn(*spawnCrate);
    if (!m_crate) return;
    m_crate->isInLevel = true;
    m_crate->gameObject().SetActive(false);
}

void Bridge::ActiveCrate() {
    if (!m_crate) return;
    m_crate->gameObject().SetActive(true);
    m_crate->SpawnCrate();
}

float Bridge::RotateBridge() {
    auto level = LevelManager::Instance();
    // Without a level manager the range is 0 to 0, so the bridge stays flat.
    const engine::Vector2 range = level ? level->arenaBridgeMinMaxRotation : engine::Vector2(0.0f);
    const float r = engine::Random::Range(range.x, range.y);
    if (pivot) pivot->Rotate(engine::Vector3(1.0f, 0.0f, 0.0f), r, engine::Space::Self);
    // The caller needs this angle to turn the next piece back, as EndArena::ResetRotateArena does.
    return r;
}

void Bridge::ResetMeshCollider() {
    if (!m_mainCollider) return;
    m_mainCollider->SetEnabled(false);
    m_mainCollider->SetEnabled(true);
}
