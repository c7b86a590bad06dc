/*
 * Moves objects and components through creation, waking, enabling, starting, disabling and
 * destruction, and calls their per-frame hooks. State changes run their hooks at once, while Start
 * calls and destruction requests are queued until RunPendingStarts and FlushDestroyed. Hooks can
 * re-enter nearly everything here, so flags are generally set before the hook they guard, and
 * loops work on a copied list or a count taken at entry. Destruction has two phases: teardown runs
 * the hooks and marks things dead, then FreeDead releases the memory once no teardown round is
 * still using it.
 */
#include "engine/core/Scene.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

// Keeps a reference to the scheduler, which must outlive the scene because the destructor still
// stops routines through it.
Scene::Scene(RoutineScheduler& routines) : m_routines(routines) { s_current = this; }

Scene::~Scene() {
    // Runs while s_current still points here, so hooks called during teardown can use
    // Scene::Current().
    DestroyAll();
    if (s_current == this) s_current = nullptr;
}

Scene& Scene::Current() {
    HERO_ASSERT(s_current, "no Scene exists: create the Engine first");
    return *s_current;
}

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
    std::unique_ptr<GameObject> created(new GameObject(*this, std::move(name)));
    GameObject& object = *created;
    object.m_creationIndex = m_nextCreationIndex++;
    m_objects.push_back(std::move(created));
    if (!parent) {
        m_roots.push_back(&object.m_transform);
        return object;
    }
    // Straight under the parent at its origin; nothing to wake yet, only the active flag to follow the parent.
    object.m_building = parent->gameObject().m_building;
    // Linked by hand rather than through OnParentChanged. The building flag is copied first, so a
    // child made under a template stays asleep until EndBuild.
    object.m_transform.m_parent = parent;
    parent->m_children.push_back(&object.m_transform);
    UpdateActiveState(object, parent->gameObject().m_activeInHierarchy);
    FollowDeadParent(object);
    return object;
}

// Scans in creation order, so the oldest of several objects with the same name wins. An object
// whose destruction is only requested can still be found until the flush marks it dead.
GameObject* Scene::Find(std::string_view name) const {
    for (const auto& object : m_objects)
        if (!object->m_dead && object->m_activeInHierarchy && object->name == name) return object.get();
    return nullptr;
}

// ---- lifecycle transitions -------------------------------------------------------------------------------

void Scene::LogHookException(Component& component, const char* hookName, const char* what) {
    Log::Error("{0}.{1} on '{2}' threw: {3}", TypeName(typeid(component)), hookName, component.gameObject().name, what);
}

// Because exceptions stop here, the steps callers take after a hook still happen: a component
// whose OnDestroy throws is still marked dead.
void Scene::CallHook(Component& component, void (Component::*hook)(), const char* hookName) {
    try {
        (component.*hook)();
    } catch (const std::exception& e) {
        LogHookException(component, hookName, e.what());
    } catch (...) {
        LogHookException(component, hookName, "unknown exception");
    }
}

void Scene::Wake(Component& component) {
    // Set before the hook, so an activity change made inside Awake cannot wake the component a
    // second time.
    component.m_awake = true;
    CallHook(component, &Component::Awake, "Awake");
    // Everything is tested again after Awake, which may have disabled the component, deactivated
    // its object or already led to Enable. A disabled component still gets Awake, but not
    // OnEnable.
    if (component.m_enabled && !component.m_live && !component.m_dead && component.gameObject().m_activeInHierarchy)
        Enable(component);
}

void Scene::Enable(Component& component) {
    component.m_live = true;
    CallHook(component, &Component::OnEnable, "OnEnable");
    // Start runs once per component. The queued flag stops a disable and re-enable before the next
    // RunPendingStarts from adding a second entry.
    if (!component.m_started && !component.m_startQueued) {
        component.m_startQueued = true;
        m_pendingStarts.emplace_back(component);
    }
}

void Scene::Disable(Component& component) {
    component.m_live = false;
    CallHook(component, &Component::OnDisable, "OnDisable");
    // Comes after OnDisable so that routines started by that hook are stopped as well.
    m_routines.StopAll(&component);
}

