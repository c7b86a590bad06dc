#pragma once
// NavigationSurface: the walkable polygons of one agent type, baked from the colliders under a collection root.
// Active objects tagged "Gate" or "Wall" block where they stand: walls are baked in as solid geometry (a round
// wall blocks its ring, not the floor inside it), gates are obstacles of the tile cache. The surface is cut into
// tiles so that Update() after a gate opened or closed re-bakes only the few tiles that gate touches.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

namespace navigation {
class SurfaceData;
}

/// The two kinds of walker. A surface is baked for one; an agent walks only on surfaces of its own kind.
enum class NavigationAgentType { Hero, Mob };
/// "hero" or "mob", for log lines.
std::string_view NavigationAgentTypeName(NavigationAgentType type);

/// Which colliders a surface bakes from.
enum class CollectObjects {
    Children,  ///< the surface's own object and its descendants
    All,       ///< every object of the scene
};

/// What Update() looks at.
enum class NavigationUpdateScope {
    AllChanges,     ///< colliders that appeared, moved, changed or went away, and obstacles
    ObstaclesOnly,  ///< only objects tagged "Gate" (cheaper; floors and walls are taken as unchanged)
};

/// The walker a surface is baked for and the voxel grid it is baked on.
struct NavigationBakeSettings {
    float agentRadius = 0.5f;  ///< distance kept from edges and obstacles, world units [Limit: > 0]
    float agentHeight = 2.0f;  ///< clearance needed above the floor, world units [Limit: > 0]
    float maxClimb = 0.4f;     ///< highest step walked up, world units [Limit: >= 0]
    float maxSlope = 45.0f;    ///< steepest walkable slope, degrees [Limit: 0 .. 89]
    float cellSize = 0.0f;     ///< voxel width, world units; 0 picks agentRadius / 2
    float cellHeight = 0.0f;   ///< voxel height, world units; 0 picks cellSize / 2
    int tileSize = 32;         ///< voxels along a tile's side; smaller tiles make Update cheaper [Limit: 8 .. 128]
    /// Threads that voxelise the tiles of a whole bake, the calling one included; 0 picks half the cores, at
    /// most 4. The bake still returns only when it is done. [Limit: 0 .. 16]
    int bakeWorkers = 0;
};

/// What the last Build() or Update() did.
struct NavigationBakeStats {
    int tiles = 0;          ///< tile layers the surface holds
    int tilesBuilt = 0;     ///< navigation tiles built by the last call
    int sources = 0;        ///< walkable colliders baked in
    int obstacles = 0;      ///< obstacle boxes in place (a large obstacle is cut into several)
    bool fullBake = false;  ///< the last call baked the whole surface anew
};

/// A point on a surface and the polygon under it. The polygon stays valid until its tile is re-baked.
struct NavigationPoint {
    Vector3 position{0.0f};
    uint32_t polygon = 0;
};

class NavigationSurface : public Component {
public:
    NavigationSurface();
    ~NavigationSurface() override;

    NavigationAgentType agentType = NavigationAgentType::Hero;
    CollectObjects collectObjects = CollectObjects::Children;
    NavigationBakeSettings settings;

    /// Bakes the whole surface anew from the current colliders and obstacles.
    void Build();

    // This Update is the refresh the game asks for, not a per-frame hook: it hides Component::Update, which the
    // frame loop still calls (and which does nothing here).
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Woverloaded-virtual"
#endif
    /// Refreshes from the current geometry, re-baking only the tiles that changed objects touch (their old and
    /// new places). Bakes everything when never built, or when the changes leave the baked volume.
    void Update(NavigationUpdateScope scope = NavigationUpdateScope::AllChanges);
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

    /// Drops the baked data; agents on it lose their footing until it is built again.
    void Clear();
    bool isBuilt() const;
    const NavigationBakeStats& lastBake() const { return m_stats; }
    /// Changes with every whole bake; points from an older bake must be sampled again.
    uint32_t bakeGeneration() const { return m_generation; }

    /// The surface point nearest `point` inside the box of half sizes `extents` (world units), if there is one.
    std::optional<NavigationPoint> SamplePosition(const Vector3& point, const Vector3& extents) const;
    /// Walks from `from` towards `target` (height ignored): slides along edges and obstacles and never leaves the
    /// surface. `from` must be valid (IsValid); returns it unchanged when it is not.
    NavigationPoint MoveAlong(const NavigationPoint& from, const Vector3& target) const;
    /// `point` names a polygon of the current bake.
    bool IsValid(const NavigationPoint& point) const;
    /// The shortest way on the surface from `from` to `to` (each first put on the surface within `extents`): its
    /// corners, the first where `from` lies and the last where the way ends, which is `to` when it can be
    /// reached, else the surface point nearest it that can. Empty when either end is off the surface.
    std::vector<Vector3> FindPath(const Vector3& from, const Vector3& to, const Vector3& extents) const;

    /// The surfaces that serve `type`: enabled, on active objects, in the order they were enabled.
    static std::vector<NavigationSurface*> ActiveSurfaces(NavigationAgentType type);

    void OnEnable() override;
    void OnDisable() override;

private:
    bool BakeAll();

    std::unique_ptr<navigation::SurfaceData> m_impl;
    NavigationBakeStats m_stats;
    uint32_t m_generation = 0;
};

}  // namespace engine
