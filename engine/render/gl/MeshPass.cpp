/*
 * Draws the world of one view: opaque meshes, the sky behind them, transparent meshes, and blob
 * shadows in a call of their own. DrawMeshes gets a GPU copy of each mesh from a cache keyed by
 * address, sorts the visible items, and packs their instances into one buffer in that same order,
 * so that a batch is simply a range of it. Init must succeed before anything is drawn. Each step
 * that changes depth writes, the depth test or blending puts them back for the next, while Sweep
 * drops the copies of meshes that have died.
 */
#include "engine/render/gl/MeshPass.h"

#include "engine/render/gl/GlShaders.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cstring>

namespace engine::gl {
namespace {

// A mesh vertex: position, normal.
constexpr GLsizei kVertexStride = 6 * sizeof(float);
// Location, component count and byte offset; the locations are those of aPosition and aNormal in
// the mesh vertex shader.
constexpr VertexAttribute kVertexLayout[] = {{0, 3, 0}, {1, 3, 3 * sizeof(float)}};

// An instance (MeshPass::Instance): the model matrix's four columns, the normal matrix's three, the colour.
constexpr GLsizei kInstanceStride = 29 * sizeof(float);
// A matrix takes one location per column. The model fills bytes 0 to 63, the normal matrix 64 to
// 99 and the colour 100 to 115. Instances are uploaded as raw bytes, so the field order of
// Instance, this table, the stride and the shader have to change together.
constexpr VertexAttribute kInstanceLayout[] = {{2, 4, 0},  {3, 4, 16}, {4, 4, 32}, {5, 4, 48},
                                               {6, 3, 64}, {7, 3, 76}, {8, 3, 88}, {9, 4, 100}};

// A blob shadow: centre and radius, opacity.
constexpr GLsizei kShadowStride = 5 * sizeof(float);
constexpr VertexAttribute kShadowLayout[] = {{0, 4, 0}, {1, 1, 4 * sizeof(float)}};

// Radius of a sphere round the transformed box. Taking absolute values of the columns sums the
// furthest reach along each world axis, whatever the rotation or mirroring. Extents (1, 2, 2)
// under a scale of 2 reach (2, 4, 4), so the radius is 6.
float BoundingRadius(const Matrix4& model, const Vector3& extents) {
    const Vector3 reach = glm::abs(Vector3(model[0])) * extents.x + glm::abs(Vector3(model[1])) * extents.y +
                          glm::abs(Vector3(model[2])) * extents.z;
    return glm::length(reach);
}

}  // namespace

// The GL context must still be current here. The zero checks cover a pass whose Init stopped
// before creating its objects.
MeshPass::~MeshPass() {
    for (auto& [key, mesh] : m_meshes) Release(mesh);
    if (m_emptyVao) glDeleteVertexArrays(1, &m_emptyVao);
    if (m_instanceBuffer) glDeleteBuffers(1, &m_instanceBuffer);
    if (m_shadowVao) glDeleteVertexArrays(1, &m_shadowVao);
    if (m_shadowBuffer) glDeleteBuffers(1, &m_shadowBuffer);
}

// Stops at the first program that fails, before any buffer exists. Uniform locations can be asked
// for only once their program is built.
Status MeshPass::Init() {
    if (Status built = m_meshProgram.Build("mesh", shaders::kMeshVertex, shaders::kMeshFragment); !built) return built;
    if (Status built = m_skyProgram.Build("sky", shaders::kSkyVertex, shaders::kSkyFragment); !built) return built;
    if (Status built = m_shadowProgram.Build("shadow", shaders::kShadowVertex, shaders::kShadowFragment); !built)
        return built;
    m_uViewProjection = m_meshProgram.Uniform("uViewProjection");
    m_uCamera = m_meshProgram.Uniform("uCamera");
    m_uLit = m_meshProgram.Uniform("uLit");
    m_uToLight = m_meshProgram.Uniform("uToLight");
    m_uLightColor = m_meshProgram.Uniform("uLightColor");
    m_uAmbient = m_meshProgram.Uniform("uAmbient");
    m_uPointCount = m_meshProgram.Uniform("uPointCount");
    m_uPointPosition = m_meshProgram.Uniform("uPointPosition");
    m_uPointColor = m_meshProgram.Uniform("uPointColor");
    m_uFogColor = m_meshProgram.Uniform("uFogColor");
    m_uFog = m_meshProgram.Uniform("uFog");
    m_uSkyRight = m_skyProgram.Uniform("uRight");
    m_uSkyUp = m_skyProgram.Uniform("uUp");
    m_uSkyForward = m_skyProgram.Uniform("uForward");
    m_uSkyTop = m_skyProgram.Uniform("uTop");
    m_uSkyHorizon = m_skyProgram.Uniform("uHorizon");
    m_uSkyBottom = m_skyProgram.Uniform("uBottom");
    m_uSkyExponent = m_skyProgram.Uniform("uExponent");
    m_uShadowViewProjection = m_shadowProgram.Uniform("uViewProjection");

    glGenVertexArrays(1, &m_emptyVao);
    // Must exist before the first Resolve, which ties every mesh's vertex array to this buffer.
    glGenBuffers(1, &m_instanceBuffer);
    glGenVertexArrays(1, &m_shadowVao);
    glGenBuffers(1, &m_shadowBuffer);
    glBindVertexArray(m_shadowVao);
    // Recorded once in the vertex array. Growing the buffer later keeps its name, so these
    // pointers stay valid.
    PointAttributes(m_shadowBuffer, kShadowStride, kShadowLayout, AttributeRate::PerInstance);
    glBindVertexArray(0);
    return Status::Ok();
}

// Resetting the entry clears the handles, so it can be filled again or released twice without
// deleting anything twice.
void MeshPass::Release(GpuMesh& mesh) {
    if (mesh.vao) glDeleteVertexArrays(1, &mesh.vao);
    if (mesh.vertexBuffer) glDeleteBuffers(1, &mesh.vertexBuffer);
    if (mesh.indexBuffer) glDeleteBuffers(1, &mesh.indexBuffer);
    mesh = GpuMesh{};
}

// Uploads a mesh the first time it is seen and returns the stored copy afterwards; later edits to
// its vertices are not picked up. The returned pointer survives further insertions, because
// unordered_map never moves its elements, and DrawMeshes relies on that while it collects entries.
// Erasing the entry ends it. The mesh must not be null.
MeshPass::GpuMesh* MeshPass::Resolve(const MeshPtr& mesh) {
    auto found = m_meshes.find(mesh.get());
    if (found != m_meshes.end()) {
        // A live entry at this address is this mesh; an expired one belonged to a mesh freed since.
        if (!found->second.source.expired()) return &found->second;
        Release(found->second);
    }
    GpuMesh& gpu = m_meshes[mesh.get()];
    gpu.source = mesh;
    // A new number for each upload, even at a reused address, keeps the sort keys of different
    // meshes apart.
    gpu.id = m_nextMeshId++;
    const Bounds bounds = mesh->bounds();
    gpu.center = bounds.center;
    gpu.extents = bounds.extents;
    // Positions and normals interleaved; meshes without normals get up-facing ones rather than garbage.
    std::vector<float> vertices;
    vertices.reserve(mesh->vertices.size() * 6);
    for (size_t i = 0; i < mesh->vertices.size(); ++i) {
        const Vector3& p = mesh->vertices[i];
        const Vector3 n = i < mesh->normals.size() ? mesh->normals[i] : Vector3(0.0f, 1.0f, 0.0f);
        vertices.insert(vertices.end(), {p.x, p.y, p.z, n.x, n.y, n.z});
    }
    // Indices past the vertices would read outside the buffer; such triangles are dropped.
    std::vector<uint32_t> indices;
    indices.reserve(mesh->indices.size());
    const uint32_t vertexCount = uint32_t(mesh->vertices.size());
    // Testing t + 2 leaves out an incomplete last triangle, so 7 indices give two triangles, and
    // an empty list is handled without unsigned wrap-around.
    for (size_t t = 0; t + 2 < mesh->indices.size(); t += 3) {
        const uint32_t a = mesh->indices[t], b = mesh->indices[t + 1], c = mesh->indices[t + 2];
        if (a < vertexCount && b < vertexCount && c < vertexCount) indices.insert(indices.end(), {a, b, c});
    }
    // Counts only the indices kept. Zero makes DrawMeshes skip the mesh.
    gpu.indexCount = GLsizei(indices.size());

    glGenVertexArrays(1, &gpu.vao);
    glBindVertexArray(gpu.vao);
    glGenBuffers(1, &gpu.vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(float)), vertices.data(), GL_STATIC_DRAW);
    PointAttributes(gpu.vertexBuffer, kVertexStride, kVertexLayout);
    glGenBuffers(1, &gpu.indexBuffer);
    // The index buffer binding is stored in the bound vertex array, so the array has to be bound
    // before this and unbound only afterwards.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    PointAttributes(m_instanceBuffer, kInstanceStride, kInstanceLayout, AttributeRate::PerInstance);
    glBindVertexArray(0);
    return &gpu;
}

