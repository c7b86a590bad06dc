#pragma once
// Small scenes for the navigation tests: box floors, walls and gates, surfaces and agents made from templates
// (so that their settings are in place before they wake, as in the game).

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/physics/Collider.h"

#include <cmath>
#include <string>
#include <vector>

namespace navtest {

using namespace engine;

/// A box collider of `size` centred on `center`, turned by `yaw` degrees about the vertical.
inline GameObject& Box(std::string name, const Vector3& center, const Vector3& size, Transform* parent = nullptr,
                       std::string tag = "Untagged", float yaw = 0.0f) {
    GameObject& object = GameObject::Create(std::move(name), parent);
    object.tag = std::move(tag);
    object.transform().SetPosition(center);
    object.transform().SetRotation(math::Euler(0.0f, yaw, 0.0f));
    object.AddComponent<BoxCollider>().size = size;
    return object;
}

/// A slab one unit thick whose top face is at `top`, `width` along x and `depth` along z.
inline GameObject& Floor(std::string name, const Vector3& top, float width, float depth, Transform* parent = nullptr) {
    return Box(std::move(name), top - Vector3(0.0f, 0.5f, 0.0f), Vector3(width, 1.0f, depth), parent);
}

/// A round wall of `height` standing on y = 0 between radii `inner` and `outer` around `center`, one mesh
/// collider on an object tagged "Wall".
inline GameObject& RingWall(std::string name, const Vector3& center, float inner, float outer, float height,
                            Transform* parent = nullptr) {
    constexpr int kSegments = 48;
    auto at = [](float radius, int segment, float y) {
        const float angle = 360.0f * math::kDegToRad * float(segment) / float(kSegments);
        return Vector3(radius * std::sin(angle), y, radius * std::cos(angle));
    };
    std::vector<Vector3> points;
    for (int s = 0; s < kSegments; ++s) {
        const Vector3 quads[3][4] = {
            {at(outer, s, 0), at(outer, s, height), at(outer, s + 1, height), at(outer, s + 1, 0)},
            {at(inner, s + 1, 0), at(inner, s + 1, height), at(inner, s, height), at(inner, s, 0)},
            {at(inner, s, height), at(inner, s + 1, height), at(outer, s + 1, height), at(outer, s, height)}};
        for (const auto& q : quads) points.insert(points.end(), {q[0], q[1], q[2], q[0], q[2], q[3]});
    }
    GameObject& wall = GameObject::Create(std::move(name), parent);
    wall.tag = "Wall";
    wall.transform().SetPosition(center);
    wall.AddComponent<MeshCollider>().mesh = MakeFromTriangles("RingWall", points);
    return wall;
}

inline NavigationSurface& Surface(GameObject& host, NavigationAgentType type = NavigationAgentType::Hero,
                                  CollectObjects collect = CollectObjects::Children) {
    NavigationSurface& surface = host.AddComponent<NavigationSurface>();
    surface.agentType = type;
    surface.collectObjects = collect;
    return surface;
}

struct AgentDef {
    NavigationAgentType type = NavigationAgentType::Hero;
    float baseOffset = 0.0f;
    bool enabled = true;
};

/// An agent on its own object at `position`, created from a template as the game creates heroes and mobs.
inline NavigationAgent& Agent(std::string name, const Vector3& position, AgentDef def = {}) {
    Template agent(std::move(name), [def](GameObject& root) {
        NavigationAgent& a = root.AddComponent<NavigationAgent>();
        a.agentType = def.type;
        a.baseOffset = def.baseOffset;
        a.SetEnabled(def.enabled);
    });
    return *Instantiate(agent, position, math::Identity()).GetComponent<NavigationAgent>();
}

/// Walks `agent` by `total`, a fifth of a unit per call, as game code does frame by frame.
inline void Walk(NavigationAgent& agent, const Vector3& total) {
    const int steps = static_cast<int>(glm::length(total) / 0.2f) + 1;
    for (int i = 0; i < steps; ++i) agent.Move(total / float(steps));
}

inline Vector3 PositionOf(const NavigationAgent& agent) { return agent.transform().position(); }

}  // namespace navtest
