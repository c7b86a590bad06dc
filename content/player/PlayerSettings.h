#pragma once
// The tuning values of the hero: the [player] table of the settings file. They fill the hero's template (its
// navigation agent, capsule, animation timings and strike effects) and PlayerManager. Defaults equal the shipped
// file's values.

#include "engine/core/Math.h"

namespace content {

class SettingsTable;

struct PlayerSettings {
    /// The hero's navigation agent: radius and height, world units, and the object's height above the surface.
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentBaseOffset = 0.0f;
    /// The capsule tagged "Player" that the mobs' damage volumes meet, world units.
    float colliderRadius = 0.4f;
    float colliderHeight = 1.9f;
    /// Factor on the length of every combat animation (1: as authored; below 1 the hero strikes faster).
    float combatSpeed = 1.5f;
    /// Seconds of the hit reaction.
    float hitLength = 0.35f;
    /// The effects on the hero during normal and special strikes: local position, world units, and scale factor.
    engine::Vector3 normalStrikeVfxOffset{0.0f, 1.0f, 0.0f};
    float normalStrikeVfxScale = 1.0f;
    engine::Vector3 specialStrikeVfxOffset{0.0f, 1.0f, 0.0f};
    float specialStrikeVfxScale = 1.5f;
    /// PlayerManager's heal and speed: kept for the scene, nothing reads them.
    float heal = 0.0f;
    float speed = 0.0f;
};

/// The keys of [player].
void Describe(SettingsTable& table, PlayerSettings& settings);

}  // namespace content
