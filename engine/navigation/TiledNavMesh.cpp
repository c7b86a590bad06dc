#include "engine/navigation/TiledNavMesh.h"

#include "engine/core/Log.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <map>
#include <new>
#include <set>
#include <system_error>
#include <thread>
#include <unordered_set>
#include <utility>

namespace engine::navigation {
namespace {

constexpr unsigned short kWalkFlag = 1;
// Detour queues at most 64 obstacle requests and 64 tile rebuilds per round, and an obstacle touches at most
// 8 tile layers: 8 obstacles per round can never overflow the rebuild list (which would drop tiles silently).
constexpr int kObstaclesPerRound = 8;
constexpr int kMaxLayersPerTile = 32;
constexpr int kQueryNodes = 2048;
// Tiles each thread of a whole bake should have to itself before another thread is worth starting.
constexpr size_t kTilesPerWorker = 8;

// Layers are kept as they are: the levels are small enough that compression would only cost update time.
struct PassThroughCompressor final : dtTileCacheCompressor {
    int maxCompressedSize(const int bufferSize) override { return bufferSize; }
    dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                      const int maxCompressedSize, int* compressedSize) override {
        if (bufferSize > maxCompressedSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        std::memcpy(compressed, buffer, size_t(bufferSize));
        *compressedSize = bufferSize;
        return DT_SUCCESS;
    }
    dtStatus decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer,
                        const int maxBufferSize, int* bufferSize) override {
        if (compressedSize > maxBufferSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        std::memcpy(buffer, compressed, size_t(compressedSize));
        *bufferSize = compressedSize;
        return DT_SUCCESS;
    }
};

// Every polygon the cache builds is walkable floor; without a flag the default query filter would skip it.
struct FlagWalkable final : dtTileCacheMeshProcess {
    void process(dtNavMeshCreateParams* params, unsigned char* polyAreas, unsigned short* polyFlags) override {
        for (int i = 0; i < params->polyCount; ++i) polyFlags[i] = polyAreas[i] != 0 ? kWalkFlag : 0;
    }
};

struct FreeTileCache {
    void operator()(dtTileCache* p) const { dtFreeTileCache(p); }
};
struct FreeNavMesh {
    void operator()(dtNavMesh* p) const { dtFreeNavMesh(p); }
};
struct FreeQuery {
    void operator()(dtNavMeshQuery* p) const { dtFreeNavMeshQuery(p); }
};
struct FreeHeightfield {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct FreeCompact {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct FreeLayers {
    void operator()(rcHeightfieldLayerSet* p) const { rcFreeHeightfieldLayerSet(p); }
};

/// One built layer, owned until the tile cache takes it.
struct LayerData {
    unsigned char* data = nullptr;
    int size = 0;
    LayerData() = default;
    LayerData(unsigned char* d, int s) : data(d), size(s) {}
    LayerData(LayerData&& other) noexcept : data(std::exchange(other.data, nullptr)), size(other.size) {}
    LayerData& operator=(LayerData&& other) noexcept {
        std::swap(data, other.data);
        size = other.size;
        return *this;
    }
    ~LayerData() { dtFree(data); }
    unsigned char* Release() { return std::exchange(data, nullptr); }
};

using TileKey = std::pair<int, int>;

struct SourceRecord {
    uint64_t hash = 0;
    Vector3 min{0.0f};
    Vector3 max{0.0f};
};

struct PlacedObstacle {
    ObstacleBox box;
    dtObstacleRef ref = 0;
};

using ObstacleKey = std::pair<ObjectId, int>;

int NextPowerOfTwoBits(int value) {
    int bits = 0;
    while ((1 << bits) < value) ++bits;
    return bits;
}

}  // namespace

BakeConfig BakeConfig::From(const NavigationBakeSettings& s) {
    BakeConfig c;
    c.agentRadius = std::max(s.agentRadius, 0.01f);
    c.agentHeight = std::max(s.agentHeight, 0.01f);
    c.agentClimb = std::max(s.maxClimb, 0.0f);
    c.cellSize = s.cellSize > 0.0f ? s.cellSize : c.agentRadius * 0.5f;
    c.cellHeight = s.cellHeight > 0.0f ? s.cellHeight : c.cellSize * 0.5f;
    c.walkableHeight = static_cast<int>(std::ceil(c.agentHeight / c.cellHeight));
    c.walkableClimb = static_cast<int>(std::floor(c.agentClimb / c.cellHeight));
    c.walkableRadius = static_cast<int>(std::ceil(c.agentRadius / c.cellSize));
    c.tileSize = std::clamp(s.tileSize, 8, 128);
    c.borderSize = c.walkableRadius + 3;
    // Up to 4 threads by default: a phone has a few fast cores, and the frame that bakes wants them.
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    c.workers = s.bakeWorkers > 0 ? std::min(s.bakeWorkers, 16) : std::clamp(cores / 2, 1, 4);
    return c;
}

struct TiledNavMesh::Impl {
    BakeConfig cfg;
    Vector3 origin{0.0f};  // corner of tile (0, 0); y is the bottom of the baked volume
    float yMax = 0.0f;     // top of the baked volume
    PassThroughCompressor compressor;
    dtTileCacheAlloc allocator;
    FlagWalkable meshProcess;
    std::unique_ptr<dtTileCache, FreeTileCache> cache;
    std::unique_ptr<dtNavMesh, FreeNavMesh> mesh;
    std::unique_ptr<dtNavMeshQuery, FreeQuery> query;
    dtQueryFilter filter;
    std::map<ObjectId, SourceRecord> sources;
    std::map<ObstacleKey, PlacedObstacle> obstacles;
    int maxObstacles = 0;
    int tileLayers = 0;

