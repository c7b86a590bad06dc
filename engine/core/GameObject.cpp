/*
 * Creates and finds objects through the current scene, while SetActive and Attach first update the
 * object's own state and then report the change to the scene it belongs to.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name) : name(std::move(name)), m_scene(&scene), m_transform(*this) {}

// Components go before the transform they may still refer to in their destructors.
GameObject::~GameObject() { m_components.clear(); }

GameObject& GameObject::Create(std::string name, Transform* parent) {
    return Scene::Current().CreateObject(std::move(name), parent);
}

GameObject* GameObject::Find(std::string_view name) { return Scene::Current().Find(name); }

void GameObject::SetActive(bool active) {
    if (m_activeSelf == active) return;
    m_activeSelf = active;
    m_scene->OnActiveChanged(*this);
}

bool GameObject::persistent() const {
    const Transform* t = &m_transform;
    while (t->parent()) t = t->parent();
    return t->gameObject().m_persistent;
}

void GameObject::Attach(std::unique_ptr<Component> component, uint8_t hooks) {
    HERO_ASSERT(!m_dead, "AddComponent on an object that is being destroyed");
    // The reference is taken before the pointer moves into the list and stays valid, because the
    // component itself does not move on the heap. Owner and hooks are set before the scene hears
    // of it.
    Component& added = *component;
    added.m_owner = this;
    added.m_hooks = hooks;
    m_components.push_back(std::move(component));
    m_scene->OnComponentAdded(*this, added);
}

}  // namespace engine
