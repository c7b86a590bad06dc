/*
 * Turns a shared, immutable definition (a name and a builder function) into live objects. The
 * Instantiate overloads that take a template go through BuildAndWake, which begins a build in the
 * scene, runs the builder, parents and places the root, and only then ends the build. BuildChild
 * serves builders that nest templates and leaves the waking to the outer build.
 */
#include "engine/core/Template.h"

#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {
const std::string kEmptyName;
}

Template::Template(std::string name, Builder build)
    : m_definition(std::make_shared<Definition>(Definition{std::move(name), std::move(build)})) {}

const std::string& Template::name() const { return m_definition ? m_definition->name : kEmptyName; }

GameObject& Template::BuildChild(GameObject& parent) const {
    HERO_ASSERT(valid(), "Template::BuildChild on an empty template");
    HERO_ASSERT(parent.isBuilding(), "Template::BuildChild: the parent must be part of a template being built");
    GameObject& root = parent.scene().CreateObject(m_definition->name, &parent.transform());
    BuildInto(root);
    return root;
}

namespace {
// Builds the tree detached, places it, then wakes it unless it hangs under another template still being built.
template <class Place>
GameObject& BuildAndWake(const Template& t, Transform* parent, Place place) {
    HERO_ASSERT(t.valid(), "Instantiate with an empty template: set the setting that holds it");
    Scene& scene = parent ? parent->gameObject().scene() : Scene::Current();
    GameObject& root = scene.BeginBuild(t.name());
    t.BuildInto(root);
    // False keeps the local values the builder set: a root built at (0, 1, 0) under an unturned,
    // unscaled parent at (5, 0, 0) ends at (5, 1, 0).
    if (parent) root.transform().SetParent(parent, false);
    // After parenting, because a world position is converted through the parent, and before
    // EndBuild, so that the object wakes where it belongs.
    place(root.transform());
    if (!parent || !parent->gameObject().isBuilding()) scene.EndBuild(root);
    return root;
}
}  // namespace

void Template::BuildInto(GameObject& root) const {
    // Recorded before the builder runs; nested roots get theirs here too, through BuildChild.
    root.m_template = *this;
    if (m_definition->build) m_definition->build(root);
}

GameObject& Instantiate(const Template& t, Transform* parent) {
    return BuildAndWake(t, parent, [](Transform&) {});
}

GameObject& Instantiate(const Template& t, const Vector3& position, const Quaternion& rotation, Transform* parent) {
    return BuildAndWake(t, parent, [&](Transform& placed) {
        placed.SetPosition(position);
        placed.SetRotation(rotation);
    });
}

Ref<GameObject> Instantiate(const GameObject& original, Transform* parent) {
    // Bad state during play, not a programmer error: the game copies objects it was handed.
    if (!original.sourceTemplate().valid()) {
        Log::Error("Instantiate: '{0}' was not built from a template and cannot be copied", original.name);
        return {};
    }
    const Transform& from = original.transform();
    // These are world values. The copy's scale and settings come from the builder, not from the
    // original's present state, and without `parent` the copy becomes a root even if the original
    // has a parent.
    return Instantiate(original.sourceTemplate(), from.position(), from.rotation(), parent);
}

}  // namespace engine