    float Border() const { return float(cfg.borderSize) * cfg.cellSize; }
    int TileOf(float v, float o) const { return static_cast<int>(std::floor((v - o) / cfg.tileWorldSize())); }

    // Tiles whose voxel grid (border included) sees something inside [min, max].
    void TilesSeeing(const Vector3& min, const Vector3& max, std::set<TileKey>& out) const {
        const float b = Border();
        for (int tx = TileOf(min.x - b, origin.x); tx <= TileOf(max.x + b, origin.x); ++tx)
            for (int ty = TileOf(min.z - b, origin.z); ty <= TileOf(max.z + b, origin.z); ++ty) out.insert({tx, ty});
    }

    // The tiles Detour looks at for an obstacle: its turned box's bounding square.
    bool Overlaps(const ObstacleBox& box, const std::set<TileKey>& tiles) const {
        const float r = 1.41f * std::max(box.halfExtents.x, box.halfExtents.z);
        for (int tx = TileOf(box.center.x - r, origin.x); tx <= TileOf(box.center.x + r, origin.x); ++tx)
            for (int ty = TileOf(box.center.z - r, origin.z); ty <= TileOf(box.center.z + r, origin.z); ++ty)
                if (tiles.count({tx, ty})) return true;
        return false;
    }

    bool Sees(int tx, int ty, const Vector3& min, const Vector3& max) const {
        const float tw = cfg.tileWorldSize();
        const float b = Border();
        float x0 = origin.x + float(tx) * tw - b, x1 = origin.x + float(tx + 1) * tw + b;
        float z0 = origin.z + float(ty) * tw - b, z1 = origin.z + float(ty + 1) * tw + b;
        return max.x >= x0 && min.x <= x1 && max.z >= z0 && min.z <= z1;
    }

