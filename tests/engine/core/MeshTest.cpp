// Procedural meshes: closed shapes of the asked size whose faces all turn outwards (clockwise seen from outside).
#include "engine/core/Mesh.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace engine;

// Runs one set of checks over a table of generated shapes, then looks at the disc and at bounds
// arithmetic by themselves. Each shape is compared with its expected extents, and each triangle's
// normal with the direction from the middle of the bounds to the triangle's centre. A new row must
// be a convex shape, or the outward test does not hold for it.
TEST(Mesh, ProceduralShapesHaveTheirSizeAndEveryFaceTurnsOutwards) {
    struct Case {
        const char* name;
        MeshPtr mesh;
        Vector3 size;
    };
    const Case cases[] = {
        {"box", MakeBox({2, 1, 3}), {2, 1, 3}},
        {"sphere", MakeSphere(0.5f), {1, 1, 1}},
        {"capsule", MakeCapsule(0.5f, 3.0f), {1, 3, 1}},
        {"hexagonal prism", MakePrism(1.0f, 0.5f, 6), {2 * 0.8660254f, 0.5f, 2}},
        {"cylinder", MakePrism(1.0f, 2.0f, 32), {2, 2, 2}},
        {"cone", MakeCone(1.0f, 2.0f, 16), {2, 2, 2}},
        {"ramp", MakeRamp({1, 2, 4}), {1, 2, 4}},
    };
    for (const Case& c : cases) {
        const Mesh& mesh = *c.mesh;
        Bounds bounds = mesh.bounds();
        // The tolerance leaves room for round shapes built from flat pieces, whose outermost
        // vertices may fall a little short of the full radius.
        EXPECT_NEAR(bounds.size().x, c.size.x, 0.02f) << c.name;
        EXPECT_NEAR(bounds.size().y, c.size.y, 0.02f) << c.name;
        EXPECT_NEAR(bounds.size().z, c.size.z, 0.02f) << c.name;
        // ASSERT rather than EXPECT, because the loop below reads normals with vertex indices and
        // would run past the end of a shorter list.
        ASSERT_EQ(mesh.normals.size(), mesh.vertices.size()) << c.name;
        // Every shape here is convex, so an outward face has its normal pointing away from the middle.
        for (size_t t = 0; t < mesh.triangleCount(); ++t) {
            Vector3 centre = (mesh.vertices[mesh.indices[3 * t]] + mesh.vertices[mesh.indices[3 * t + 1]] +
                              mesh.vertices[mesh.indices[3 * t + 2]]) /
                             3.0f;
            Vector3 normal = mesh.normals[mesh.indices[3 * t]];
            ASSERT_NEAR(glm::length(normal), 1.0f, 1e-3f) << c.name << " triangle " << t << " is degenerate";
            EXPECT_GT(glm::dot(normal, centre - bounds.center), 0.0f) << c.name << " triangle " << t << " faces in";
        }
    }
}

TEST(Mesh, DiscFacesUpAndHexagonStartsOnForward) {
    MeshPtr hexagon = MakeDisc(1.0f, 6);
    EXPECT_EQ(hexagon->triangleCount(), 6u);
    for (const Vector3& n : hexagon->normals) EXPECT_NEAR(n.y, 1.0f, 1e-5f);
    EXPECT_NEAR(hexagon->bounds().max().z, 1.0f, 1e-5f) << "a corner on +z";
    // With a corner on +z the next one sits 60 degrees round, at x = sin 60 = 0.866, so the
    // hexagon is narrower along x than along z.
    EXPECT_NEAR(hexagon->bounds().max().x, 0.8660254f, 1e-5f);
}

TEST(Mesh, BoundsGrowToTakeInPoints) {
    Bounds b = Bounds::FromMinMax({0, 0, 0}, {1, 1, 1});
    b.Encapsulate({3, -1, 0.5f});
    // Only the sides the point lies beyond move: x grows to 3 and y down to -1, while z = 0.5 was
    // already inside.
    EXPECT_EQ(b.min(), Vector3(0, -1, 0));
    EXPECT_EQ(b.max(), Vector3(3, 1, 1));
    EXPECT_TRUE(b.Contains({2, 0, 0.5f}));
    EXPECT_FALSE(b.Contains({2, 2, 0.5f}));
}

}  // namespace
