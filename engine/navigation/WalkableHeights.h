#pragma once
// The exact floor height under a point, from the walkable triangles a surface was baked from. Navigation
// polygons are only as high as the voxel grid (up to one voxel above the floor); agents stand on the real floor.

#include "engine/core/Math.h"
#include "engine/navigation/NavigationInput.h"

#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine::navigation {

class WalkableHeights {
public:
    /// Indexes the walkable triangles of `sources` on a grid of `cellSize` world units.
    void Build(const std::vector<WalkableSource>& sources, float cellSize = 4.0f);
    void Clear();

    /// The height of the walkable triangle under (x, z) closest to `nearY` and within `tolerance` of it;
    /// `nearY` itself when there is none.
    float HeightAt(float x, float z, float nearY, float tolerance) const;

private:
    struct Triangle {
        Vector3 a, b, c;
    };
    int64_t Key(int cx, int cz) const { return (int64_t(cx) << 32) ^ int64_t(uint32_t(cz)); }
    int Cell(float v) const { return static_cast<int>(std::floor(v / m_cellSize)); }

    float m_cellSize = 4.0f;
    std::vector<Triangle> m_triangles;
    std::unordered_map<int64_t, std::vector<uint32_t>> m_cells;
};

}  // namespace engine::navigation