    // Voxelises one tile from `sources` into its layers (Recast's tile cache recipe: rasterise, filter, erode
    // by the agent radius, split into layers). Returns the stage that failed, or nullptr. It only reads the
    // mesh's settings, so tiles may be voxelised on several threads at once.
    const char* RasterizeTile(int tx, int ty, const std::vector<const WalkableSource*>& inputs,
                              std::vector<LayerData>& out) {
        rcContext context(false);  // no logs, no timers
        rcConfig c{};
        c.cs = cfg.cellSize;
        c.ch = cfg.cellHeight;
        c.walkableHeight = cfg.walkableHeight;
        c.walkableClimb = cfg.walkableClimb;
        c.walkableRadius = cfg.walkableRadius;
        c.tileSize = cfg.tileSize;
        c.borderSize = cfg.borderSize;
        c.width = c.height = cfg.tileSize + cfg.borderSize * 2;
        const float tw = cfg.tileWorldSize();
        const float b = Border();
        c.bmin[0] = origin.x + float(tx) * tw - b;
        c.bmin[1] = origin.y;
        c.bmin[2] = origin.z + float(ty) * tw - b;
        c.bmax[0] = origin.x + float(tx + 1) * tw + b;
        c.bmax[1] = yMax;
        c.bmax[2] = origin.z + float(ty + 1) * tw + b;

        std::unique_ptr<rcHeightfield, FreeHeightfield> solid(rcAllocHeightfield());
        if (!solid || !rcCreateHeightfield(&context, *solid, c.width, c.height, c.bmin, c.bmax, c.cs, c.ch))
            return "heightfield";
        // Floors first, then walls. A wall's spans never take a floor's area where they merge (a merge threshold
        // below zero): even a wall lower than a step blocks where it stands.
        for (bool walls : {false, true}) {
            for (const WalkableSource* source : inputs) {
                if (source->wall != walls) continue;
                if (!rcRasterizeTriangles(&context, source->vertices.data(), source->areas.data(),
                                          source->triangleCount(), *solid, walls ? -1 : c.walkableClimb))
                    return "rasterisation";
            }
        }
        rcFilterLowHangingWalkableObstacles(&context, c.walkableClimb, *solid);
        rcFilterLedgeSpans(&context, c.walkableHeight, c.walkableClimb, *solid);
        rcFilterWalkableLowHeightSpans(&context, c.walkableHeight, *solid);

        std::unique_ptr<rcCompactHeightfield, FreeCompact> compact(rcAllocCompactHeightfield());
        if (!compact || !rcBuildCompactHeightfield(&context, c.walkableHeight, c.walkableClimb, *solid, *compact))
            return "compact heightfield";
        solid.reset();
        if (!rcErodeWalkableArea(&context, c.walkableRadius, *compact)) return "erosion";

        std::unique_ptr<rcHeightfieldLayerSet, FreeLayers> layers(rcAllocHeightfieldLayerSet());
        if (!layers || !rcBuildHeightfieldLayers(&context, *compact, c.borderSize, c.walkableHeight, *layers))
            return "layers";

        for (int i = 0; i < std::min(layers->nlayers, kMaxLayersPerTile); ++i) {
            const rcHeightfieldLayer& layer = layers->layers[i];
            dtTileCacheLayerHeader header{};
            header.magic = DT_TILECACHE_MAGIC;
            header.version = DT_TILECACHE_VERSION;
            header.tx = tx;
            header.ty = ty;
            header.tlayer = i;
            std::memcpy(header.bmin, layer.bmin, sizeof(header.bmin));
            std::memcpy(header.bmax, layer.bmax, sizeof(header.bmax));
            header.width = static_cast<unsigned char>(layer.width);
            header.height = static_cast<unsigned char>(layer.height);
            header.minx = static_cast<unsigned char>(layer.minx);
            header.maxx = static_cast<unsigned char>(layer.maxx);
            header.miny = static_cast<unsigned char>(layer.miny);
            header.maxy = static_cast<unsigned char>(layer.maxy);
            header.hmin = static_cast<unsigned short>(layer.hmin);
            header.hmax = static_cast<unsigned short>(layer.hmax);
            unsigned char* data = nullptr;
            int size = 0;
            if (dtStatusFailed(
                    dtBuildTileCacheLayer(&compressor, &header, layer.heights, layer.areas, layer.cons, &data, &size)))
                return "layer packing";
            out.emplace_back(data, size);
        }
        return nullptr;
    }

