#pragma once
// Mesh: vertex and triangle data, in the mesh's own space. Renderers draw it; mesh colliders and navigation bake
// from it. Procedural shapes are built by the Make* functions, flat-shaded (each face has its own vertices).

#include "engine/core/Math.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// An axis-aligned box given by its centre and half-size (extents).
struct Bounds {
    Vector3 center{0.0f};
    Vector3 extents{0.0f};
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    Vector3 size() const { return extents * 2.0f; }
    bool Contains(const Vector3& point) const;
    /// Grows to take in `point`.
    void Encapsulate(const Vector3& point);
    static Bounds FromMinMax(const Vector3& min, const Vector3& max) {
        return {(min + max) * 0.5f, (max - min) * 0.5f};
    }
};

struct Mesh {
    std::string name;
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;   // one per vertex
    std::vector<uint32_t> indices;  // three per triangle; clockwise seen from the front (left-handed)

    size_t triangleCount() const { return indices.size() / 3; }
    /// Bounds of the vertices; empty bounds at the origin for a mesh without vertices.
    Bounds bounds() const;
    /// Appends one flat triangle (a, b, c clockwise seen from the side its normal points to).
    void AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c);
    /// Appends a flat quad a-b-c-d (clockwise seen from the front) as two triangles.
    void AddQuad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d);
};

using MeshPtr = std::shared_ptr<const Mesh>;

/// A box of `size` centred on the origin.
MeshPtr MakeBox(const Vector3& size = Vector3(1.0f));
/// A sphere of `radius` (latitude/longitude rings). [Limit: segments >= 3, rings >= 2]
MeshPtr MakeSphere(float radius = 0.5f, int segments = 16, int rings = 8);
/// A capsule along y: total `height` (at least 2 × radius), caps of `radius`.
MeshPtr MakeCapsule(float radius = 0.5f, float height = 2.0f, int segments = 12);
/// A prism along y of `height`, around the origin, with `segments` sides (6: the hexagonal prism; many: a cylinder).
/// The first corner lies on +z. [Limit: segments >= 3]
MeshPtr MakePrism(float radius = 0.5f, float height = 1.0f, int segments = 16);
/// A cone along y: base of `radius` at y = 0, apex at y = height.
MeshPtr MakeCone(float radius = 0.5f, float height = 1.0f, int segments = 16);
/// A flat disc in the xz plane facing +y, with `segments` sides (6: a hexagon, first corner on +z).
MeshPtr MakeDisc(float radius = 0.5f, int segments = 32);
/// A wedge rising along +z: `size` x by y by z, low edge at z = -size.z/2, high at +size.z/2, bottom at y = 0.
MeshPtr MakeRamp(const Vector3& size = Vector3(1.0f));
/// A mesh from triangles given by content code (every three points one triangle, flat normals).
MeshPtr MakeFromTriangles(std::string name, const std::vector<Vector3>& points);

}  // namespace engine