void Scene::UpdateActiveState(GameObject& object, bool parentActive) {
    const bool active = parentActive && object.m_activeSelf;
    if (active == object.m_activeInHierarchy) return;  // the subtree's state follows this object's
    object.m_activeInHierarchy = active;
    // While a template is being built only the flag changes; EndBuild wakes the components later.
    if (!object.m_building) {
        // By index up to the count at entry: a hook may add components, which wake by themselves.
        const size_t count = object.m_components.size();
        for (size_t i = 0; i < count; ++i) {
            if (object.m_activeInHierarchy != active) break;  // a hook flipped the object back
            Component& component = *object.m_components[i];
            if (component.m_dead) continue;
            if (active) {
                if (!component.m_awake) {
                    Wake(component);
                } else if (component.m_enabled && !component.m_live) {
                    Enable(component);
                }
            } else if (component.m_live) {
                Disable(component);
            }
        }
    }
    std::vector<Transform*> children = object.m_transform.m_children;  // hooks may re-parent
    // Passes on the object's present flag, not the local `active`: if a hook flipped the object
    // back, the nested call has already settled the subtree and the old value would undo that.
    for (Transform* child : children) UpdateActiveState(child->gameObject(), object.m_activeInHierarchy);
}

void Scene::OnActiveChanged(GameObject& object) {
    Transform* parent = object.m_transform.parent();
    // A root counts as having an active parent, so its own flag alone decides.
    UpdateActiveState(object, parent ? parent->gameObject().m_activeInHierarchy : true);
}

void Scene::OnParentChanged(GameObject& object) {
    OnActiveChanged(object);
    FollowDeadParent(object);
}

void Scene::FollowDeadParent(GameObject& object) {
    // Made or moved under an object that is being destroyed (by a hook of this flush): it goes too, with its hooks,
    // before the parent is freed. Its components may still be added by the caller, so it is queued, not torn down.
    Transform* parent = object.m_transform.m_parent;
    if (parent && parent->gameObject().m_dead) Destroy(object, 0.0f);
}

void Scene::OnComponentAdded(GameObject& object, Component& component) {
    // Registered even while inactive or building, since ForEachRunnable filters at call time. Call
    // order therefore follows the order of adding, not of enabling.
    if (component.m_hooks & kHookFixedUpdate) m_fixedUpdates.push_back(&component);
    if (component.m_hooks & kHookUpdate) m_updates.push_back(&component);
    if (component.m_hooks & kHookLateUpdate) m_lateUpdates.push_back(&component);
    if (!object.m_building && object.m_activeInHierarchy) Wake(component);
}

void Scene::OnEnabledChanged(Component& component) {
    GameObject& object = component.gameObject();
    // For a component that is not awake yet nothing is lost by returning: Wake reads m_enabled
    // when its turn comes.
    if (!component.m_awake || object.m_building || !object.m_activeInHierarchy || component.m_dead) return;
    if (component.m_enabled && !component.m_live) {
        Enable(component);
    } else if (!component.m_enabled && component.m_live) {
        Disable(component);
    }
}

// ---- templates --------------------------------------------------------------------------------------------

GameObject& Scene::BeginBuild(std::string name) {
    GameObject& root = CreateObject(std::move(name));
    // Must be set before children are created, because CreateObject copies it from the parent.
    root.m_building = true;
    return root;
}

void Scene::WakeSubtree(GameObject& object) {
    if (!object.m_activeInHierarchy) return;  // wakes when it first becomes active
    const size_t count = object.m_components.size();
    // Stops if a hook deactivates the object. The components left over stay unawakened, and
    // UpdateActiveState wakes them on the next activation.
    for (size_t i = 0; i < count && object.m_activeInHierarchy; ++i) {
        Component& component = *object.m_components[i];
        if (!component.m_awake && !component.m_dead) Wake(component);
    }
    std::vector<Transform*> children = object.m_transform.m_children;
    for (Transform* child : children) WakeSubtree(child->gameObject());
}

void Scene::EndBuild(GameObject& root) {
    auto clear = [](auto& self, GameObject& object) -> void {
        object.m_building = false;
        for (Transform* child : object.m_transform.m_children) self(self, child->gameObject());
    };
    // The whole tree is cleared before anything wakes. Otherwise an Awake that enables a component
    // deeper in the tree would hit the building check in OnEnabledChanged.
    clear(clear, root);
    WakeSubtree(root);
}

// ---- frame stages -----------------------------------------------------------------------------------------

void Scene::RunPendingStarts() {
    // Components enabled while these run start next frame.
    std::vector<Ref<Component>> pending = std::move(m_pendingStarts);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly before hooks
    // queue new starts.
    m_pendingStarts.clear();
    for (const Ref<Component>& ref : pending) {
        Component* component = ref.get();
        if (!component) continue;
        // Reset before the checks below, so a component that is disabled now can be queued again
        // by its next Enable.
        component->m_startQueued = false;
        if (component->m_started || !component->m_live || component->m_dead) continue;
        // Set before the call: a Start that throws is not retried, and the component receives its
        // per-frame hooks from then on.
        component->m_started = true;
        CallHook(*component, &Component::Start, "Start");
    }
}