    // Voxelises the tiles at `keys`, each from the sources it sees, on up to cfg.workers threads. The layers come
    // out in the order of `keys`, however the work was shared.
    bool RasterizeTiles(const std::vector<TileKey>& keys, const std::vector<std::vector<const WalkableSource*>>& seen,
                        std::vector<LayerData>& out) {
        std::vector<std::vector<LayerData>> layers(keys.size());
        std::vector<const char*> failed(keys.size(), nullptr);
        std::atomic<size_t> next{0};
        auto work = [&] {
            for (size_t i = next++; i < keys.size(); i = next++) {
                try {
                    failed[i] = RasterizeTile(keys[i].first, keys[i].second, seen[i], layers[i]);
                } catch (const std::bad_alloc&) {
                    failed[i] = "memory";
                }
            }
        };
        // Starting a thread is not free: a bake of a few tiles stays on the calling thread.
        const size_t helpers = std::min(size_t(cfg.workers - 1), keys.size() / kTilesPerWorker);
        std::vector<std::thread> threads;
        try {
            for (size_t t = 0; t < helpers; ++t) threads.emplace_back(work);
        } catch (const std::system_error&) {
            // No more threads to be had: those started and this one share the work.
        }
        work();
        for (std::thread& thread : threads) thread.join();
        for (size_t i = 0; i < keys.size(); ++i) {
            if (failed[i]) return Fail(failed[i], keys[i].first, keys[i].second);
            for (LayerData& layer : layers[i]) out.push_back(std::move(layer));
        }
        return true;
    }

    bool Fail(const char* stage, int tx, int ty) {
        Log::Error("NavigationSurface: {0} failed for tile ({1}, {2})", stage, tx, ty);
        return false;
    }

    bool AddLayers(std::vector<LayerData>& layers) {
        for (LayerData& layer : layers) {
            dtCompressedTileRef ref = 0;
            dtStatus status = cache->addTile(layer.data, layer.size, DT_COMPRESSEDTILE_FREE_DATA, &ref);
            if (dtStatusFailed(status)) return false;  // out of reserved tiles: the caller bakes anew
            layer.Release();
            ++tileLayers;
        }
        return true;
    }

    // Runs the cache until every queued obstacle request and tile rebuild is done.
    bool Settle() {
        bool upToDate = false;
        while (!upToDate) {
            if (dtStatusFailed(cache->update(0.0f, mesh.get(), &upToDate))) {
                Log::Error("NavigationSurface: rebuilding tiles for obstacles failed");
                return false;
            }
        }
        return true;
    }

    void Touched(dtObstacleRef ref, std::unordered_set<dtCompressedTileRef>& out) const {
        if (const dtTileCacheObstacle* ob = cache->getObstacleByRef(ref))
            for (int i = 0; i < ob->ntouched; ++i) out.insert(ob->touched[i]);
    }

    bool AddObstacles(const std::vector<ObstacleBox>& boxes, std::unordered_set<dtCompressedTileRef>& touched) {
        std::vector<dtObstacleRef> round;
        for (size_t i = 0; i < boxes.size(); ++i) {
            const ObstacleBox& box = boxes[i];
            dtObstacleRef ref = 0;
            const float center[3] = {box.center.x, box.center.y, box.center.z};
            const float half[3] = {box.halfExtents.x, box.halfExtents.y, box.halfExtents.z};
            if (dtStatusFailed(cache->addBoxObstacle(center, half, box.yaw, &ref))) return false;
            obstacles[{box.object, box.piece}] = {box, ref};
            round.push_back(ref);
            if (round.size() == kObstaclesPerRound || i + 1 == boxes.size()) {
                if (!Settle()) return false;
                for (dtObstacleRef r : round) Touched(r, touched);
                round.clear();
            }
        }
        return true;
    }

