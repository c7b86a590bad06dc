#pragma once
// NavigationAgent: keeps its object on a navigation surface of its type. Enabling it snaps the object onto the
// nearest such surface; Move(offset) walks it along the surface, sliding along edges and obstacles, never off
// the surface. The agent walks no path of its own: game code moves it by offsets each frame.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/navigation/NavigationSurface.h"

namespace engine {

class NavigationAgent : public Component {
public:
    NavigationAgentType agentType = NavigationAgentType::Hero;
    /// World units per second. Game code reads and writes it (the hero ramps it); Move does not use it.
    float speed = 3.5f;
    /// World units; the surface keeps walkers this far from walls when it is baked for this radius.
    float radius = 0.5f;
    /// World units; also how far above or below the agent a surface is searched when it snaps.
    float height = 2.0f;
    /// Height of the object's position above the surface, world units.
    float baseOffset = 0.0f;

    /// Horizontal reach of the search for a surface when the agent snaps, world units.
    static constexpr float kSnapReach = 2.0f;
    /// Longest stretch walked in one surface query, world units; longer moves are walked in stretches.
    static constexpr float kMaxStretch = 1.0f;

    /// Walks the agent by `offset` (world units; its height is ignored) along its surface and moves the object
    /// with it. Nothing happens while disabled or when no surface of its type is near.
    void Move(const Vector3& offset);
    /// Stands on a surface of its type now (snapped and not moved off it since).
    bool isOnSurface() const;
    /// The surface it stands on, if any.
    NavigationSurface* surface() const { return m_surface.get(); }
    /// Where it stands on that surface (the object sits baseOffset above).
    Vector3 surfacePosition() const { return m_point.position; }

    void OnEnable() override;
    void OnDisable() override;

private:
    /// Makes sure the agent stands on a surface: keeps its footing when nothing changed, else snaps again from
    /// the object's position. Warns once when no surface is near.
    bool Footing();
    bool Snap(const Vector3& feet);
    void PlaceObject();

    Ref<NavigationSurface> m_surface;
    NavigationPoint m_point;
    uint32_t m_generation = 0;
    Vector3 m_placed{0.0f};  // where the agent last put its object, to notice moves made by other code
    bool m_warned = false;
};

}  // namespace engine
