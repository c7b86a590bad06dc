/*
 * Each selection starts from "no target" and makes one pass over the current arena's mobs, which
 * sets the movement's lookAtTarget, isTargetedMob and the marks on the mobs together. Comparing
 * the result with the previous frame's turns it into the two detect events. The spawn event that
 * switches selection on is subscribed to only if the debug setting allows it.
 */
#include "game/combat/PlayerAutoTarget.h"

#include "engine/core/Math.h"
#include "game/arena/Arena.h"
#include "game/flow/DebugManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/player/PlayerMovement.h"

void PlayerAutoTarget::Awake() {
    m_playerMovement = gameObject().GetComponent<PlayerMovement>();
    m_bAutoTargetEnable = false;
    // Independent of the debug setting. With the setting on, one kill-all event reaches
    // DisableAutoTarget twice; the second run just repeats the same resets.
    LevelManager::OnKillAllMobsEvent.Add(this, &PlayerAutoTarget::OnKillAllMobs);
}

// The level's events are class-level: they outlive this hero, so it removes itself.
void PlayerAutoTarget::OnDestroy() { LevelManager::OnKillAllMobsEvent.Remove(this, &PlayerAutoTarget::OnKillAllMobs); }

bool PlayerAutoTarget::ActivateAutoTarget() {
    const engine::Ref<DebugManager> debug = DebugManager::Instance();
    return debug && debug->activateAutoTarget;
}

void PlayerAutoTarget::OnEnable() {
    if (!ActivateAutoTarget()) return;
    LevelManager::OnSpawnMobsEvent.Add(this, &PlayerAutoTarget::EnableAutoTarget);
    LevelManager::OnKillAllMobsEvent.Add(this, &PlayerAutoTarget::DisableAutoTarget);
}

void PlayerAutoTarget::OnDisable() {
    if (!ActivateAutoTarget()) return;
    LevelManager::OnSpawnMobsEvent.Remove(this, &PlayerAutoTarget::EnableAutoTarget);
    LevelManager::OnKillAllMobsEvent.Remove(this, &PlayerAutoTarget::DisableAutoTarget);
}

void PlayerAutoTarget::Update() {
    if (m_bAutoTargetEnable) SelectTarget();
}

void PlayerAutoTarget::EnableAutoTarget() { m_bAutoTargetEnable = true; }

void PlayerAutoTarget::DisableAutoTarget() {
    m_bAutoTargetEnable = false;
    if (m_playerMovement) m_playerMovement->lookAtTarget.Reset();
    isTargetedMob = false;
    // Cleared along with isTargetedMob so that the next selection sees no change from "targeted"
    // to "none", and the first mob of the next wave counts as a new detection.
    m_bLastFTargetedMob = false;
}

void PlayerAutoTarget::OnKillAllMobs() { DisableAutoTarget(); }

void PlayerAutoTarget::SelectTarget() {
    if (m_playerMovement) m_playerMovement->lookAtTarget.Reset();
    isTargetedMob = false;

    const engine::Ref<LevelManager> level = LevelManager::Instance();
    const engine::Ref<GameManager> game = GameManager::Instance();
    if (level && game && level->currentArena) {
        const engine::Vector3 hero = transform().position();
        const float reach = game->distanceAutoTarget;
        // By index, re-reading the size: no copy every frame, and a list that changes while marking (a hook runs
        // game code) is still walked safely.
        const std::vector<engine::Ref<engine::GameObject>>& mobs = level->currentArena->mobs;
        for (size_t i = 0; i < mobs.size(); ++i) {
            // A copy, not a reference into the list: the hook below may change the list while this
            // mob is still in use.
            const engine::Ref<engine::GameObject> mob = mobs[i];
            if (!mob) continue;
            // The first match wins. With a reach of 5 and mobs at 7, 4 and 2, the one at 4 is
            // chosen and the one at 2 is not. The others are passed on as false, which takes the
            // mark off the previous target.
            const bool chosen = !isTargetedMob && engine::math::Distance(mob->transform().position(), hero) < reach;
            if (chosen) {
                isTargetedMob = true;
                if (m_playerMovement) m_playerMovement->lookAtTarget = mob->transform();
            }
            if (setMobTargeted) setMobTargeted(*mob, chosen);
        }
    }

    // Also reached when there is no level or arena; that counts as no target and can raise the
    // "false" event.
    if (isTargetedMob != m_bLastFTargetedMob) {
        if (isTargetedMob) OnAutoTargetDetectTrue.Raise();
        else OnAutoTargetDetectFalse.Raise();
    }
    m_bLastFTargetedMob = isTargetedMob;
}
