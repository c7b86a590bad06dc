#include "engine/navigation/NavigationSurface.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/navigation/NavigationInput.h"
#include "engine/navigation/TiledNavMesh.h"
#include "engine/navigation/WalkableHeights.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>

namespace engine {

namespace navigation {

class SurfaceData {
public:
    TiledNavMesh mesh;
    WalkableHeights heights;

    // The real floor under a point Detour found: polygons sit up to a voxel above it, and steps smooth out.
    Vector3 OnFloor(const float* point) const {
        const BakeConfig& config = mesh.config();
        float tolerance = config.agentClimb + 2.0f * config.cellHeight;
        return Vector3(point[0], heights.HeightAt(point[0], point[2], point[1], tolerance), point[2]);
    }
};

}  // namespace navigation

namespace {

// Surfaces agents may walk on, in the order they were enabled. Refs, so that a surface torn down without
// OnDisable (an engine shut down mid-test) reads as gone.
std::vector<Ref<NavigationSurface>>& Registry() {
    static std::vector<Ref<NavigationSurface>> surfaces;
    return surfaces;
}

// Recast keeps an obstacle piece within 2 x 2 tiles when its sides are under 0.7 tile (its bounds are the
// piece's turned square, 1.41 times the longer half side).
float MaxObstaclePiece(const navigation::BakeConfig& config) { return config.tileWorldSize() * 0.7f; }

}  // namespace

std::string_view NavigationAgentTypeName(NavigationAgentType type) {
    return type == NavigationAgentType::Hero ? "hero" : "mob";
}

NavigationSurface::NavigationSurface() = default;
NavigationSurface::~NavigationSurface() = default;

void NavigationSurface::OnEnable() { Registry().push_back(Ref<NavigationSurface>(this)); }

void NavigationSurface::OnDisable() {
    auto& surfaces = Registry();
    std::erase_if(surfaces, [this](const Ref<NavigationSurface>& s) { return !s || s.get() == this; });
}

std::vector<NavigationSurface*> NavigationSurface::ActiveSurfaces(NavigationAgentType type) {
    std::vector<NavigationSurface*> out;
    auto& surfaces = Registry();
    std::erase_if(surfaces, [](const Ref<NavigationSurface>& s) { return !s; });
    for (const Ref<NavigationSurface>& s : surfaces)
        if (s->agentType == type && s->isActiveAndEnabled()) out.push_back(s.get());
    return out;
}

bool NavigationSurface::isBuilt() const { return m_impl && m_impl->mesh.built(); }

void NavigationSurface::Build() {
    if (!BakeAll()) Log::Error("NavigationSurface: {0} could not be baked", gameObject().name);
}

bool NavigationSurface::BakeAll() {
    ++m_generation;
    m_impl = std::make_unique<navigation::SurfaceData>();
    const navigation::BakeConfig config = navigation::BakeConfig::From(settings);
    navigation::NavigationInput input = navigation::CollectInput(*this, MaxObstaclePiece(config), false);
    for (const std::string& name : input.shapelessObstacles)
        Log::Warning("NavigationSurface: obstacle {0} has no collider and blocks nothing", name);
    if (input.sources.empty()) Log::Warning("NavigationSurface: {0} found nothing walkable", gameObject().name);
    if (!m_impl->mesh.Build(input, config, m_stats)) {
        m_impl.reset();
        m_stats = {};
        return false;
    }
    m_impl->heights.Build(input.sources);
    return true;
}

void NavigationSurface::Update(NavigationUpdateScope scope) {
    if (!isBuilt()) {
        Build();
        return;
    }
    const bool obstaclesOnly = scope == NavigationUpdateScope::ObstaclesOnly;
    const navigation::BakeConfig& config = m_impl->mesh.config();
    navigation::NavigationInput input = navigation::CollectInput(*this, MaxObstaclePiece(config), obstaclesOnly);
    if (m_impl->mesh.Update(input, obstaclesOnly, m_stats)) {
        if (!obstaclesOnly) m_impl->heights.Build(input.sources);
        return;
    }
    // The changes did not fit the tiles baked so far (or Detour gave up half way): bake anew.
    Log::Info("NavigationSurface: {0} baked anew, its changes did not fit the baked tiles", gameObject().name);
    Build();
}

void NavigationSurface::Clear() {
    ++m_generation;
    m_impl.reset();
    m_stats = {};
}

std::optional<NavigationPoint> NavigationSurface::SamplePosition(const Vector3& point, const Vector3& extents) const {
    if (!isBuilt()) return std::nullopt;
    const navigation::TiledNavMesh& mesh = m_impl->mesh;
    const float center[3] = {point.x, point.y, point.z};
    const float half[3] = {extents.x, extents.y, extents.z};
    dtPolyRef ref = 0;
    float nearest[3];
    if (dtStatusFailed(mesh.query().findNearestPoly(center, half, &mesh.filter(), &ref, nearest)) || ref == 0)
        return std::nullopt;
    return NavigationPoint{m_impl->OnFloor(nearest), ref};
}

std::vector<Vector3> NavigationSurface::FindPath(const Vector3& from, const Vector3& to, const Vector3& extents) const {
    std::vector<Vector3> corners;
    const std::optional<NavigationPoint> start = SamplePosition(from, extents);
    const std::optional<NavigationPoint> end = SamplePosition(to, extents);
    if (!start || !end) return corners;
    const navigation::TiledNavMesh& mesh = m_impl->mesh;
    const dtNavMeshQuery& query = mesh.query();
    const float a[3] = {start->position.x, start->position.y, start->position.z};
    const float b[3] = {end->position.x, end->position.y, end->position.z};
    // A level's way crosses a few hundred polygons at most; a longer one is cut, and followed as far as it goes.
    constexpr int kMaxPolygons = 512;
    constexpr int kMaxCorners = 64;
    dtPolyRef polygons[kMaxPolygons];
    int polygonCount = 0;
    if (dtStatusFailed(query.findPath(start->polygon, end->polygon, a, b, &mesh.filter(), polygons, &polygonCount,
                                      kMaxPolygons)) ||
        polygonCount == 0)
        return corners;
    // Unreachable: the way ends on the last polygon found, at its point nearest the goal.
    float last[3] = {b[0], b[1], b[2]};
    if (polygons[polygonCount - 1] != end->polygon)
        query.closestPointOnPoly(polygons[polygonCount - 1], b, last, nullptr);
    float points[kMaxCorners * 3];
    int count = 0;
    if (dtStatusFailed(
            query.findStraightPath(a, last, polygons, polygonCount, points, nullptr, nullptr, &count, kMaxCorners)))
        return corners;
    corners.reserve(size_t(count));
    for (int i = 0; i < count; ++i) corners.push_back(m_impl->OnFloor(points + 3 * i));
    return corners;
}

NavigationPoint NavigationSurface::MoveAlong(const NavigationPoint& from, const Vector3& target) const {
    if (!IsValid(from)) return from;
    const navigation::TiledNavMesh& mesh = m_impl->mesh;
    const dtNavMeshQuery& query = mesh.query();
    // Detour works on the polygon's own height; the exact floor height is put back at the end.
    float start[3] = {from.position.x, from.position.y, from.position.z};
    float polyHeight = 0.0f;
    if (dtStatusSucceed(query.getPolyHeight(from.polygon, start, &polyHeight))) start[1] = polyHeight;
    const float end[3] = {target.x, start[1], target.z};
    constexpr int kMaxVisited = 64;  // as many as Detour's small search pool holds
    dtPolyRef visited[kMaxVisited];
    int visitedCount = 0;
    float result[3];
    dtStatus status =
        query.moveAlongSurface(from.polygon, start, end, &mesh.filter(), result, visited, &visitedCount, kMaxVisited);
    if (dtStatusFailed(status) || visitedCount == 0) return from;
    dtPolyRef ref = visited[visitedCount - 1];
    if (status & DT_BUFFER_TOO_SMALL) {
        // The list was cut short, so its last polygon is not the one under the result: look it up.
        const float half[3] = {0.1f, mesh.config().agentHeight, 0.1f};
        float nearest[3];
        if (dtStatusFailed(query.findNearestPoly(result, half, &mesh.filter(), &ref, nearest)) || ref == 0) return from;
    }
    float h = result[1];
    if (dtStatusSucceed(query.getPolyHeight(ref, result, &h))) result[1] = h;
    return NavigationPoint{m_impl->OnFloor(result), ref};
}

bool NavigationSurface::IsValid(const NavigationPoint& point) const {
    return isBuilt() && point.polygon != 0 && m_impl->mesh.navMesh().isValidPolyRef(point.polygon);
}

}  // namespace engine