// Without this, the copy of a dead mesh would keep its GPU memory until its address came up again
// in Resolve or the pass was destroyed.
void MeshPass::Sweep() {
    for (auto it = m_meshes.begin(); it != m_meshes.end();) {
        if (it->second.source.expired()) {
            Release(it->second);
            it = m_meshes.erase(it);
        } else {
            ++it;
        }
    }
}

void MeshPass::DrawSky(const FrameView& view, const Atmosphere& a, FrameCounters& counters) {
    if (!a.hasSky) return;
    // Drawn after the opaque meshes, on the far plane and tested against their depth: only the pixels they left
    // empty are shaded, which on a software renderer is most of the sky's cost saved.
    glEnable(GL_DEPTH_TEST);
    // The sky's depth equals the cleared far plane, so GL_LESS would reject every pixel of it.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    m_skyProgram.Use();
    // Scaled by the tangents of the half angles, the axes make the shader's -1..1 grid span the
    // view exactly: with a tangent of 1, the side edge looks 45 degrees away from forward.
    glUniform3fv(m_uSkyRight, 1, glm::value_ptr(view.right * view.tanHalfWidth));
    glUniform3fv(m_uSkyUp, 1, glm::value_ptr(view.up * view.tanHalfHeight));
    glUniform3fv(m_uSkyForward, 1, glm::value_ptr(view.forward));
    glUniform3f(m_uSkyTop, a.top.r, a.top.g, a.top.b);
    glUniform3f(m_uSkyHorizon, a.horizon.r, a.horizon.g, a.horizon.b);
    glUniform3f(m_uSkyBottom, a.bottom.r, a.bottom.g, a.bottom.b);
    glUniform1f(m_uSkyExponent, a.exponent);
    glBindVertexArray(m_emptyVao);
    // 2304 vertices. The 8 and 48 must follow kColumns and kRows in the shader.
    glDrawArrays(GL_TRIANGLES, 0, 8 * 48 * 6);  // the sky shader's grid of cells
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    ++counters.drawCalls;
}

