#pragma once
// MobMovement: turns a mob to face a point and walks it in a straight line to a destination, one step of its
// navigation agent per frame (the surface keeps it on walkable ground; no path finding). The three behaviours
// differ only in how they choose the destination:
//
//   MobMoveToPlayer         the player's position, at start and then every frequencyRefresh seconds
//   MobMoveToRandom         a random point of the arena's floor, at start and then every frequencyRefresh seconds
//   MobMoveAwayFromPlayer   a random point of the floor, once the last one is reached and the player is near
//
// The refresh routine runs on the RoutineRunner, so it outlives the mob: StopMoveFrequence (called on the kill)
// ends it. While enabled, a behaviour is one of the crowd of MobSeparation: its steps lean away from the mobs that
// overlap it, so a crowd chasing one point spreads around it instead of piling onto it.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <cstdint>

namespace engine {
class NavigationAgent;
}

class MobMovement : public engine::Component {
public:
    /// World-space point to walk to; (0, 0, 0) means none.
    engine::Vector3 destination{0.0f};
    /// World-space point to face; the player's position every frame while lookPlayer is set.
    engine::Vector3 lookAt{0.0f};
    /// Walking allowed; cleared while an attack starts.
    bool canMove = false;
    bool lookPlayer = false;
    /// A step was taken on the last frame walking was evaluated.
    bool isMoving = false;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override { StartMovement(); }
    void Update() override { UpdateMovement(); }

    void SetNewDestination(const engine::Vector3& _position);
    /// Ends the destination refresh routine, if one runs.
    void StopMoveFrequence();
    /// Faces lookAt (or the player), turning about the vertical only.
    virtual void LookAt();
    /// One step towards the destination, leaning away from overlapping mobs.
    virtual void MoveMob();

    bool reachedDestination() const { return m_boolReachDestination; }

protected:
    /// The base part of the start: flags reset and the agent looked up.
    virtual void StartMovement();
    virtual void UpdateMovement();
    /// The player's world position; the origin without a player.
    static engine::Vector3 PlayerPosition();
    /// A random world point of the current arena's floor; the origin without an arena.
    static engine::Vector3 RandomPointOfArena();
    /// The refresh loop: ChangeDestination at once, then every `frequencyRefresh` whole seconds (every frame below 1).
    engine::Routine RefreshNavMeshAgentDestination(int32_t frequencyRefresh);
    virtual void ChangeDestination() {}
    /// The start of the two refreshing behaviours: face the player, a destination at once, then the refresh loop.
    void StartRefreshing(int32_t frequencyRefresh);

    engine::Ref<engine::NavigationAgent> m_navMeshAgent;
    engine::Vector3 m_v3DirectionLookAt{0.0f};
    engine::Vector3 m_v3DirectionDestination{0.0f};
    engine::Vector3 m_v3DirectionDestinationNorm{0.0f};
    engine::RoutineHandle m_coFrequenceMovePlayer;
    bool m_boolReachDestination = false;

private:
    friend class MobSeparation;
    int32_t m_crowdSlot = -1;  // place in the crowd while enabled
};

class MobMoveToPlayer : public MobMovement {
public:
    /// Whole seconds between refreshes of the destination; below 1, every frame.
    int32_t frequencyRefresh = 0;

protected:
    void StartMovement() override;
    void ChangeDestination() override;
};

class MobMoveToRandom : public MobMovement {
public:
    /// Whole seconds between refreshes of the destination; below 1, every frame.
    int32_t frequencyRefresh = 0;

protected:
    void StartMovement() override;
    void ChangeDestination() override;
};

class MobMoveAwayFromPlayer : public MobMovement {
public:
    /// The player nearer than this makes the mob pick a new point, once the last one is reached.
    float distanceFromPlayer = 10.0f;

protected:
    void StartMovement() override;
    void UpdateMovement() override;
    void ChangeDestination() override;
};
