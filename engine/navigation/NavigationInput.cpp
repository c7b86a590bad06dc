#include "engine/navigation/NavigationInput.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

namespace engine::navigation {
namespace {

uint64_t Fnv1a(uint64_t hash, const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) {
        hash ^= bytes[i];
        hash *= 1099511628211ull;
    }
    return hash;
}

class Collector {
public:
    Collector(const NavigationSurface& surface, float maxPieceSize, bool obstaclesOnly, NavigationInput& input)
        : m_settings(surface.settings),
          m_minWalkableNormalY(std::cos(surface.settings.maxSlope * math::kDegToRad)),
          m_maxPieceSize(std::max(maxPieceSize, 0.1f)),
          m_obstaclesOnly(obstaclesOnly),
          m_input(input) {}

    // `gate` and `wall` are the indices of the gate and the wall this subtree belongs to, or -1.
    void Visit(const Transform& transform, int gate, int wall) {
        const GameObject& object = transform.gameObject();
        if (!object.activeInHierarchy()) return;
        // Walkers are not floors: the hero's own capsule would otherwise cut a hole where it stands.
        if (object.GetComponent<NavigationAgent>()) return;
        if (gate < 0 && object.CompareTag("Gate")) {
            m_gates.push_back({&object, {}});
            gate = static_cast<int>(m_gates.size()) - 1;
        } else if (gate < 0 && wall < 0 && object.CompareTag("Wall")) {
            m_walls.push_back({&object, false});
            wall = static_cast<int>(m_walls.size()) - 1;
        }
        for (const Collider* collider : object.GetComponents<Collider>()) {
            if (!collider->isActiveAndEnabled()) continue;
            if (gate >= 0) {
                collider->AppendWorldTriangles(m_gates[gate].points);
            } else if (m_obstaclesOnly) {
                continue;
            } else if (wall >= 0) {
                // Any collider a wall has is where it stands, a trigger too, as for a gate.
                if (AddSource(*collider, true)) m_walls[wall].shaped = true;
            } else if (!collider->isTrigger) {
                AddSource(*collider, false);
            }
        }
        for (const Transform* child : transform.children()) Visit(*child, gate, wall);
    }

    void FinishObstacles() {
        for (const Gate& gate : m_gates) {
            if (gate.points.empty()) {
                m_input.shapelessObstacles.push_back(gate.object->name);
                continue;
            }
            AddObstacle(*gate.object, gate.points);
        }
        if (m_obstaclesOnly) return;  // walls were not looked at
        for (const Wall& wall : m_walls)
            if (!wall.shaped) m_input.shapelessObstacles.push_back(wall.object->name);
    }

private:
    struct Gate {
        const GameObject* object;
        std::vector<Vector3> points;  // its colliders' triangles, fitted into boxes at the end
    };
    struct Wall {
        const GameObject* object;
        bool shaped;  // some collider of it gave triangles
    };

    // False when the collider has no triangles to bake.
    bool AddSource(const Collider& collider, bool wall) {
        m_points.clear();
        collider.AppendWorldTriangles(m_points);
        if (m_points.size() < 3) return false;
        WalkableSource source;
        source.collider = collider.id();
        source.wall = wall;
        source.vertices.reserve(m_points.size() * 3);
        source.min = source.max = m_points.front();
        for (const Vector3& p : m_points) {
            source.vertices.insert(source.vertices.end(), {p.x, p.y, p.z});
            source.min = glm::min(source.min, p);
            source.max = glm::max(source.max, p);
        }
        // Same test as Recast's rcMarkWalkableTriangles, done once per collider instead of once per tile.
        source.areas.resize(m_points.size() / 3);
        for (size_t t = 0; t < source.areas.size(); ++t) {
            const Vector3& a = m_points[t * 3];
            Vector3 normal = math::Normalized(glm::cross(m_points[t * 3 + 1] - a, m_points[t * 3 + 2] - a));
            source.areas[t] = !wall && normal.y > m_minWalkableNormalY ? kWalkableArea : 0;
        }
        uint64_t hash = 14695981039346656037ull;
        hash = Fnv1a(hash, source.vertices.data(), source.vertices.size() * sizeof(float));
        hash = Fnv1a(hash, &source.wall, sizeof(source.wall));
        source.hash = Fnv1a(hash, source.areas.data(), source.areas.size());
        m_input.sources.push_back(std::move(source));
        return true;
    }