void MeshPass::DrawMeshes(const FrameView& view, const SceneLists& lists, const Atmosphere& a, bool withSky,
                          FrameCounters& counters) {
    // Sort what the view can see into runs of one mesh and one way of shading; each run is one draw.
    m_opaque.clear();
    m_transparent.clear();
    for (const MeshItem& item : lists.meshes) {
        GpuMesh* mesh = Resolve(*item.mesh);
        if (mesh->indexCount == 0) continue;
        const Vector3 center = Vector3(item.model * Vector4(mesh->center, 1.0f));
        if (!view.frustum.Intersects(center, BoundingRadius(item.model, mesh->extents))) continue;
        // The mesh id sits above two flag bits, so shading must be 0 or 1. Id 5 with shading 1 and
        // mirroring gives 20 + 2 + 1 = 23.
        const uint64_t key = (uint64_t(mesh->id) << 2u) | (uint64_t(item.shading) << 1u) | uint64_t(item.mirrored);
        // Depth is measured along the view direction, not as straight distance. The entry points
        // into the caller's list, which must stay unchanged during this call.
        const Entry entry{key, glm::dot(center - view.position, view.forward), &item, mesh};
        (item.transparent ? m_transparent : m_opaque).push_back(entry);
    }
    if (m_opaque.empty() && m_transparent.empty()) {
        if (withSky) DrawSky(view, a, counters);
        return;
    }
    std::sort(m_opaque.begin(), m_opaque.end(), [](const Entry& x, const Entry& y) { return x.key < y.key; });
    // Blending depends on order, so these go from far to near and give up batching by key.
    std::sort(m_transparent.begin(), m_transparent.end(),
              [](const Entry& x, const Entry& y) { return x.depth > y.depth; });

    m_instances.clear();
    auto append = [this](const MeshItem& item) {
        Instance instance;
        std::memcpy(instance.model, glm::value_ptr(item.model), sizeof(instance.model));
        std::memcpy(instance.normal, glm::value_ptr(item.normal), sizeof(instance.normal));
        instance.color[0] = item.color.r;
        instance.color[1] = item.color.g;
        instance.color[2] = item.color.b;
        instance.color[3] = item.color.a;
        m_instances.push_back(instance);
    };
    // Opaque instance i lands at i and transparent instance i at m_opaque.size() + i. The draws
    // below find their instances by these positions.
    for (const Entry& e : m_opaque) append(*e.item);
    for (const Entry& e : m_transparent) append(*e.item);
    glBindBuffer(GL_ARRAY_BUFFER, m_instanceBuffer);
    // Grows at least twofold, so a slowly rising count does not reallocate each frame: from 100, a
    // need of 130 gives 200 and a need of 250 gives 250.
    if (m_instances.size() > m_instanceCapacity) {
        m_instanceCapacity = std::max(m_instances.size(), m_instanceCapacity * 2);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(m_instanceCapacity * sizeof(Instance)), nullptr, GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(m_instances.size() * sizeof(Instance)), m_instances.data());

    m_meshProgram.Use();
    glUniformMatrix4fv(m_uViewProjection, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
    glUniform3fv(m_uCamera, 1, glm::value_ptr(view.position));
    const SceneLight& light = lists.light;
    glUniform3fv(m_uToLight, 1, glm::value_ptr(light.toSun));
    // A black sun removes the directional term without a separate shader.
    const Vector3 sun = light.hasSun ? light.sunColor : Vector3(0.0f);
    glUniform3fv(m_uLightColor, 1, glm::value_ptr(sun));
    glUniform3fv(m_uAmbient, 1, glm::value_ptr(a.ambient));
    glUniform1i(m_uPointCount, light.pointCount);
    // Uploads all four slots whatever the count; the shader stops at uPointCount.
    glUniform4fv(m_uPointPosition, 4, glm::value_ptr(light.points[0]));
    glUniform3fv(m_uPointColor, 4, glm::value_ptr(light.pointColors[0]));
    glUniform3f(m_uFogColor, a.fogColor.r, a.fogColor.g, a.fogColor.b);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Equal keys are neighbours after the sort: keys 20, 20, 23 become a draw of two instances
    // from 0 and a draw of one from 2.
    for (size_t begin = 0; begin < m_opaque.size();) {
        size_t end = begin + 1;
        while (end < m_opaque.size() && m_opaque[end].key == m_opaque[begin].key) ++end;
        const Entry& first = m_opaque[begin];
        DrawBatch(*first.mesh, first.item->shading, first.item->mirrored, begin, int(end - begin), a, counters);
        begin = end;
    }
    if (withSky) DrawSky(view, a, counters);
    if (!m_transparent.empty()) {
        if (withSky) {  // the sky took over the program, the vertex array and the culling
            m_meshProgram.Use();
            glEnable(GL_CULL_FACE);
            glCullFace(GL_BACK);
        }
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // Transparent surfaces are still tested against the opaque depth but do not write their
        // own, so none of them can cut out another.
        glDepthMask(GL_FALSE);
        for (size_t i = 0; i < m_transparent.size(); ++i) {
            const Entry& e = m_transparent[i];
            DrawBatch(*e.mesh, e.item->shading, e.item->mirrored, m_opaque.size() + i, 1, a, counters);
        }
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
    // The last batch may have been mirrored, so the winding is set back to clockwise as well.
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glBindVertexArray(0);
    counters.meshes += int(m_instances.size());
}

// Expects the mesh program to be in use and the frame's instances uploaded. Fog from 10 to 30 is
// passed as (10, 0.05), so the two distances must differ; the zero pair turns fog off in the
// shader.
void MeshPass::DrawBatch(const GpuMesh& mesh, MeshShading shading, bool mirrored, size_t firstInstance, int count,
                         const Atmosphere& a, FrameCounters& counters) {
    // Meshes wind clockwise seen from the front (left-handed); a mirroring scale turns that round.
    glFrontFace(mirrored ? GL_CCW : GL_CW);
    const bool lit = shading == MeshShading::Lit;
    glUniform1f(m_uLit, lit ? 1.0f : 0.0f);
    // Unlit surfaces show their colour exactly, fog or not.
    if (lit && a.fog) glUniform2f(m_uFog, a.fogStart, 1.0f / (a.fogEnd - a.fogStart));
    else glUniform2f(m_uFog, 0.0f, 0.0f);
    // Bound first, because attribute pointers are stored in the bound vertex array. OpenGL ES 3.0
    // draws have no base instance argument, so the start is moved through the pointers: instance 3
    // begins at byte 348.
    glBindVertexArray(mesh.vao);
    // The instances of this batch start at `firstInstance` in the one buffer of the frame's instances.
    PointAttributes(m_instanceBuffer, kInstanceStride, kInstanceLayout, AttributeRate::PerInstance, firstInstance);
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr, count);
    ++counters.drawCalls;
}

// Leaves culling alone; DrawMeshes and DrawSky both switch it off when they finish.
void MeshPass::DrawShadows(const FrameView& view, const SceneLists& lists, FrameCounters& counters) {
    m_shadowData.clear();
    for (const ShadowItem& s : lists.shadows) {
        if (!view.frustum.Intersects(s.center, s.radius)) continue;
        // Lifted a little off the ground so that it does not flicker against the floor it lies on.
        m_shadowData.insert(m_shadowData.end(), {s.center.x, s.center.y + 0.01f, s.center.z, s.radius, s.opacity});
    }
    if (m_shadowData.empty()) return;
    const size_t count = m_shadowData.size() / 5;
    glBindBuffer(GL_ARRAY_BUFFER, m_shadowBuffer);
    // Capacity counts shadows, not floats, hence the factor of 5 in the allocation.
    if (count > m_shadowCapacity) {
        m_shadowCapacity = std::max(count, m_shadowCapacity * 2);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(m_shadowCapacity * 5 * sizeof(float)), nullptr, GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(m_shadowData.size() * sizeof(float)), m_shadowData.data());
    m_shadowProgram.Use();
    glUniformMatrix4fv(m_uShadowViewProjection, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // The source is black, so the target's colour is multiplied by one minus the shadow's alpha,
    // while the last two factors keep the target's own alpha as it was.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Negative offsets pull the quad's depth towards the viewer, adding to the small lift above;
    // the slope term helps at grazing angles.
    glPolygonOffset(-1.0f, -4.0f);
    glBindVertexArray(m_shadowVao);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, GLsizei(count));
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
    glBindVertexArray(0);
    ++counters.drawCalls;
    counters.shadows += int(count);
}

}  // namespace engine::gl