// The per-frame loops: by index up to the count at entry, because hooks may add components (which do not run
// until they have started anyway). Only components that are live and started run.
template <class Call>
void Scene::ForEachRunnable(const std::vector<Component*>& list, Call call, const char* hookName) {
    for (size_t i = 0, count = list.size(); i < count; ++i) {
        Component& component = *list[i];
        // Read just before each call, so a component disabled by an earlier hook in this pass is
        // skipped. Dead components stay listed until FreeDead, which keeps the indices steady.
        if (!component.m_live || !component.m_started) continue;
        try {
            call(component);
        } catch (const std::exception& e) {
            LogHookException(component, hookName, e.what());
        } catch (...) {
            LogHookException(component, hookName, "unknown exception");
        }
    }
}

void Scene::DispatchFixedUpdate() {
    ForEachRunnable(
        m_fixedUpdates, [](Component& c) { c.FixedUpdate(); }, "FixedUpdate");
}
void Scene::DispatchUpdate() {
    ForEachRunnable(
        m_updates, [](Component& c) { c.Update(); }, "Update");
}
void Scene::DispatchLateUpdate() {
    ForEachRunnable(
        m_lateUpdates, [](Component& c) { c.LateUpdate(); }, "LateUpdate");
}

// ---- destruction ------------------------------------------------------------------------------------------

void Scene::Destroy(GameObject& object, float delay) {
    if (object.m_dead) return;
    if (delay > 0.0f) {
        // A delayed request leaves m_destroyRequested unset, so an immediate request can still
        // overtake it. At game time 10.0 a delay of 2.5 is stored as 12.5; a zero or negative
        // delay goes straight to the queue below.
        m_delayed.push_back({Ref<GameObject>(object), {}, Time::timeAsDouble + double(delay)});
        return;
    }
    if (object.m_destroyRequested) return;
    object.m_destroyRequested = true;
    m_destroyObjects.emplace_back(object);
}

void Scene::Destroy(Component& component, float delay) {
    if (component.m_dead) return;
    if (delay > 0.0f) {
        m_delayed.push_back({{}, Ref<Component>(component), Time::timeAsDouble + double(delay)});
        return;
    }
    if (component.m_destroyRequested) return;
    component.m_destroyRequested = true;
    m_destroyComponents.emplace_back(component);
}

// Goes on the root because DestroyRoots tests the flag on roots only.
void Scene::MarkPersistent(GameObject& object) { object.m_transform.root().gameObject().m_persistent = true; }

void Scene::PromoteDelayed() {
    if (m_delayed.empty()) return;
    // The tolerance lets an entry due at 12.5 pass when summed frame times have only reached
    // 12.4999999.
    const double now = Time::timeAsDouble + 1e-6;
    std::vector<Delayed> due;
    std::erase_if(m_delayed, [&](const Delayed& d) {
        if (d.time > now) return false;
        due.push_back(d);
        return true;
    });
    for (const Delayed& d : due) {
        // Each entry fills one of the two references, and that one reads empty if its target was
        // freed before the delay ran out.
        if (GameObject* object = d.object.get()) Destroy(*object, 0.0f);
        if (Component* component = d.component.get()) Destroy(*component, 0.0f);
    }
}

void Scene::DestroyComponentNow(Component& component) {
    if (component.m_dead) return;
    if (component.m_live) Disable(component);
    // A component that never woke gets no OnDestroy.
    if (component.m_awake) CallHook(component, &Component::OnDestroy, "OnDestroy");
    // Repeated after Disable's own call, for routines started in OnDestroy or owned by a component
    // that was not live.
    m_routines.StopAll(&component);
    component.m_dead = true;
    m_hasDead = true;
}

bool Scene::DestroyChildren(GameObject& object) {
    std::vector<Transform*> children;  // hooks may re-parent
    for (Transform* child : object.m_transform.m_children)
        if (!child->gameObject().m_dead) children.push_back(child);
    for (Transform* child : children) DestroyTree(child->gameObject());
    return !children.empty();
}

