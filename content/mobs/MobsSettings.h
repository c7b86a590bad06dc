#pragma once
// The tuning values of the mobs: the [mobs] table of the settings file. Defaults equal the shipped file's values.

namespace content {

class SettingsTable;

struct MobsSettings {
    /// World units per second of the melee and the ranged mobs.
    float speedMelee = 3.5f;
    float speedRange = 2.5f;
    float speedZone = 2.0f;
    /// Seconds between two attacks.
    float freqenceAttackMelee = 2.4f;
    float freqenceAttackRange = 4.8f;
    float freqenceAttackZone = 5.6f;
    /// Reach of a melee mob, world units.
    float distanceAttackMelee = 2.0f;
    /// Whole seconds between a chasing mob's looks at where the hero is.
    int frequencyRefreshMelee = 1;
    /// A ranged mob flees to a new point once the hero is nearer than this, world units.
    float distanceFromPlayerRange = 8.0f;
    /// Wind-up of a ranged mob's shot, seconds.
    float delayAttackRange = 0.6f;
    /// Whole seconds between a zone mob's picks of a new point to wander to.
    int frequencyRefreshZone = 3;
    /// A zone mob's strike: seconds from the cast to the mark on the ground, seconds the mark warns before it
    /// hurts, seconds it hurts, and its width in world units.
    float delayAttackZone = 0.3f;
    float warningZone = 0.8f;
    float hurtZone = 0.6f;
    float scaleZone = 3.0f;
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
