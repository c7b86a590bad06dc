#pragma once
// What a surface bakes from, read off the scene: walkable colliders and walls (active objects tagged "Wall") as
// world triangles, and gates (active objects tagged "Gate") as obstacle boxes turned about the vertical axis.
// Walls are baked as geometry because they stand still and come in any shape: a box around a round wall would
// block the floor it encloses. Gates open and close, which the tile cache's obstacles re-bake cheaply.

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/navigation/NavigationSurface.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine::navigation {

/// Recast's area id of a floor an agent may stand on; 0 is not walkable.
inline constexpr uint8_t kWalkableArea = 63;

/// One collider's surface in world space.
struct WalkableSource {
    ObjectId collider;
    std::vector<float> vertices;  ///< x, y, z of three points per triangle
    std::vector<uint8_t> areas;   ///< one per triangle: kWalkableArea when flat enough, else 0
    bool wall = false;            ///< part of a wall: never walkable, and what it stands on is not either
    Vector3 min{0.0f};
    Vector3 max{0.0f};
    uint64_t hash = 0;  ///< of the vertices and areas, to tell a changed collider from an unchanged one

    int triangleCount() const { return static_cast<int>(areas.size()); }
};

/// A gate's box obstacle, grown by the agent's radius (and downwards by its height, so a gate hanging a little above
/// the floor still blocks), turned by `yaw` radians about the vertical axis.
struct ObstacleBox {
    ObjectId object;  ///< the tagged object
    int piece = 0;    ///< large obstacles are cut into pieces that each touch few tiles
    Vector3 center{0.0f};
    Vector3 halfExtents{0.0f};
    float yaw = 0.0f;

    bool SameShape(const ObstacleBox& other) const;
};

struct NavigationInput {
    std::vector<WalkableSource> sources;
    std::vector<ObstacleBox> obstacles;
    /// Names of walls and gates without any collider (they cannot block).
    std::vector<std::string> shapelessObstacles;
};

/// Reads the colliders `surface` bakes from. Inactive objects, disabled colliders, triggers and whatever sits on
/// or under an agent are left out; every collider on or under a wall is part of it, every collider on or under a
/// gate makes that gate's obstacle shape (a gate inside a wall is still a gate). `maxPieceSize` (world units)
/// bounds an obstacle piece's sides. With `obstaclesOnly`, sources (walls too) stay empty.
NavigationInput CollectInput(const NavigationSurface& surface, float maxPieceSize, bool obstaclesOnly);

}  // namespace engine::navigation
