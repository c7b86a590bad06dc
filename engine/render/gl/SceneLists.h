#pragma once
// SceneLists: what one frame draws, gathered in a single depth-first walk of the scene (parent before children,
// children in child order): mesh renderers with their placement, particle systems, blob shadows, the light,
// cameras, and the root canvases with their graphics in draw order. The lists keep their storage from frame to
// frame, so a warm scene gathers without allocating. Pointers in them are good for the frame only.

#include "engine/core/Math.h"
#include "engine/core/Mesh.h"
#include "engine/ui/Sprite.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine {
class Camera;
class Graphic;
class Material;
class ParticleSystem;
class RenderTexture;
class Scene;
class Transform;
}  // namespace engine

namespace engine::gl {

enum class MeshShading : uint8_t { Lit, Unlit };

struct MeshItem {
    const MeshPtr* mesh = nullptr;  // the renderer's own pointer, valid for the frame
    Matrix4 model{1.0f};
    glm::mat3 normal{1.0f};
    Color color;
    MeshShading shading = MeshShading::Lit;
    /// Turned inside out by a negative scale: its faces wind the other way.
    bool mirrored = false;
    bool transparent = false;
};

struct SpriteItem {
    const SpritePtr* sprite = nullptr;  // the renderer's own pointer, valid for the frame
    const Material* material = nullptr;
    Matrix4 model{1.0f};
    /// Half the quad's width and height in the object's own units.
    Vector2 halfSize{0.5f};
    Color color;
};

struct ShadowItem {
    Vector3 center{0.0f};  // on the ground, world units
    float radius = 0.0f;
    float opacity = 0.0f;
};

struct CameraItem {
    Camera* camera = nullptr;
    /// Set when the camera draws into a picture instead of the screen.
    RenderTexture* target = nullptr;
    int order = 0;  // place in the walk, to keep equal depths in hierarchy order
};

struct CanvasItem {
    int sortingOrder = 0;
    int order = 0;
    /// Its graphics: graphics[first] to graphics[first + count - 1], back to front.
    uint32_t first = 0;
    uint32_t count = 0;
};

struct SceneLight {
    bool hasSun = false;
    /// Unit vector towards the directional light.
    Vector3 toSun{0.0f, 1.0f, 0.0f};
    Vector3 sunColor{0.0f};
    int pointCount = 0;
    std::array<Vector4, 4> points{};  // world position, range
    std::array<Vector3, 4> pointColors{};
};

class SceneLists {
public:
    /// Walks `scene` and fills every list anew.
    void Collect(Scene& scene);

    std::vector<MeshItem> meshes;
    std::vector<SpriteItem> sprites;
    std::vector<const ParticleSystem*> particles;
    size_t particleCount = 0;
    std::vector<ShadowItem> shadows;
    SceneLight light;
    /// Enabled cameras by depth, lowest first (hierarchy order among equals).
    std::vector<CameraItem> cameras;
    /// Root canvases in draw order (sorting order, then hierarchy order).
    std::vector<CanvasItem> canvases;
    std::vector<const Graphic*> graphics;

private:
    void Visit(const Transform& transform, bool insideCanvas);

    float m_sunIntensity = -1.0f;
    int m_order = 0;
};

}  // namespace engine::gl
