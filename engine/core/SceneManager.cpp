/*
 * Holds scenes in a vector whose positions are the build indices, and splits a scene change in
 * two: a request only records an index in m_pending, and ApplyPendingLoad later carries it out
 * through LoadNow. Both requests check the index, which LoadNow then uses unchecked.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

int SceneRegistry::Register(std::string name, Builder build) {
    m_scenes.push_back({std::move(name), std::move(build)});
    return static_cast<int>(m_scenes.size()) - 1;
}

int SceneRegistry::IndexOf(std::string_view name) const {
    // The first match wins, so a later scene with the same name can be reached only by index.
    for (size_t i = 0; i < m_scenes.size(); ++i)
        if (m_scenes[i].name == name) return static_cast<int>(i);
    return -1;
}

bool SceneRegistry::RequestLoad(std::string_view name) {
    int index = IndexOf(name);
    if (index < 0) {
        Log::Error("SceneManager: no scene named '{0}' is registered", name);
        return false;
    }
    // Replaces a request that is still waiting: the last one made is the one loaded.
    m_pending = index;
    return true;
}

bool SceneRegistry::RequestLoad(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= count()) {
        Log::Error("SceneManager: no scene has build index {0} ({1} registered)", buildIndex, count());
        return false;
    }
    m_pending = buildIndex;
    return true;
}

void SceneRegistry::ApplyPendingLoad(Scene& scene) {
    if (!m_pending) return;
    int index = *m_pending;
    // Cleared before the load, so that a request made by the builder itself stays pending for the
    // next call.
    m_pending.reset();
    LoadNow(scene, index);
}

void SceneRegistry::LoadNow(Scene& scene, int buildIndex) {
    scene.DestroyNonPersistent();
    m_active = buildIndex;
    // An empty builder is allowed and adds nothing; calling an empty std::function would throw.
    if (const Builder& build = m_scenes[static_cast<size_t>(buildIndex)].build) build(scene);
}

const std::string& SceneRegistry::activeName() const {
    static const std::string kNone;
    return m_active < 0 ? kNone : m_scenes[static_cast<size_t>(m_active)].name;
}

bool SceneManager::LoadScene(std::string_view name) { return Engine::Current().scenes().RequestLoad(name); }
bool SceneManager::LoadScene(int buildIndex) { return Engine::Current().scenes().RequestLoad(buildIndex); }
const std::string& SceneManager::activeSceneName() { return Engine::Current().scenes().activeName(); }
int SceneManager::activeSceneBuildIndex() { return Engine::Current().scenes().activeBuildIndex(); }

}  // namespace engine
