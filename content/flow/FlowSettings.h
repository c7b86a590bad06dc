#pragma once
// The tuning values of the game flow: the [flow] table of the settings file. They fill GameManager, LightManager
// and DebugManager, whose fields they are named after. Defaults equal the shipped file's values.

#include "engine/core/Math.h"
#include "game/flow/Constants.h"

namespace content {

class SettingsTable;

struct FlowSettings {
    // Start-up: the lab, or (debug) straight into a run dressed in the debug themes.
    bool isDebugMode = false;
    bool isStartGame = true;
    Constants::AnimeType headDebug = Constants::AnimeType::DRAGONBALL;
    Constants::AnimeType bodyDebug = Constants::AnimeType::DRAGONBALL;
    Constants::AnimeType pantsDebug = Constants::AnimeType::DRAGONBALL;

    /// Seconds a projectile lives.
    float timeOutProjectile = 3.0f;
    /// World units per second.
    float speedProjectile = 12.0f;
    /// Degrees; kept with the other projectile values, though no behaviour reads it.
    float maxAngleProjectiles = 30.0f;
    /// World units: the farthest a mob can be and still be auto-targeted.
    float distanceAutoTarget = 7.0f;
    /// Seconds: taps closer together than this count as fast taps.
    float fastClickTime = 0.3f;
    /// World units per second: x the slowest run, y the fastest.
    engine::Vector2 minMaxPlayerSpeed{2.0f, 6.0f};
    /// Normal attacks in one attack cycle before its special attack.
    int normalAttackRepeat = 5;

    /// Ambient light intensity during a run and in the lab.
    float IntensityInGame = 1.0f;
    float IntensityInLab = 0.8f;

    // Debug switches read by combat.
    bool activateAutoTarget = true;
    bool playerCanAttack = true;
    bool showDamageZone = false;
};

/// The keys of [flow].
void Describe(SettingsTable& table, FlowSettings& settings);

}  // namespace content
