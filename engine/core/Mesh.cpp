/*
 * Builds meshes in code and measures their extents. The Make* shapes work out corner positions,
 * round ones with Ring, and pass them to AddTriangle or AddQuad, which append vertices, normals
 * and indices together and so keep the three arrays in step. Corner order decides which way a face
 * looks: swapping two corners turns both its normal and its winding round. Shapes are returned as
 * pointers to const, so they are filled before they leave their function.
 */
#include "engine/core/Mesh.h"

#include "engine/core/Assert.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {
constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

// A point on the ring of `radius` in the xz plane, at corner `i` of `segments`, the first on +z, turning
// clockwise seen from above (+z towards +x, as yaw turns).
Vector3 Ring(float radius, int i, int segments, float y) {
    // Corner `segments` comes round to corner 0 again, up to rounding, so callers can pass i + 1
    // without wrapping it. With 4 segments, i = 1 gives a quarter turn and the point (radius, y,
    // 0).
    float angle = kTau * float(i) / float(segments);
    return {radius * std::sin(angle), y, radius * std::cos(angle)};
}
}  // namespace

bool Bounds::Contains(const Vector3& point) const {
    Vector3 lo = min();
    Vector3 hi = max();
    return point.x >= lo.x && point.y >= lo.y && point.z >= lo.z && point.x <= hi.x && point.y <= hi.y &&
           point.z <= hi.z;
}

// A default Bounds is a point at the origin, not an empty set: taking in (4, 0, 0) gives centre 2
// and extent 2 on x, with the origin still inside.
void Bounds::Encapsulate(const Vector3& point) { *this = FromMinMax(glm::min(min(), point), glm::max(max(), point)); }

Bounds Mesh::bounds() const {
    if (vertices.empty()) return {};
    Vector3 lo = vertices.front();
    Vector3 hi = vertices.front();
    for (const Vector3& v : vertices) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    return Bounds::FromMinMax(lo, hi);
}

void Mesh::AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c) {
    // Left-handed: a clockwise triangle seen from the front has its normal towards the viewer with
    // (b - a) × (c - a) computed by the usual formula.
    Vector3 normal = math::Normalized(glm::cross(b - a, c - a));
    // Taken before the pushes, so it is the index of `a`. Corners are not shared with earlier
    // triangles, which keeps each face's normal its own.
    auto base = static_cast<uint32_t>(vertices.size());
    for (const Vector3& p : {a, b, c}) {
        vertices.push_back(p);
        normals.push_back(normal);
    }
    indices.insert(indices.end(), {base, base + 1, base + 2});
}

// Splits along a-c, giving six vertices. Each half computes its own normal, so the four corners
// must lie in one plane for the quad to look flat.
void Mesh::AddQuad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

MeshPtr MakeBox(const Vector3& size) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Box";
    Vector3 h = size * 0.5f;
    // Corners: l/r = -x/+x, b/t = -y/+y, n/f = -z/+z.
    Vector3 lbn(-h.x, -h.y, -h.z), rbn(h.x, -h.y, -h.z), ltn(-h.x, h.y, -h.z), rtn(h.x, h.y, -h.z);
    Vector3 lbf(-h.x, -h.y, h.z), rbf(h.x, -h.y, h.z), ltf(-h.x, h.y, h.z), rtf(h.x, h.y, h.z);
    mesh->AddQuad(ltn, ltf, rtf, rtn);  // top (+y)
    mesh->AddQuad(lbf, lbn, rbn, rbf);  // bottom (-y)
    mesh->AddQuad(rbf, rtf, ltf, lbf);  // front (+z)
    mesh->AddQuad(lbn, ltn, rtn, rbn);  // back (-z)
    mesh->AddQuad(rbn, rtn, rtf, rbf);  // right (+x)
    mesh->AddQuad(lbf, ltf, ltn, lbn);  // left (-x)
    return mesh;
}

MeshPtr MakeSphere(float radius, int segments, int rings) {
    HERO_ASSERT(segments >= 3 && rings >= 2, "MakeSphere needs at least 3 segments and 2 rings");
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Sphere";
    auto point = [&](int ring, int segment) {
        float polar = std::numbers::pi_v<float> * float(ring) / float(rings);  // 0 at the top
        float r = radius * std::sin(polar);
        return Ring(r, segment, segments, radius * std::cos(polar));
    };
    for (int ring = 0; ring < rings; ++ring) {
        for (int s = 0; s < segments; ++s) {
            Vector3 a = point(ring, s), b = point(ring, s + 1), c = point(ring + 1, s + 1), d = point(ring + 1, s);
            // The poles: one corner pair of the quad meets in a point.
            if (ring == 0) {
                // On the top ring a and b coincide, so the half a-c-b of the quad would have no
                // area and a zero normal; on the last ring c and d coincide, and a-d-c is left
                // out.
                mesh->AddTriangle(a, d, c);
            } else if (ring == rings - 1) {
                mesh->AddTriangle(a, c, b);
            } else {
                mesh->AddQuad(a, d, c, b);
            }
        }
    }
    return mesh;
}

