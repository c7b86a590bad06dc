/*
 * Bends each mob's walk around its neighbours. Join and Leave keep a gapless member list and store
 * each mob's index in its m_crowdSlot; Snapshot fills arrays parallel to that list, plus a sorted
 * list of grid cells, and Step reads them by slot. All of it sits in one shared State, so a join
 * or leave marks it changed and the next Step rebuilds it before it reads by slot.
 */
#include "game/mobs/MobSeparation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavigationAgent.h"
#include "game/mobs/MobMovement.h"

#include <algorithm>
#include <cmath>

using engine::Vector3;

MobSeparation::State& MobSeparation::Crowd() {
    static State crowd;
    return crowd;
}

void MobSeparation::Join(MobMovement& mob) {
    State& crowd = Crowd();
    // A mob that already holds a slot is not added twice, which would leave one entry that Leave
    // could never find.
    if (mob.m_crowdSlot >= 0) return;
    mob.m_crowdSlot = static_cast<int32_t>(crowd.members.size());
    crowd.members.emplace_back(mob);
    crowd.changed = true;
}

void MobSeparation::Leave(MobMovement& mob) {
    State& crowd = Crowd();
    const int32_t slot = mob.m_crowdSlot;
    if (slot < 0 || slot >= static_cast<int32_t>(crowd.members.size())) return;
    // The last member takes the free slot.
    crowd.members[size_t(slot)] = crowd.members.back();
    crowd.members.pop_back();
    // If the leaver was last itself, slot now equals the size and nobody moved. Otherwise, with
    // slot 1 leaving a crowd of four, the mob from slot 3 now sits in 1 and must be told so.
    if (slot < static_cast<int32_t>(crowd.members.size()) && crowd.members[size_t(slot)])
        crowd.members[size_t(slot)]->m_crowdSlot = slot;
    mob.m_crowdSlot = -1;
    crowd.changed = true;
}

void MobSeparation::Snapshot(State& crowd) {
    // A change within the frame forces a rebuild too, because slots may have been handed to other
    // mobs since the arrays were filled.
    if (!crowd.changed && crowd.frame == engine::Time::frameCount) return;
    crowd.frame = engine::Time::frameCount;
    crowd.changed = false;
    const size_t n = crowd.members.size();
    crowd.positions.resize(n);
    crowd.radii.resize(n);
    crowd.cellX.resize(n);
    crowd.cellZ.resize(n);
    float widest = 0.0f;
    for (size_t i = 0; i < n; ++i) {
        const MobMovement* mob = crowd.members[i].get();
        const engine::NavigationAgent* agent = mob ? mob->m_navMeshAgent.get() : nullptr;
        // Where the agent stands on its surface: the mob's own spot, without a walk up the transform hierarchy.
        if (agent && agent->isActiveAndEnabled()) {
            crowd.positions[i] = agent->surfacePosition();
            crowd.radii[i] = agent->radius;
        } else {
            // Radius 0 takes the member out of play: it gets no cell below, and its own Step
            // returns the walk unchanged. The NaN is therefore never converted to a cell index.
            crowd.positions[i] = Vector3(NAN);
            crowd.radii[i] = 0.0f;
        }
        widest = std::max(widest, crowd.radii[i]);
    }
    // A cell as wide as the widest pair's reach: every overlapping neighbour is in the 3 x 3 cells around.
    crowd.cellSize = std::max(2.0f * widest, 0.01f);
    crowd.cells.clear();
    for (size_t i = 0; i < n; ++i) {
        if (crowd.radii[i] <= 0.0f) continue;
        // The floor matters below zero: -0.5 must fall in cell -1, while a bare cast would give 0
        // and merge two cells.
        crowd.cellX[i] = static_cast<int32_t>(std::floor(crowd.positions[i].x / crowd.cellSize));
        crowd.cellZ[i] = static_cast<int32_t>(std::floor(crowd.positions[i].z / crowd.cellSize));
        crowd.cells.push_back({Key(crowd.cellX[i], crowd.cellZ[i]), static_cast<int32_t>(i)});
    }
    std::sort(crowd.cells.begin(), crowd.cells.end());
}

Vector3 MobSeparation::Step(const MobMovement& mob, const Vector3& walk) {
    State& crowd = Crowd();
    const int32_t self = mob.m_crowdSlot;
    if (self < 0 || self >= static_cast<int32_t>(crowd.members.size())) return walk;
    Snapshot(crowd);
    const Vector3 at = crowd.positions[size_t(self)];
    const float radius = crowd.radii[size_t(self)];
    if (radius <= 0.0f) return walk;
    Vector3 step = walk;
    const int32_t cx = crowd.cellX[size_t(self)];
    const int32_t cz = crowd.cellZ[size_t(self)];
    Vector3 push(0.0f);
    for (int32_t dz = -1; dz <= 1; ++dz) {
        // Keys in a row are consecutive, negative x included: in row 2, x = -1, 0, 1 give (2 <<
        // 32) - 1, 2 << 32 and (2 << 32) + 1. One binary search and a walk up to this key cover
        // three cells; INT32_MIN sorts ahead of every real member of the first.
        const int64_t last = Key(cx + 1, cz + dz);
        auto it = std::lower_bound(crowd.cells.begin(), crowd.cells.end(), Cell{Key(cx - 1, cz + dz), INT32_MIN});
        for (; it != crowd.cells.end() && it->key <= last; ++it) {
            if (it->member == self) continue;
            const Vector3 other = crowd.positions[size_t(it->member)];
            const float reach = radius + crowd.radii[size_t(it->member)];
            // Height is left out, so overlap is judged on the ground plane alone.
            const Vector3 away(at.x - other.x, 0.0f, at.z - other.z);
            const float d2 = glm::dot(away, away);
            if (d2 >= reach * reach) continue;
            const float d = std::sqrt(d2);
            if (d > 1e-4f) {
                const Vector3 out = away / d;
                // With two radii of 0.5 and a distance of 0.8, the overlap is 0.2 and this mob
                // takes 0.1 of it.
                push += out * (0.5f * (reach - d));
                // Positive when the step heads into the other mob. A step of 0.1 straight at it
                // gives 0.1, and adding that along out leaves no step; a sideways step gives 0 and
                // stays whole.
                const float into = -glm::dot(step, out);
                if (into > 0.0f) step += out * into;  // no walking into the one touched
            } else {
                // Two on one point: each leaves in its own direction (the golden angle apart by slot).
                const float angle = 2.3999632f * float(self);
                push += Vector3(std::cos(angle), 0.0f, std::sin(angle)) * (0.5f * reach);
            }
        }
    }
    const float size = glm::length(push);
    // Only the push is capped, keeping its direction: a sum 0.5 long is halved to 0.25, and the
    // walk is added in full.
    return step + (size > kMaxPush ? push * (kMaxPush / size) : push);
}
