#pragma once
// Scenes are registered by name; their build index is the order of registration (0 "Boot", 1 "Game").
// Loading takes effect at the end of the frame: every object not marked to persist is destroyed, then the
// scene's builder runs.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene;

class SceneRegistry {
public:
    using Builder = std::function<void(Scene&)>;

    /// Adds a scene; its build index is the number of scenes registered before it.
    int Register(std::string name, Builder build);
    /// Asks for a load at the end of this frame; false (and an error line) when no such scene exists.
    bool RequestLoad(std::string_view name);
    bool RequestLoad(int buildIndex);
    bool hasPendingLoad() const { return m_pending.has_value(); }
    /// Performs the requested load, if any (the frame loop's last stage).
    void ApplyPendingLoad(Scene& scene);
    /// Loads a scene now, outside any frame (start-up).
    void LoadNow(Scene& scene, int buildIndex);

    const std::string& activeName() const;
    int activeBuildIndex() const { return m_active; }
    int count() const { return static_cast<int>(m_scenes.size()); }
    int IndexOf(std::string_view name) const;

private:
    struct Entry {
        std::string name;
        Builder build;
    };
    std::vector<Entry> m_scenes;
    std::optional<int> m_pending;
    int m_active = -1;
};

/// The game's view of the running engine's scene registry.
struct SceneManager {
    static bool LoadScene(std::string_view name);
    static bool LoadScene(int buildIndex);
    static const std::string& activeSceneName();
    static int activeSceneBuildIndex();
};

}  // namespace engine
