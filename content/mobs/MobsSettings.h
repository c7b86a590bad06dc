#pragma once
// The tuning values of the mobs: the [mobs] table of the settings file. Defaults equal the shipped file's values.

namespace content {

class SettingsTable;

struct MobsSettings {
    /// World units per second of the melee and the ranged mobs.
    float speedMelee = 3.5f;
    float speedRange = 2.5f;
    /// Seconds between two attacks.
    float freqenceAttackMelee = 1.5f;
    float freqenceAttackRange = 3.0f;
    /// Reach of a melee mob, world units.
    float distanceAttackMelee = 2.0f;
    /// Whole seconds between a chasing mob's looks at where the hero is.
    int frequencyRefreshMelee = 1;
    /// A ranged mob flees to a new point once the hero is nearer than this, world units.
    float distanceFromPlayerRange = 8.0f;
    /// Wind-up of a ranged mob's shot, seconds.
    float delayAttackRange = 0.6f;
    /// The mobs' navigation agent and collision capsule, world units.
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float colliderRadius = 0.5f;
    float colliderHeight = 2.0f;
    /// Coins a dying mob bursts out.
    int coinsPerMob = 2;
};

/// The keys of [mobs].
void Describe(SettingsTable& table, MobsSettings& settings);

}  // namespace content
