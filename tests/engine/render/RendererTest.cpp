// Renderers: world bounds follow the transform (moved, turned, scaled, parented) or a skinned renderer's bone;
// reading `material` gives a renderer its own copy while shared materials stay shared.
#include "engine/core/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

// The tests place renderers through transforms, parents or a bone and compare the resulting world
// box with one worked out by hand; the last test follows which material object a renderer holds as
// it is read and replaced. Extents are half sizes, so a box 2 wide has extent 1. The comparison
// goes axis by axis, so a failure names the axis as well as the case.
void ExpectBounds(const Bounds& actual, const Vector3& center, const Vector3& extents, const char* name) {
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(actual.center[axis], center[axis], 1e-4f) << name << ", centre axis " << axis;
        EXPECT_NEAR(actual.extents[axis], extents[axis], 1e-4f) << name << ", extents axis " << axis;
    }
}

TEST(Renderer, WorldBoundsFollowAMovedTurnedAndScaledTransform) {
    test::Harness harness;
    const MeshPtr box = MakeBox({2, 1, 4});  // extents (1, 0.5, 2)
    // A triangle off the mesh's origin: its bounds' centre is (2, 0, 1), its extents (1, 0, 1).
    const MeshPtr offCentre = MakeFromTriangles("Wedge", {{1, 0, 0}, {3, 0, 2}, {3, 0, 0}});
    struct Case {
        const char* name;
        MeshPtr mesh;
        Vector3 position, euler, scale;
        Vector3 center, extents;
    };
    // The world box stays aligned to the axes, so a turned box needs a larger one: at 45 degrees,
    // x and z each get 1 × 0.7071 + 2 × 0.7071, about 2.12.
    const float diagonal = 3.0f * 0.70710678f;  // 1 and 2 seen at 45 degrees
    // The combined case fixes the order: scaling x by 3 first gives extents (3, 0.5, 2), and the
    // quarter turn then swaps x and z to (2, 0.5, 3). Turning first would give (6, 0.5, 1). In the
    // off-centre case the mesh's own centre has to turn too, from (2, 0, 1) to (-2, 0, -1).
    const Case cases[] = {
        {"untouched", box, {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {0, 0, 0}, {1, 0.5f, 2}},
        {"moved", box, {3, -1, 5}, {0, 0, 0}, {1, 1, 1}, {3, -1, 5}, {1, 0.5f, 2}},
        {"scaled", box, {0, 0, 0}, {0, 0, 0}, {2, 3, 0.5f}, {0, 0, 0}, {2, 1.5f, 1}},
        {"turned a quarter about y", box, {0, 0, 0}, {0, 90, 0}, {1, 1, 1}, {0, 0, 0}, {2, 0.5f, 1}},
        {"turned an eighth about y", box, {0, 0, 0}, {0, 45, 0}, {1, 1, 1}, {0, 0, 0}, {diagonal, 0.5f, diagonal}},
        {"pitched a quarter about x", box, {0, 0, 0}, {90, 0, 0}, {1, 1, 1}, {0, 0, 0}, {1, 2, 0.5f}},
        {"scaled, turned and moved", box, {1, 2, 3}, {0, 90, 0}, {3, 1, 1}, {1, 2, 3}, {2, 0.5f, 3}},
        {"off-centre mesh turned half about y", offCentre, {0, 0, 0}, {0, 180, 0}, {1, 1, 1}, {-2, 0, -1}, {1, 0, 1}},
    };
    for (const Case& c : cases) {
        GameObject& object = GameObject::Create(c.name);
        MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
        renderer.mesh = c.mesh;
        object.transform().SetPosition(c.position);
        object.transform().SetEulerAngles(c.euler);
        object.transform().SetLocalScale(c.scale);
        ExpectBounds(renderer.worldBounds(), c.center, c.extents, c.name);
    }
}

TEST(Renderer, WorldBoundsTakeTheParentChainAndNoMeshGivesAPointAtTheObject) {
    test::Harness harness;
    GameObject& floor = GameObject::Create("Floor");
    floor.transform().SetPosition({10, 0, 0});
    floor.transform().SetLocalScale({2, 2, 2});
    GameObject& zone = GameObject::Create("SpawnZone", &floor.transform());
    zone.transform().SetLocalPosition({1, 0, 0});
    MeshRenderer& renderer = zone.AddComponent<MeshRenderer>();
    renderer.mesh = MakeDisc(3.0f, 6);  // a hexagon: corners on ±z, flat sides across x

    // The parent's scale applies to the child's offset as well as to its size: 10 + 2 × 1 puts the
    // centre at 12. The hexagon reaches 3 along z but only 3 × cos 30° along x, and both are
    // doubled.
    ExpectBounds(renderer.worldBounds(), {12, 0, 0}, {2 * 3 * 0.8660254f, 0, 2 * 3}, "disc under a scaled parent");

    // Without a mesh the box shrinks to zero size but keeps the object's world position, so no
    // extents remain from the old mesh.
    renderer.mesh.reset();
    ExpectBounds(renderer.worldBounds(), {12, 0, 0}, {0, 0, 0}, "no mesh");
}

TEST(SkinnedMeshRenderer, MeshRidesOnItsBoneWhileTheBoneExists) {
    test::Harness harness;
    GameObject& hero = GameObject::Create("Hero");
    GameObject& hand = GameObject::Create("Hand", &hero.transform());
    hand.transform().SetLocalPosition({0.5f, 1.2f, 0});
    hand.transform().SetLocalEulerAngles({0, 90, 0});
    GameObject& glove = GameObject::Create("Glove", &hero.transform());
    SkinnedMeshRenderer& renderer = glove.AddComponent<SkinnedMeshRenderer>();
    renderer.mesh = MakeBox({0.2f, 0.2f, 0.6f});
    renderer.rootBone = &hand.transform();
    // The hero moves after the bone is assigned, so the bounds must use the bone's current world
    // position: (0, 0, 5) plus the hand's offset gives (0.5, 1.2, 5). The hand's quarter turn
    // swaps the box's half sizes 0.1 and 0.3 between x and z.
    hero.transform().SetPosition({0, 0, 5});

    ExpectBounds(renderer.worldBounds(), {0.5f, 1.2f, 5}, {0.3f, 0.1f, 0.1f}, "on the turned hand");

    Destroy(hand);
    // The step lets the destruction take effect before the bounds are read. The glove has no
    // offset of its own, so the box falls back to the hero's position, unturned.
    harness.Step(1);
    ExpectBounds(renderer.worldBounds(), {0, 0, 5}, {0.1f, 0.1f, 0.3f}, "the bone is gone: on its own object");
}

TEST(Renderer, ReadingMaterialGivesThisRendererItsOwnCopyWhileSharedMaterialsStayShared) {
    test::Harness harness;
    const MaterialPtr gate = Material::Create("Gate");
    gate->color = {1, 0, 0, 1};
    gate->SetFloat("_Glow", 0.5f);
    MeshRenderer& entry = GameObject::Create("Entry").AddComponent<MeshRenderer>();
    MeshRenderer& exit = GameObject::Create("Exit").AddComponent<MeshRenderer>();
    entry.SetSharedMaterial(gate);
    exit.SetSharedMaterial(gate);

    // This read changes the renderer: the copy is stored in place of the shared material, which is
    // why later reads of either kind return it.
    const MaterialPtr own = entry.material();
    ASSERT_NE(own, gate);
    EXPECT_EQ(own->name, "Gate (Instance)");
    EXPECT_EQ(own->color, gate->color) << "the copy starts as the shared material";
    EXPECT_FLOAT_EQ(own->GetFloat("_Glow"), 0.5f);
    EXPECT_EQ(entry.material(), own) << "read again: the same copy";
    EXPECT_EQ(entry.sharedMaterial(), own) << "the copy took the shared one's place on this renderer";

    // Each side is changed in turn, the copy's colour and then the original's parameter, to show
    // that neither write reaches the other.
    own->color = {0, 1, 0, 1};
    gate->SetFloat("_Glow", 1.0f);
    EXPECT_EQ(gate->color, (Color{1, 0, 0, 1})) << "the shared material is untouched";
    EXPECT_FLOAT_EQ(own->GetFloat("_Glow"), 0.5f) << "the copy no longer follows the shared one";
    EXPECT_EQ(exit.sharedMaterial(), gate);

    entry.SetMaterial(gate);  // put back as it is: shared again, so the next read copies anew
    EXPECT_EQ(entry.sharedMaterial(), gate);
    // Setting a material also ends the renderer's claim to its earlier copy, so this read makes a
    // third object instead of returning the first copy or the shared one.
    const MaterialPtr second = entry.material();
    EXPECT_NE(second, gate);
    EXPECT_NE(second, own);

    const MaterialPtr trim = Material::Create("Trim");
    exit.sharedMaterials = {gate, trim};
    // Reading the list copies each slot and keeps the order. The comparisons below are between
    // pointers, so they show that a second read returns the same objects, not merely equal ones.
    const std::vector<MaterialPtr> copies = exit.materials();
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(copies[1]->name, "Trim (Instance)");
    EXPECT_EQ(exit.materials(), copies);
    EXPECT_EQ(exit.sharedMaterials, copies);
}

}  // namespace