    bool RemoveObstacles(const std::vector<ObstacleKey>& keys, std::unordered_set<dtCompressedTileRef>& touched) {
        int inRound = 0;
        for (size_t i = 0; i < keys.size(); ++i) {
            auto found = obstacles.find(keys[i]);
            if (found == obstacles.end()) continue;
            Touched(found->second.ref, touched);
            if (dtStatusFailed(cache->removeObstacle(found->second.ref))) return false;
            obstacles.erase(found);
            if (++inRound == kObstaclesPerRound) {
                if (!Settle()) return false;
                inRound = 0;
            }
        }
        return inRound == 0 || Settle();
    }

    // Builds the navigation tiles of the cache tiles at `where` that obstacle rounds did not build already.
    bool BuildTilesAt(const std::set<TileKey>& where, const std::unordered_set<dtCompressedTileRef>& done,
                      std::unordered_set<dtCompressedTileRef>& built) {
        dtCompressedTileRef refs[kMaxLayersPerTile];
        for (const TileKey& key : where) {
            int n = cache->getTilesAt(key.first, key.second, refs, kMaxLayersPerTile);
            for (int i = 0; i < n; ++i) {
                built.insert(refs[i]);
                if (done.count(refs[i])) continue;
                if (dtStatusFailed(cache->buildNavMeshTile(refs[i], mesh.get())))
                    return Fail("navigation tile", key.first, key.second);
            }
        }
        return true;
    }

    // Drops everything stored at a tile position: its cached layers and its navigation tiles.
    void RemoveTilesAt(const TileKey& key) {
        dtCompressedTileRef refs[kMaxLayersPerTile];
        int n = cache->getTilesAt(key.first, key.second, refs, kMaxLayersPerTile);
        for (int i = 0; i < n; ++i) {
            if (dtStatusSucceed(cache->removeTile(refs[i], nullptr, nullptr))) --tileLayers;
        }
        const dtMeshTile* tiles[kMaxLayersPerTile];
        int m = mesh->getTilesAt(key.first, key.second, tiles, kMaxLayersPerTile);
        for (int i = 0; i < m; ++i) mesh->removeTile(mesh->getTileRef(tiles[i]), nullptr, nullptr);
    }

