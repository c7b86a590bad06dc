#pragma once
// Component: the base of every behaviour attached to a scene object. The engine calls its hooks; every hook is
// optional. Public fields of a derived class are its scene settings, filled by templates before Awake.

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <string>
#include <type_traits>

namespace engine {

class GameObject;
class Transform;
class Collider;
class Collision;

/// Which per-frame hooks a component type overrides, so the frame loop only visits those that do.
enum ComponentHooks : uint8_t {
    kHookFixedUpdate = 1u << 0u,
    kHookUpdate = 1u << 1u,
    kHookLateUpdate = 1u << 2u,
};

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *m_owner; }
    Transform& transform() const;

    /// The component's own switch; a disabled component gets no Update and no routines.
    bool enabled() const { return m_enabled; }
    /// Calls OnEnable or OnDisable at once when the object is active; disabling also stops its routines.
    void SetEnabled(bool enabled);
    /// Enabled, on an object active in the hierarchy, and woken.
    bool isActiveAndEnabled() const { return m_live; }

    /// Runs the first segment of `routine` now; the rest resumes after each frame's Update. The routine stops
    /// when this component is disabled, deactivated or destroyed. Empty handle when the routine ended in its first
    /// segment, and (with a warning) when the component is inactive.
    RoutineHandle StartRoutine(Routine routine);
    /// Stops one of this component's routines; nothing when it has ended or another component started it.
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Hooks, called by the engine only (see docs/architecture.md for their order).
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(Collision&) {}
    virtual void OnCollisionExit(Collision&) {}

    /// The per-frame hooks type `T` overrides (a hook it declares out of the engine's sight counts as overridden).
    template <class T>
    static constexpr uint8_t HooksOf();

private:
    friend class GameObject;
    friend class Scene;

    GameObject* m_owner = nullptr;
    uint8_t m_hooks = 0;
    bool m_enabled = true;
    bool m_awake = false;    // Awake has run
    bool m_started = false;  // Start has run
    bool m_live = false;     // between OnEnable and OnDisable
    bool m_startQueued = false;
    bool m_destroyRequested = false;
    bool m_dead = false;  // destroyed this flush; about to be freed
};

namespace detail {
template <class T, class Pointer>
constexpr bool OverridesHook(Pointer) {
    return !std::is_same_v<Pointer, void (Component::*)()>;
}
}  // namespace detail

template <class T>
constexpr uint8_t Component::HooksOf() {
    uint8_t hooks = 0;
    if constexpr (requires { &T::FixedUpdate; }) {
        if (detail::OverridesHook<T>(&T::FixedUpdate)) hooks |= kHookFixedUpdate;
    } else {
        hooks |= kHookFixedUpdate;
    }
    if constexpr (requires { &T::Update; }) {
        if (detail::OverridesHook<T>(&T::Update)) hooks |= kHookUpdate;
    } else {
        hooks |= kHookUpdate;
    }
    if constexpr (requires { &T::LateUpdate; }) {
        if (detail::OverridesHook<T>(&T::LateUpdate)) hooks |= kHookLateUpdate;
    } else {
        hooks |= kHookLateUpdate;
    }
    return hooks;
}

}  // namespace engine
