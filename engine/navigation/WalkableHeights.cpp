/*
 * Finds floor heights by binning walkable triangles into a hash grid over the xz plane. Build
 * lists a triangle in each cell its bounding box overlaps, so HeightAt need search just the cell
 * holding the point. Both rely on the cell size Build stores.
 */
#include "engine/navigation/WalkableHeights.h"

#include <algorithm>
#include <cmath>

namespace engine::navigation {

void WalkableHeights::Build(const std::vector<WalkableSource>& sources, float cellSize) {
    Clear();
    // Set before binning, since Cell() divides by it; it must be positive.
    m_cellSize = cellSize;
    for (const WalkableSource& source : sources) {
        for (int t = 0; t < source.triangleCount(); ++t) {
            if (source.areas[t] != kWalkableArea) continue;
            const float* v = &source.vertices[size_t(t) * 9];
            Triangle tri{{v[0], v[1], v[2]}, {v[3], v[4], v[5]}, {v[6], v[7], v[8]}};
            auto index = static_cast<uint32_t>(m_triangles.size());
            m_triangles.push_back(tri);
            Vector3 lo = glm::min(tri.a, glm::min(tri.b, tri.c));
            Vector3 hi = glm::max(tri.a, glm::max(tri.b, tri.c));
            // With 4-unit cells, a triangle spanning x from 3 to 9 lands in columns 0, 1 and 2.
            for (int cx = Cell(lo.x); cx <= Cell(hi.x); ++cx)
                for (int cz = Cell(lo.z); cz <= Cell(hi.z); ++cz) m_cells[Key(cx, cz)].push_back(index);
        }
    }
}

void WalkableHeights::Clear() {
    m_triangles.clear();
    m_cells.clear();
}

float WalkableHeights::HeightAt(float x, float z, float nearY, float tolerance) const {
    auto found = m_cells.find(Key(Cell(x), Cell(z)));
    if (found == m_cells.end()) return nearY;
    float best = nearY;
    float bestGap = tolerance;
    bool any = false;
    for (uint32_t index : found->second) {
        const Triangle& t = m_triangles[index];
        // Barycentric coordinates in the xz plane; a small slack keeps points on shared edges inside.
        float d = (t.b.z - t.c.z) * (t.a.x - t.c.x) + (t.c.x - t.b.x) * (t.a.z - t.c.z);
        // A vertical triangle has no area in xz, leaving d near zero for the divisions below.
        if (std::abs(d) < 1e-9f) continue;
        float u = ((t.b.z - t.c.z) * (x - t.c.x) + (t.c.x - t.b.x) * (z - t.c.z)) / d;
        float v = ((t.c.z - t.a.z) * (x - t.c.x) + (t.a.x - t.c.x) * (z - t.c.z)) / d;
        float w = 1.0f - u - v;
        constexpr float kSlack = -1e-4f;
        if (u < kSlack || v < kSlack || w < kSlack) continue;
        float y = u * t.a.y + v * t.b.y + w * t.c.y;
        float gap = std::abs(y - nearY);
        // The first hit may lie exactly at the tolerance; later ones must be strictly nearer. With
        // nearY 2 and tolerance 0.5, floors at 1.5 and 2.5 tie, and the first indexed wins.
        if (gap <= bestGap && (!any || gap < bestGap)) {
            best = y;
            bestGap = gap;
            any = true;
        }
    }
    return best;
}

}  // namespace engine::navigation
