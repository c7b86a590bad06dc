/*
 * Holds a point on a navigation surface and keeps the object placed above it. Enabling and moving
 * both go through Footing, which keeps the current point while it still holds and otherwise has
 * Snap search for a new one. Move then advances the point, and PlaceObject writes it to the
 * transform.
 */
#include "engine/navigation/NavigationAgent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {
// Closer than this, the object is where the agent left it (transforms round-trip through matrices).
constexpr float kMovedTolerance = 1e-3f;
}  // namespace

void NavigationAgent::OnEnable() {
    m_warned = false;
    Footing();
}

void NavigationAgent::OnDisable() {
    m_surface.Reset();
    m_point = {};
}

bool NavigationAgent::isOnSurface() const {
    const NavigationSurface* s = m_surface.get();
    // A point belongs to the bake it was sampled from, so a new generation makes it stale.
    return s && s->isActiveAndEnabled() && s->bakeGeneration() == m_generation && s->IsValid(m_point);
}

void NavigationAgent::Move(const Vector3& offset) {
    if (!isActiveAndEnabled() || !Footing()) return;
    const Vector3 flat(offset.x, 0.0f, offset.z);
    const float length = glm::length(flat);
    if (length > 0.0f) {
        // Detour's walk along the surface searches a small neighbourhood, so long moves go in stretches.
        const int stretches = std::max(1, static_cast<int>(std::ceil(length / kMaxStretch)));
        // A length of 2.5 gives ceil(2.5 / 1.0) = 3 stretches of about 0.83 each.
        const Vector3 step = flat / float(stretches);
        NavigationSurface& s = *m_surface;
        for (int i = 0; i < stretches; ++i) m_point = s.MoveAlong(m_point, m_point.position + step);
    }
    PlaceObject();
}

bool NavigationAgent::Footing() {
    const Vector3 position = transform().position();
    const bool movedByOthers = math::Distance(position, m_placed) > kMovedTolerance;
    if (!movedByOthers && isOnSurface()) return true;
    // The surface was re-baked under the agent, switched off, or the object was put somewhere else.
    if (Snap(position - Vector3(0.0f, baseOffset, 0.0f))) {
        m_warned = false;
        return true;
    }
    if (!m_warned) {
        Log::Warning("NavigationAgent: {0} found no {1} surface near {2}", gameObject().name,
                     NavigationAgentTypeName(agentType),
                     fmt::format("({:.2f}, {:.2f}, {:.2f})", position.x, position.y, position.z));
        m_warned = true;
    }
    // The next Move searches again; only the warning is held back until a snap succeeds or the
    // agent is enabled anew.
    return false;
}

bool NavigationAgent::Snap(const Vector3& feet) {
    // The lower bound of 0.1 keeps the search box from going flat when height is zero or negative.
    const Vector3 extents(kSnapReach, std::max(height, 0.1f), kSnapReach);
    NavigationSurface* best = nullptr;
    NavigationPoint bestPoint;
    float bestDistance = std::numeric_limits<float>::max();
    for (NavigationSurface* s : NavigationSurface::ActiveSurfaces(agentType)) {
        std::optional<NavigationPoint> point = s->SamplePosition(feet, extents);
        if (!point) continue;
        float d = math::Distance(point->position, feet);
        // Strictly less, so the earlier surface wins a tie.
        if (d < bestDistance) {
            best = s;
            bestPoint = *point;
            bestDistance = d;
        }
    }
    // Assigned even when nothing was found, so a failed search also lets go of the old surface.
    m_surface = Ref<NavigationSurface>(best);
    if (!best) {
        m_point = {};
        return false;
    }
    m_point = bestPoint;
    m_generation = best->bakeGeneration();
    PlaceObject();
    return true;
}

void NavigationAgent::PlaceObject() {
    transform().SetPosition(m_point.position + Vector3(0.0f, baseOffset, 0.0f));
    // Read back instead of reusing the value just set, since Footing compares against what the
    // transform returns.
    m_placed = transform().position();
}

}  // namespace engine