    void Record(const NavigationInput& input) {
        sources.clear();
        for (const WalkableSource& s : input.sources) sources[s.collider] = {s.hash, s.min, s.max};
    }
};

TiledNavMesh::TiledNavMesh() = default;
TiledNavMesh::~TiledNavMesh() = default;

bool TiledNavMesh::built() const { return m_impl && m_impl->mesh; }
const dtNavMesh& TiledNavMesh::navMesh() const { return *m_impl->mesh; }
const dtNavMeshQuery& TiledNavMesh::query() const { return *m_impl->query; }
const dtQueryFilter& TiledNavMesh::filter() const { return m_impl->filter; }
const BakeConfig& TiledNavMesh::config() const { return m_impl->cfg; }

bool TiledNavMesh::Build(const NavigationInput& input, const BakeConfig& config, NavigationBakeStats& stats) {
    m_impl = std::make_unique<Impl>();
    Impl& s = *m_impl;
    s.cfg = config;
    stats = {};
    stats.fullBake = true;

    // The baked volume: the sources' bounds, with room above and below so that colliders moving a little later
    // are re-baked tile by tile instead of forcing a whole bake.
    Vector3 lo(0.0f), hi(0.0f);
    if (!input.sources.empty()) {
        lo = input.sources.front().min;
        hi = input.sources.front().max;
        for (const WalkableSource& source : input.sources) {
            lo = glm::min(lo, source.min);
            hi = glm::max(hi, source.max);
        }
    }
    const float margin = config.agentHeight + 5.0f;
    s.origin = Vector3(lo.x, lo.y - margin, lo.z);
    s.yMax = hi.y + margin;

    // Which tiles have geometry in their own square, and which sources each tile's grid (border included) sees.
    std::map<TileKey, std::vector<const WalkableSource*>> tiles;
    std::set<TileKey> needed;
    for (const WalkableSource& source : input.sources) {
        std::set<TileKey> seeing;
        s.TilesSeeing(source.min, source.max, seeing);
        for (const TileKey& key : seeing) tiles[key].push_back(&source);
        for (int tx = s.TileOf(source.min.x, s.origin.x); tx <= s.TileOf(source.max.x, s.origin.x); ++tx)
            for (int ty = s.TileOf(source.min.z, s.origin.z); ty <= s.TileOf(source.max.z, s.origin.z); ++ty)
                needed.insert({tx, ty});
    }
    const std::vector<TileKey> keys(needed.begin(), needed.end());
    std::vector<std::vector<const WalkableSource*>> seen;
    seen.reserve(keys.size());
    for (const TileKey& key : keys) seen.push_back(std::move(tiles[key]));
    std::vector<LayerData> layers;
    if (!s.RasterizeTiles(keys, seen, layers)) {
        m_impl.reset();
        return false;
    }

    // Room for the level to grow by half again before a whole bake is needed. Detour's 32-bit polygon refs
    // share 22 bits between tile and polygon indices.
    const int tileBits = std::clamp(NextPowerOfTwoBits(int(layers.size()) * 3 / 2 + 16), 4, 14);
    const int polyBits = 22 - tileBits;
    s.maxObstacles = 1 << std::clamp(NextPowerOfTwoBits(int(input.obstacles.size()) * 2 + 64), 6, 15);

    dtTileCacheParams cacheParams{};
    cacheParams.orig[0] = s.origin.x;
    cacheParams.orig[1] = s.origin.y;
    cacheParams.orig[2] = s.origin.z;
    cacheParams.cs = config.cellSize;
    cacheParams.ch = config.cellHeight;
    cacheParams.width = config.tileSize;
    cacheParams.height = config.tileSize;
    cacheParams.walkableHeight = config.agentHeight;
    cacheParams.walkableRadius = config.agentRadius;
    cacheParams.walkableClimb = config.agentClimb;
    cacheParams.maxSimplificationError = 1.3f;
    cacheParams.maxTiles = 1 << tileBits;
    cacheParams.maxObstacles = s.maxObstacles;
    s.cache.reset(dtAllocTileCache());
    if (!s.cache || dtStatusFailed(s.cache->init(&cacheParams, &s.allocator, &s.compressor, &s.meshProcess))) {
        Log::Error("NavigationSurface: tile cache could not be set up for {0} tiles", cacheParams.maxTiles);
        m_impl.reset();
        return false;
    }

    dtNavMeshParams meshParams{};
    meshParams.orig[0] = s.origin.x;
    meshParams.orig[1] = s.origin.y;
    meshParams.orig[2] = s.origin.z;
    meshParams.tileWidth = config.tileWorldSize();
    meshParams.tileHeight = config.tileWorldSize();
    meshParams.maxTiles = 1 << tileBits;
    meshParams.maxPolys = 1 << polyBits;
    s.mesh.reset(dtAllocNavMesh());
    s.query.reset(dtAllocNavMeshQuery());
    if (!s.mesh || !s.query || dtStatusFailed(s.mesh->init(&meshParams)) ||
        dtStatusFailed(s.query->init(s.mesh.get(), kQueryNodes))) {
        Log::Error("NavigationSurface: navigation mesh could not be set up for {0} tiles", meshParams.maxTiles);
        m_impl.reset();
        return false;
    }
    s.filter.setIncludeFlags(kWalkFlag);
    s.filter.setExcludeFlags(0);

    if (!s.AddLayers(layers)) {
        Log::Error("NavigationSurface: {0} tile layers do not fit", int(layers.size()));
        m_impl.reset();
        return false;
    }
    // Obstacles go in after the tiles (they mark only tiles present when they are processed); the tiles they
    // touch are built by those rounds, every other tile once afterwards.
    std::unordered_set<dtCompressedTileRef> touched, built;
    if (!s.AddObstacles(input.obstacles, touched) || !s.BuildTilesAt(needed, touched, built)) {
        Log::Error("NavigationSurface: {0} obstacles could not be placed", int(input.obstacles.size()));
        m_impl.reset();
        return false;
    }
    s.Record(input);
    for (dtCompressedTileRef ref : touched) built.insert(ref);
    stats.tiles = s.tileLayers;
    stats.tilesBuilt = static_cast<int>(built.size());
    stats.sources = static_cast<int>(input.sources.size());
    stats.obstacles = static_cast<int>(s.obstacles.size());
    return true;
}

bool TiledNavMesh::Update(const NavigationInput& input, bool obstaclesOnly, NavigationBakeStats& stats) {
    if (!built()) return false;
    Impl& s = *m_impl;
    stats = {};

    // Tiles to voxelise again: those that saw a collider that went away, appeared or changed (old and new place).
    std::set<TileKey> dirty;
    if (!obstaclesOnly) {
        std::map<ObjectId, const WalkableSource*> now;
        for (const WalkableSource& source : input.sources) now[source.collider] = &source;
        for (const auto& [id, old] : s.sources)
            if (!now.count(id)) s.TilesSeeing(old.min, old.max, dirty);
        for (const auto& [id, source] : now) {
            auto old = s.sources.find(id);
            if (old != s.sources.end() && old->second.hash == source->hash) continue;
            if (source->min.y < s.origin.y || source->max.y > s.yMax) return false;  // out of the baked volume
            s.TilesSeeing(source->min, source->max, dirty);
            if (old != s.sources.end()) s.TilesSeeing(old->second.min, old->second.max, dirty);
        }
    }

    // Obstacles that went away or changed come out; new and changed ones go in. Those standing on re-voxelised
    // tiles come out and go in again, since the cache forgets which obstacles mark a replaced tile.
    std::map<ObstacleKey, const ObstacleBox*> wanted;
    for (const ObstacleBox& box : input.obstacles) wanted[{box.object, box.piece}] = &box;
    std::vector<ObstacleKey> remove;
    std::vector<ObstacleBox> add;
    for (const auto& [key, placed] : s.obstacles) {
        auto found = wanted.find(key);
        bool keep = found != wanted.end() && found->second->SameShape(placed.box);
        // By its footprint, not by the tiles it marks: a tile appearing under an obstacle must be marked too.
        if (keep && !dirty.empty()) keep = !s.Overlaps(placed.box, dirty);
        if (!keep) remove.push_back(key);
    }
    for (const auto& [key, box] : wanted) {
        auto placed = s.obstacles.find(key);
        bool removing = std::find(remove.begin(), remove.end(), key) != remove.end();
        if (placed == s.obstacles.end() || removing) add.push_back(*box);
    }
    if (int(s.obstacles.size() - remove.size() + add.size()) > s.maxObstacles) return false;

    std::unordered_set<dtCompressedTileRef> touched, built;
    if (!s.RemoveObstacles(remove, touched)) return false;
    for (dtCompressedTileRef ref : touched) built.insert(ref);
    touched.clear();

    for (const TileKey& key : dirty) {
        s.RemoveTilesAt(key);
        std::vector<const WalkableSource*> seen;
        for (const WalkableSource& source : input.sources)
            if (s.Sees(key.first, key.second, source.min, source.max)) seen.push_back(&source);
        std::vector<LayerData> layers;
        if (const char* stage = s.RasterizeTile(key.first, key.second, seen, layers))
            return s.Fail(stage, key.first, key.second);
        if (!s.AddLayers(layers)) return false;
    }
    if (!s.AddObstacles(add, touched) || !s.BuildTilesAt(dirty, touched, built)) return false;
    for (dtCompressedTileRef ref : touched) built.insert(ref);
    if (!obstaclesOnly) s.Record(input);

    stats.tiles = s.tileLayers;
    stats.tilesBuilt = static_cast<int>(built.size());
    stats.sources = static_cast<int>(s.sources.size());
    stats.obstacles = static_cast<int>(s.obstacles.size());
    return true;
}

}  // namespace engine::navigation