void Scene::DestroyTree(GameObject& object) {
    if (object.m_dead) return;
    object.m_dead = true;  // first, so that hooks below cannot destroy it twice
    // Children go first, so their OnDestroy hooks run while the parent's components are still
    // intact.
    DestroyChildren(object);
    const size_t count = object.m_components.size();
    for (size_t i = 0; i < count; ++i) DestroyComponentNow(*object.m_components[i]);
    // Components added by the hooks above go too, and so do children they made or moved under this object.
    for (size_t i = count; i < object.m_components.size(); ++i) DestroyComponentNow(*object.m_components[i]);
    for (int round = 0; round < kMaxTeardownRounds && DestroyChildren(object); ++round) {}
    Transform& transform = object.m_transform;
    // Needs m_parent as it was, so the unlinking comes before the pointer is cleared.
    std::erase(transform.m_parent ? transform.m_parent->m_children : m_roots, &transform);
    transform.m_parent = nullptr;
    transform.Invalidate();  // it and its children are roots now: their world values are their local ones
    for (Transform* child : transform.m_children) child->m_parent = nullptr;
    transform.m_children.clear();
    m_hasDead = true;
}

void Scene::FlushDestroyed() {
    PromoteDelayed();
    // OnDestroy hooks may destroy more; keep going until nothing is left (bounded against ping-pong).
    for (int round = 0; round < kMaxTeardownRounds && (!m_destroyObjects.empty() || !m_destroyComponents.empty());
         ++round) {
        // The queues are moved out because hooks add to the members during these loops; those
        // additions form the next round.
        std::vector<Ref<Component>> components = std::move(m_destroyComponents);
        std::vector<Ref<GameObject>> objects = std::move(m_destroyObjects);
        m_destroyComponents.clear();
        m_destroyObjects.clear();
        for (const Ref<Component>& ref : components) {
            Component* component = ref.get();
            if (!component || component->m_dead) continue;
            DestroyComponentNow(*component);
            // Remembers which surviving objects FreeDead must visit, sparing it a walk over the
            // whole scene.
            m_ownersOfDeadComponents.emplace_back(component->gameObject());
        }
        for (const Ref<GameObject>& ref : objects)
            if (GameObject* object = ref.get()) DestroyTree(*object);
    }
    FreeDead();
}

void Scene::FreeDead() {
    if (!m_hasDead) return;
    m_hasDead = false;
    auto dead = [](const Component* c) { return c->m_dead; };
    // The hook lists hold raw pointers and the test reads the component, so they are purged before
    // any component is freed.
    std::erase_if(m_fixedUpdates, dead);
    std::erase_if(m_updates, dead);
    std::erase_if(m_lateUpdates, dead);
    for (const Ref<GameObject>& ref : m_ownersOfDeadComponents) {
        GameObject* owner = ref.get();
        if (owner && !owner->m_dead)
            std::erase_if(owner->m_components, [](const std::unique_ptr<Component>& c) { return c->m_dead; });
    }
    m_ownersOfDeadComponents.clear();
    // Freeing last: Refs to everything above read empty from here on.
    std::erase_if(m_objects, [](const std::unique_ptr<GameObject>& o) { return o->m_dead; });
}

bool Scene::DestroyRoots(bool keepPersistent) {
    // The hooks of what goes may create objects (loot, effects, the routine runner); those go too, in rounds.
    for (int round = 0; round < kMaxTeardownRounds; ++round) {
        std::vector<Transform*> doomed;
        for (Transform* root : m_roots)
            if (!keepPersistent || !root->gameObject().m_persistent) doomed.push_back(root);
        if (doomed.empty()) return true;
        // Memory is released only by the flush below, so these pointers stay valid even if a hook
        // moved one root under another and it died there; DestroyTree then returns at once.
        for (Transform* root : doomed) DestroyTree(root->gameObject());
        FlushDestroyed();
    }
    return false;
}

void Scene::DestroyNonPersistent() {
    if (!DestroyRoots(true))
        Log::Error("Scene: objects were still being created after {0} rounds of unloading", kMaxTeardownRounds);
}

void Scene::DestroyAll() {
    if (!DestroyRoots(false) || !m_objects.empty())
        Log::Error("Scene: {0} objects were still being created while the scene shut down", m_objects.size());
    // Whatever outlasted the rounds is freed here without its teardown hooks.
    m_objects.clear();
    m_roots.clear();
    m_fixedUpdates.clear();
    m_updates.clear();
    m_lateUpdates.clear();
    m_pendingStarts.clear();
    m_delayed.clear();
}

// Uses the object's own scene rather than Scene::Current().
void Destroy(GameObject& object, float delay) { object.scene().Destroy(object, delay); }
void Destroy(Component& component, float delay) { component.gameObject().scene().Destroy(component, delay); }
void DontDestroyOnLoad(GameObject& object) { object.scene().MarkPersistent(object); }

}  // namespace engine
