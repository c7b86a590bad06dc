#pragma once
// MobSeparation: keeps a crowd of walking mobs from piling onto one point. Walking mobs join it while enabled; a
// step of a mob loses the part of it that walks into a mob its agent touches (it slides past instead), and takes it
// half of the way out of every overlap (the other takes the other half on its own step). So a crowd pressed towards
// one point packs round it, and the rows behind do not squeeze the rows in front. The positions are read
// once per frame, before the first step of the frame, so the order in which mobs step changes nothing. Neighbours
// are found through a grid of cells one agent diameter wide: the cost grows with the number of mobs, not with its
// square.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <vector>

class MobMovement;

class MobSeparation {
public:
    /// The longest push of one step, world units: a mob dropped onto a crowd comes out over a few frames.
    static constexpr float kMaxPush = 0.25f;

    static void Join(MobMovement& mob);
    static void Leave(MobMovement& mob);
    /// `walk` (world units) without what walks `mob` into the mobs it touches, plus the push (at most kMaxPush)
    /// that takes it half of the way out of its overlaps; `walk` itself when none touches it or it is not in the
    /// crowd.
    static engine::Vector3 Step(const MobMovement& mob, const engine::Vector3& walk);
    /// Walking mobs in the crowd.
    static size_t size() { return Crowd().members.size(); }

private:
    struct Cell {
        int64_t key;
        int32_t member;
        bool operator<(const Cell& other) const {
            return key < other.key || (key == other.key && member < other.member);
        }
    };
    struct State {
        std::vector<engine::Ref<MobMovement>> members;
        std::vector<engine::Vector3> positions;
        std::vector<float> radii;
        std::vector<int32_t> cellX, cellZ;
        std::vector<Cell> cells;  // sorted by key
        float cellSize = 1.0f;
        int frame = -1;
        bool changed = true;
    };
    static State& Crowd();
    /// The positions of this frame, taken at the first question of the frame or after the crowd changed.
    static void Snapshot(State& crowd);
    /// Cells sort by row (z), then along the row (x), so the three cells of a row side by side are one run.
    static int64_t Key(int32_t x, int32_t z) { return (int64_t(z) << 32) + int64_t(x); }
};
