#pragma once
// MeshPass: the world of one camera: the sky gradient, the meshes (batched by mesh and shading into instanced
// draws, transparent ones after them from far to near), then the blob shadows. Meshes are uploaded once and kept
// while some renderer holds them.

#include "engine/core/Mesh.h"
#include "engine/render/gl/FrameView.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/SceneLists.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine::gl {

class MeshPass {
public:
    MeshPass() = default;
    ~MeshPass();
    MeshPass(const MeshPass&) = delete;
    MeshPass& operator=(const MeshPass&) = delete;

    Status Init();

    /// Draws every mesh of `lists` that the view can see; `withSky`: the sky too, where the opaque ones left the
    /// far plane (after them, before the translucent ones).
    void DrawMeshes(const FrameView& view, const SceneLists& lists, const Atmosphere& atmosphere, bool withSky,
                    FrameCounters& counters);
    /// Draws the blob shadows over what is drawn (tested against depth, not writing it).
    void DrawShadows(const FrameView& view, const SceneLists& lists, FrameCounters& counters);
    /// Frees the GPU copies of meshes that nothing holds any more.
    void Sweep();
    /// Meshes uploaded now.
    size_t meshCount() const { return m_meshes.size(); }

private:
    struct GpuMesh {
        std::weak_ptr<const Mesh> source;
        GLuint vao = 0;
        GLuint vertexBuffer = 0;
        GLuint indexBuffer = 0;
        GLsizei indexCount = 0;
        Vector3 center{0.0f};
        Vector3 extents{0.0f};
        uint32_t id = 0;
    };
    struct Instance {
        float model[16];
        float normal[9];
        float color[4];
    };
    struct Entry {
        uint64_t key;  // mesh, shading, winding: equal keys draw in one call
        float depth;   // along the view, for transparent ones
        const MeshItem* item;
        GpuMesh* mesh;
    };

    GpuMesh* Resolve(const MeshPtr& mesh);
    void Release(GpuMesh& mesh);
    /// Fills what is left of the far plane with the sky (tested against depth, not writing it).
    void DrawSky(const FrameView& view, const Atmosphere& atmosphere, FrameCounters& counters);
    void DrawBatch(const GpuMesh& mesh, MeshShading shading, bool mirrored, size_t firstInstance, int count,
                   const Atmosphere& atmosphere, FrameCounters& counters);

    GlProgram m_meshProgram;
    GlProgram m_skyProgram;
    GlProgram m_shadowProgram;
    GLint m_uViewProjection = -1, m_uCamera = -1, m_uLit = -1, m_uToLight = -1, m_uLightColor = -1, m_uAmbient = -1;
    GLint m_uPointCount = -1, m_uPointPosition = -1, m_uPointColor = -1, m_uFogColor = -1, m_uFog = -1;
    GLint m_uSkyRight = -1, m_uSkyUp = -1, m_uSkyForward = -1, m_uSkyTop = -1, m_uSkyHorizon = -1, m_uSkyBottom = -1,
          m_uSkyExponent = -1;
    GLint m_uShadowViewProjection = -1;
    GLuint m_emptyVao = 0;
    GLuint m_instanceBuffer = 0;
    size_t m_instanceCapacity = 0;  // instances the buffer holds
    GLuint m_shadowVao = 0;
    GLuint m_shadowBuffer = 0;
    size_t m_shadowCapacity = 0;

    std::unordered_map<const Mesh*, GpuMesh> m_meshes;
    uint32_t m_nextMeshId = 1;
    std::vector<Entry> m_opaque;
    std::vector<Entry> m_transparent;
    std::vector<Instance> m_instances;
    std::vector<float> m_shadowData;
};

}  // namespace engine::gl
