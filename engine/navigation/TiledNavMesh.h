#pragma once
// TiledNavMesh: Recast and Detour behind one small class. Walkable triangles are voxelised tile by tile into
// Detour's tile cache (layers kept uncompressed: a pass-through compressor); obstacles are the cache's box
// obstacles, so opening a gate re-bakes only the tiles it touches. Changed colliders re-bake the tiles they
// touch, old place and new.

#include "engine/navigation/NavigationInput.h"
#include "engine/navigation/NavigationSurface.h"

#include <memory>

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace engine::navigation {

/// The settings turned into voxels.
struct BakeConfig {
    float cellSize = 0.25f;
    float cellHeight = 0.125f;
    int walkableHeight = 16;  // voxels
    int walkableClimb = 3;    // voxels
    int walkableRadius = 2;   // voxels
    int tileSize = 32;        // voxels
    int borderSize = 5;       // voxels around a tile, so that erosion sees the neighbours' geometry
    float agentHeight = 2.0f;
    float agentRadius = 0.5f;
    float agentClimb = 0.4f;
    int workers = 1;  // threads that voxelise the tiles of a whole bake

    float tileWorldSize() const { return float(tileSize) * cellSize; }
    static BakeConfig From(const NavigationBakeSettings& settings);
};

class TiledNavMesh {
public:
    TiledNavMesh();
    ~TiledNavMesh();
    TiledNavMesh(const TiledNavMesh&) = delete;
    TiledNavMesh& operator=(const TiledNavMesh&) = delete;

    /// Bakes every tile anew. False (after an error line) when Detour fails; an input without walkable
    /// colliders gives an empty but valid mesh.
    bool Build(const NavigationInput& input, const BakeConfig& config, NavigationBakeStats& stats);
    /// Re-bakes the tiles the differences from the last bake touch. False when only a whole bake can take the
    /// changes in (they leave the baked volume or the reserved capacity); the mesh must then be built anew.
    bool Update(const NavigationInput& input, bool obstaclesOnly, NavigationBakeStats& stats);

    bool built() const;
    const dtNavMesh& navMesh() const;
    const dtNavMeshQuery& query() const;
    const dtQueryFilter& filter() const;
    const BakeConfig& config() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace engine::navigation