    // The box is fitted in the object's own heading, so a turned gate stays a thin box instead of a fat square.
    void AddObstacle(const GameObject& object, const std::vector<Vector3>& points) {
        const Transform& t = object.transform();
        Vector3 forward = t.forward();
        float yaw = (forward.x == 0.0f && forward.z == 0.0f) ? 0.0f : std::atan2(forward.x, forward.z);
        // Left-handed, y up: a yaw turns +z towards +x, so own x is (cos, 0, -sin) and own z is (sin, 0, cos).
        Vector3 xAxis(std::cos(yaw), 0.0f, -std::sin(yaw));
        Vector3 zAxis(std::sin(yaw), 0.0f, std::cos(yaw));
        Vector3 origin = t.position();
        auto local = [&](const Vector3& p) {
            Vector3 d = p - origin;
            return Vector3(glm::dot(d, xAxis), p.y, glm::dot(d, zAxis));
        };
        Vector3 lo = local(points.front());
        Vector3 hi = lo;
        for (const Vector3& p : points) {
            Vector3 l = local(p);
            lo = glm::min(lo, l);
            hi = glm::max(hi, l);
        }
        const float r = m_settings.agentRadius;
        lo -= Vector3(r, m_settings.agentHeight, r);
        hi += Vector3(r, 0.0f, r);

        // Detour's tile cache marks at most 8 tile layers per obstacle, so long walls are cut into pieces.
        const int nx = std::max(1, static_cast<int>(std::ceil((hi.x - lo.x) / m_maxPieceSize)));
        const int nz = std::max(1, static_cast<int>(std::ceil((hi.z - lo.z) / m_maxPieceSize)));
        const float sx = (hi.x - lo.x) / float(nx);
        const float sz = (hi.z - lo.z) / float(nz);
        int piece = 0;
        for (int i = 0; i < nx; ++i) {
            for (int j = 0; j < nz; ++j) {
                float cx = lo.x + sx * (float(i) + 0.5f);
                float cz = lo.z + sz * (float(j) + 0.5f);
                ObstacleBox box;
                box.object = object.id();
                box.piece = piece++;
                box.center = origin + xAxis * cx + zAxis * cz;
                box.center.y = (lo.y + hi.y) * 0.5f;
                box.halfExtents = Vector3(sx * 0.5f, (hi.y - lo.y) * 0.5f, sz * 0.5f);
                box.yaw = yaw;
                m_input.obstacles.push_back(box);
            }
        }
    }

    const NavigationBakeSettings& m_settings;
    float m_minWalkableNormalY;
    float m_maxPieceSize;
    bool m_obstaclesOnly;
    NavigationInput& m_input;
    std::vector<Vector3> m_points;
    std::vector<Gate> m_gates;
    std::vector<Wall> m_walls;
};

}  // namespace

bool ObstacleBox::SameShape(const ObstacleBox& other) const {
    constexpr float kTolerance = 1e-4f;
    auto near = [](const Vector3& a, const Vector3& b) {
        return glm::all(glm::lessThanEqual(glm::abs(a - b), Vector3(kTolerance)));
    };
    return near(center, other.center) && near(halfExtents, other.halfExtents) &&
           std::abs(yaw - other.yaw) <= kTolerance;
}

NavigationInput CollectInput(const NavigationSurface& surface, float maxPieceSize, bool obstaclesOnly) {
    NavigationInput input;
    Collector collector(surface, maxPieceSize, obstaclesOnly, input);
    if (surface.collectObjects == CollectObjects::Children) {
        collector.Visit(surface.transform(), -1, -1);
    } else {
        for (const Transform* root : surface.gameObject().scene().roots()) collector.Visit(*root, -1, -1);
    }
    collector.FinishObstacles();
    return input;
}

}  // namespace engine::navigation