MeshPtr MakeCapsule(float radius, float height, int segments) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Capsule";
    // Half of what is left after both caps: 0.5 for radius 0.5 and height 2. A height below 2 *
    // radius gives 0, and the result is a sphere taller than `height`.
    const float body = std::max(0.0f, height - 2.0f * radius) * 0.5f;  // half-length of the straight part
    const int capRings = std::max(2, segments / 4);
    // Profile from the top pole down to the bottom pole: (ring radius, y).
    std::vector<std::pair<float, float>> profile;
    for (int i = 0; i <= capRings; ++i) {
        float polar = 0.5f * std::numbers::pi_v<float> * float(i) / float(capRings);
        profile.emplace_back(radius * std::sin(polar), body + radius * std::cos(polar));
    }
    // The equator enters the profile twice, at +body and -body with the same radius; the strip
    // between those two entries is the straight wall.
    for (int i = 0; i <= capRings; ++i) {
        float polar = 0.5f * std::numbers::pi_v<float> * (1.0f + float(i) / float(capRings));
        profile.emplace_back(radius * std::sin(polar), -body + radius * std::cos(polar));
    }
    for (size_t p = 0; p + 1 < profile.size(); ++p) {
        auto [r0, y0] = profile[p];
        auto [r1, y1] = profile[p + 1];
        for (int s = 0; s < segments; ++s) {
            Vector3 a = Ring(r0, s, segments, y0), b = Ring(r0, s + 1, segments, y0);
            Vector3 c = Ring(r1, s + 1, segments, y1), d = Ring(r1, s, segments, y1);
            if (r0 < 1e-6f) {
                mesh->AddTriangle(a, d, c);
            } else if (r1 < 1e-6f) {
                mesh->AddTriangle(a, c, b);
            } else if (std::abs(y0 - y1) > 1e-6f) {
                // With no straight part the two equators coincide, and this test drops the strip
                // between them, whose quads would have no area.
                mesh->AddQuad(a, d, c, b);
            }
        }
    }
    return mesh;
}

MeshPtr MakePrism(float radius, float height, int segments) {
    HERO_ASSERT(segments >= 3, "MakePrism needs at least 3 sides");
    auto mesh = std::make_shared<Mesh>();
    mesh->name = segments == 6 ? "HexagonalPrism" : "Prism";
    const float top = height * 0.5f;
    const float bottom = -height * 0.5f;
    for (int s = 0; s < segments; ++s) {
        Vector3 tb = Ring(radius, s, segments, bottom), tb1 = Ring(radius, s + 1, segments, bottom);
        Vector3 tt = Ring(radius, s, segments, top), tt1 = Ring(radius, s + 1, segments, top);
        mesh->AddQuad(tb, tb1, tt1, tt);                    // side
        mesh->AddTriangle(Vector3(0, top, 0), tt, tt1);     // top cap
        // tb1 comes before tb, the reverse of the top cap's order, to turn the normal to -y.
        mesh->AddTriangle(Vector3(0, bottom, 0), tb1, tb);  // bottom cap
    }
    return mesh;
}

MeshPtr MakeCone(float radius, float height, int segments) {
    HERO_ASSERT(segments >= 3, "MakeCone needs at least 3 sides");
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Cone";
    for (int s = 0; s < segments; ++s) {
        Vector3 a = Ring(radius, s, segments, 0.0f), b = Ring(radius, s + 1, segments, 0.0f);
        mesh->AddTriangle(Vector3(0, height, 0), a, b);
        mesh->AddTriangle(Vector3(0, 0, 0), b, a);
    }
    return mesh;
}

MeshPtr MakeDisc(float radius, int segments) {
    HERO_ASSERT(segments >= 3, "MakeDisc needs at least 3 sides");
    auto mesh = std::make_shared<Mesh>();
    mesh->name = segments == 6 ? "Hexagon" : "Disc";
    for (int s = 0; s < segments; ++s)
        mesh->AddTriangle(Vector3(0.0f), Ring(radius, s, segments, 0.0f), Ring(radius, s + 1, segments, 0.0f));
    return mesh;
}

MeshPtr MakeRamp(const Vector3& size) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Ramp";
    Vector3 h = size * 0.5f;
    Vector3 ln(-h.x, 0, -h.z), rn(h.x, 0, -h.z), lf(-h.x, 0, h.z), rf(h.x, 0, h.z);
    // The full size.y is used because the base sits at y = 0; only x and z are centred. Size (2,
    // 1, 4) rises from y = 0 at z = -2 to y = 1 at z = 2.
    Vector3 ltf(-h.x, size.y, h.z), rtf(h.x, size.y, h.z);
    mesh->AddQuad(ln, ltf, rtf, rn);  // the slope
    mesh->AddQuad(lf, ln, rn, rf);    // bottom
    mesh->AddQuad(rf, rtf, ltf, lf);  // high end
    mesh->AddTriangle(rn, rtf, rf);   // right side
    mesh->AddTriangle(lf, ltf, ln);   // left side
    return mesh;
}

MeshPtr MakeFromTriangles(std::string name, const std::vector<Vector3>& points) {
    HERO_ASSERT(points.size() % 3 == 0, "MakeFromTriangles needs three points per triangle");
    auto mesh = std::make_shared<Mesh>();
    mesh->name = std::move(name);
    // Adding 2 to i, rather than subtracting it from the unsigned size, keeps an empty list from
    // wrapping round to a huge count; it yields a mesh without triangles.
    for (size_t i = 0; i + 2 < points.size(); i += 3) mesh->AddTriangle(points[i], points[i + 1], points[i + 2]);
    return mesh;
}

}  // namespace engine
