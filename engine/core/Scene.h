#pragma once
// Scene: owns every scene object and runs the lifecycle rules (wake, enable, start, disable, destroy) and the
// per-frame hook dispatch. One scene is loaded at a time; loading another destroys what does not persist.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Scene {
public:
    explicit Scene(RoutineScheduler& routines);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    /// The scene of the running engine.
    static Scene& Current();
    static bool HasCurrent() { return s_current != nullptr; }

    /// See GameObject::Create.
    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    /// See GameObject::Find.
    GameObject* Find(std::string_view name) const;
    RoutineScheduler& routines() { return m_routines; }
    /// Root transforms in order.
    std::vector<Transform*>& roots() { return m_roots; }
    /// Objects alive (not yet freed), in creation order.
    size_t objectCount() const { return m_objects.size(); }
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return m_objects; }

    // Frame stages, in the order the frame loop calls them.
    void RunPendingStarts();
    void DispatchFixedUpdate();
    void DispatchUpdate();
    void DispatchLateUpdate();
    /// Frees every object and component whose destruction is due, children first.
    void FlushDestroyed();

    /// Marks for destruction now (end of frame) or after `delay` seconds of game time.
    void Destroy(GameObject& object, float delay);
    void Destroy(Component& component, float delay);
    void MarkPersistent(GameObject& object);
    /// Destroys every object not marked persistent, and whatever their hooks create meanwhile, then frees them
    /// (scene load).
    void DestroyNonPersistent();
    /// Destroys and frees every object (engine shutdown).
    void DestroyAll();

    // Template building: objects created under a building parent wake with the template's root.
    GameObject& BeginBuild(std::string name);
    void EndBuild(GameObject& root);

    // Lifecycle transitions, used by GameObject, Component and Transform.
    void OnActiveChanged(GameObject& object);
    void OnParentChanged(GameObject& object);
    void OnComponentAdded(GameObject& object, Component& component);
    void OnEnabledChanged(Component& component);

    /// Calls `hook` on `component`; an exception is logged with the component and object and goes no further.
    static void CallHook(Component& component, void (Component::*hook)(), const char* hookName);

    static void LogHookException(Component& component, const char* hookName, const char* what);

private:
    template <class Call>
    static void ForEachRunnable(const std::vector<Component*>& list, Call call, const char* hookName);
    void UpdateActiveState(GameObject& object, bool parentActive);
    void WakeSubtree(GameObject& object);
    void Wake(Component& component);
    void Enable(Component& component);
    void Disable(Component& component);
    void DestroyTree(GameObject& object);
    /// Destroys the children of `object` that are not dead yet; false when there were none.
    bool DestroyChildren(GameObject& object);
    /// Destroys every root (but the persistent ones when asked) until none is left; false when hooks kept making
    /// more past the limit.
    bool DestroyRoots(bool keepPersistent);
    void FollowDeadParent(GameObject& object);
    void DestroyComponentNow(Component& component);
    void FreeDead();
    void PromoteDelayed();

    /// Rounds of teardown a flush or an unload runs while hooks keep destroying or creating more (ping-pong guard).
    static constexpr int kMaxTeardownRounds = 64;

    struct Delayed {
        Ref<GameObject> object;
        Ref<Component> component;
        double time;
    };

    RoutineScheduler& m_routines;
    std::vector<std::unique_ptr<GameObject>> m_objects;  // creation order
    std::vector<Transform*> m_roots;
    std::vector<Component*> m_fixedUpdates;  // components whose type has the hook, in the order they were added
    std::vector<Component*> m_updates;
    std::vector<Component*> m_lateUpdates;
    std::vector<Ref<Component>> m_pendingStarts;
    std::vector<Ref<GameObject>> m_destroyObjects;
    std::vector<Ref<Component>> m_destroyComponents;
    std::vector<Delayed> m_delayed;
    std::vector<Ref<GameObject>> m_ownersOfDeadComponents;
    uint64_t m_nextCreationIndex = 0;
    bool m_hasDead = false;
    static inline Scene* s_current = nullptr;
};

/// Marks an object for destruction at the end of this frame, or `delay` seconds of game time from now.
void Destroy(GameObject& object, float delay = 0.0f);
/// Removes one component at the end of this frame (OnDisable if enabled, then OnDestroy).
void Destroy(Component& component, float delay = 0.0f);
/// Keeps an object's tree alive across scene loads.
void DontDestroyOnLoad(GameObject& object);

}  // namespace engine
