/*
 * Walks a mob towards a point frame by frame, turns it, and renews that point. StartMovement
 * resets the flags and looks up the agent; a behaviour's ChangeDestination then picks a point
 * through SetNewDestination, which clears the reached flag that MoveMob sets again on arrival. The
 * refresh loop runs on the RoutineRunner, so it ends through the stored handle or when the mob is
 * gone, not by disabling the mob.
 */
#include "game/mobs/MobMovement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavigationAgent.h"
#include "game/arena/Arena.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/mobs/MobSeparation.h"
#include "utility/core/RoutineRunner.h"

#include <cmath>

using engine::Vector3;
using PlovanLibrary::Core::RoutineRunner;

namespace {

// World units. It serves twice: as the distance at which a walk counts as finished, and as the
// shortest look vector worth turning to.
constexpr float kArrival = 0.1f;
constexpr float kRadToDeg = 57.29578f;

}  // namespace

void MobMovement::SetNewDestination(const Vector3& _position) {
    destination = _position;
    m_boolReachDestination = false;
}

void MobMovement::StopMoveFrequence() {
    if (!m_coFrequenceMovePlayer) return;
    RoutineRunner::StopOne(m_coFrequenceMovePlayer);
    // An emptied handle makes a second call return at the check above.
    m_coFrequenceMovePlayer = {};
}

void MobMovement::OnEnable() { MobSeparation::Join(*this); }

void MobMovement::OnDisable() { MobSeparation::Leave(*this); }

void MobMovement::StartMovement() {
    isMoving = false;
    canMove = true;
    // Starting as reached lets MobMoveAwayFromPlayer pick its first point without having walked
    // anywhere.
    m_boolReachDestination = true;
    m_navMeshAgent = engine::Ref<engine::NavigationAgent>(gameObject().GetComponent<engine::NavigationAgent>());
}

void MobMovement::UpdateMovement() {
    MoveMob();
    LookAt();
}

void MobMovement::MoveMob() {
    // PlayerPosition and RandomPointOfArena return this same zero vector when they have no player
    // or arena, so the mob then stands still. Leaving here keeps isMoving and the reached flag as
    // they were.
    if (destination == Vector3(0.0f) || !canMove) return;
    const Vector3 position = transform().position();
    m_v3DirectionDestination = destination - position;
    const float length = glm::length(m_v3DirectionDestination);
    // A mob exactly on its destination has length 0, and dividing by it would fill the direction
    // with NaN.
    m_v3DirectionDestinationNorm = length > 0.0f ? m_v3DirectionDestination / length : Vector3(0.0f);
    if (length >= kArrival && m_navMeshAgent && m_navMeshAgent->enabled()) {
        // Speed is per second: at speed 3 and a frame of 0.02 s the step is 0.06 units.
        const Vector3 walk = m_v3DirectionDestinationNorm * m_navMeshAgent->speed * engine::Time::deltaTime;
        m_navMeshAgent->Move(MobSeparation::Step(*this, walk));
        isMoving = true;
    } else {
        m_boolReachDestination = true;
        isMoving = false;
    }
}

void MobMovement::LookAt() {
    if (lookPlayer) lookAt = PlayerPosition();
    m_v3DirectionLookAt = lookAt - transform().position();
    if (glm::length(m_v3DirectionLookAt) < kArrival) return;
    // With x first and z second, yaw 0 faces +z and a target straight along +x gives atan2(1, 0),
    // which is 90 degrees.
    const float yaw = std::atan2(m_v3DirectionLookAt.x, m_v3DirectionLookAt.z) * kRadToDeg;
    transform().SetEulerAngles(Vector3(0.0f, yaw, 0.0f));
}

Vector3 MobMovement::PlayerPosition() {
    auto game = GameManager::Instance();
    return game && game->player ? game->player->transform().position() : Vector3(0.0f);
}

Vector3 MobMovement::RandomPointOfArena() {
    auto level = LevelManager::Instance();
    if (!level || !level->currentArena) return Vector3(0.0f);
    const Arena& arena = *level->currentArena;
    return arena.GetBaseArena().TransformPoint(arena.GetRandomPositionInBaseArena());
}

engine::Routine MobMovement::RefreshNavMeshAgentDestination(int32_t frequencyRefresh) {
    // The routine outlives the mob; once the mob is destroyed it has nothing left to steer.
    const engine::Ref<MobMovement> self(*this);
    while (self) {
        ChangeDestination();
        if (frequencyRefresh >= 1) co_await engine::Wait(static_cast<float>(frequencyRefresh));
        else co_await engine::NextFrame();
    }
}

void MobMovement::StartRefreshing(int32_t frequencyRefresh) {
    // The qualified name runs the base version. A plain StartMovement() would dispatch to the
    // derived override, which calls this method again without end.
    MobMovement::StartMovement();
    lookPlayer = true;
    canMove = true;
    ChangeDestination();
    m_coFrequenceMovePlayer = RoutineRunner::Instance().StartRoutine(RefreshNavMeshAgentDestination(frequencyRefresh));
}

void MobMoveToPlayer::StartMovement() { StartRefreshing(frequencyRefresh); }

void MobMoveToPlayer::ChangeDestination() { SetNewDestination(PlayerPosition()); }

void MobMoveToRandom::StartMovement() { StartRefreshing(frequencyRefresh); }

void MobMoveToRandom::ChangeDestination() { SetNewDestination(RandomPointOfArena()); }

void MobMoveAwayFromPlayer::StartMovement() {
    MobMovement::StartMovement();
    lookPlayer = true;
    canMove = true;
}

void MobMoveAwayFromPlayer::UpdateMovement() {
    MobMovement::UpdateMovement();
    // The base update has just run MoveMob, so a new point can be chosen in the very frame of
    // arrival.
    if (m_boolReachDestination && glm::length(PlayerPosition() - transform().position()) < distanceFromPlayer) {
        engine::Log::Info("Player is too close to mob");
        ChangeDestination();
    }
}

void MobMoveAwayFromPlayer::ChangeDestination() { SetNewDestination(RandomPointOfArena()); }
