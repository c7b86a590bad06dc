#pragma once
// GameObject: a scene object. It has a name, a tag, its own active flag, a Transform (parent and ordered
// children) and its components, which it owns. Game code never deletes one: it calls Destroy().

#include "engine/core/Assert.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene;

class GameObject final : public Object {
public:
    /// Creates an object in the current scene, under `parent` if given. It is active and awake at once,
    /// unless `parent` is part of a template being built, in which case it wakes with that template.
    static GameObject& Create(std::string name, Transform* parent = nullptr);
    /// The first object in creation order that is active in the hierarchy and called `name`, or nullptr.
    static GameObject* Find(std::string_view name);

    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    /// The physics layer of its colliders and rigid body (see Physics::IgnoreLayerCollision). [Limit: 0..31]
    int layer = 0;
    /// Kept out of hierarchy listings (the routine runner's object sets it); no effect on behaviour.
    bool hideInHierarchy = false;

    Transform& transform() { return m_transform; }
    const Transform& transform() const { return m_transform; }
    Scene& scene() const { return *m_scene; }

    bool activeSelf() const { return m_activeSelf; }
    /// Active itself and every ancestor active.
    bool activeInHierarchy() const { return m_activeInHierarchy; }
    /// Activating wakes and enables the subtree's components; deactivating disables them and stops their routines.
    void SetActive(bool active);
    bool CompareTag(std::string_view other) const { return tag == other; }
    /// Survives scene loads (applies to the root of this object's tree).
    bool persistent() const;
    /// Part of a template that is still being built (no lifecycle hook has run).
    bool isBuilding() const { return m_building; }
    /// The template this object was built from, if it is the root of one.
    const Template& sourceTemplate() const { return m_template; }

    /// Adds a component. Its settings may be filled right after; it wakes at once when the object is active
    /// (Awake, then OnEnable), or with its template, or when its object first becomes active.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent<T>: T must derive from engine::Component");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component), Component::HooksOf<T>());
        return added;
    }

    /// The first component of type `T`, or nullptr. A component removed by Destroy(component) is gone from the
    /// end of its own teardown; on an object being destroyed, all stay until the object is freed.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : m_components)
            if (auto* found = dynamic_cast<T*>(c.get()); found && Reachable(*c)) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : m_components)
            if (auto* found = dynamic_cast<T*>(c.get()); found && Reachable(*c)) out.push_back(found);
        return out;
    }
    /// This object's component, else the first found depth-first among its descendants (active ones unless
    /// includeInactive).
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitSubtree(includeInactive, [&](const GameObject& go) {
            found = go.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    /// Every matching component of this object and its descendants, in hierarchy order (depth-first, parent
    /// before children, components in the order they were added).
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        VisitSubtree(includeInactive, [&](const GameObject& go) {
            for (T* c : go.GetComponents<T>()) out.push_back(c);
            return true;
        });
        return out;
    }
    /// This object's component, else the nearest ancestor's.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const Transform* t = &m_transform; t; t = t->parent()) {
            const GameObject& go = t->gameObject();
            if (!includeInactive && !go.activeInHierarchy()) continue;
            if (T* found = go.GetComponent<T>()) return found;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }

private:
    friend class Scene;
    friend class Component;
    friend class Template;
    GameObject(Scene& scene, std::string name);

    void Attach(std::unique_ptr<Component> component, uint8_t hooks);
    // Siblings' OnDisable and OnDestroy unsubscribe from one another, so a dying object hides none of them.
    bool Reachable(const Component& c) const { return !c.m_dead || m_dead; }
    /// Depth-first walk; `visit` returns false to stop. Inactive subtrees are skipped unless includeInactive.
    template <class Visit>
    bool VisitSubtree(bool includeInactive, Visit&& visit) const {
        if (!includeInactive && !m_activeInHierarchy) return true;
        if (!visit(*this)) return false;
        for (const Transform* child : m_transform.children())
            if (!child->gameObject().VisitSubtree(includeInactive, visit)) return false;
        return true;
    }

    Scene* m_scene;
    Transform m_transform;
    std::vector<std::unique_ptr<Component>> m_components;
    Template m_template;
    uint64_t m_creationIndex = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = true;
    bool m_building = false;
    bool m_persistent = false;
    bool m_destroyRequested = false;
    bool m_dead = false;
};

}  // namespace engine
