/*
 * Builds the showcase scene in code: each builder creates its game objects, adds components and
 * sets their fields, and nothing runs per frame here. Motion comes from the Spinner and Bobber
 * components and from the particle systems. The builders hand nothing to each other; they are tied
 * only by positions in one shared world space, where the floor lies at y = 0, the stage's top at y
 * = 0.1 and the main camera looks along +z. The sky also goes into the global RenderSettings. The
 * canvas is built last, because its widgets drive objects made by the world part.
 */
#include "content/showcase/Showcase.h"

#include "content/showcase/ShowcaseBehaviours.h"
#include "engine/core/GameObject.h"
#include "engine/core/Material.h"
#include "engine/core/Mesh.h"
#include "engine/core/Template.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/ProceduralSprites.h"

#include <cmath>
#include <string>
#include <string_view>

namespace content {
namespace {

using engine::BlobShadow;
using engine::Color;
using engine::GameObject;
using engine::MaterialPtr;
using engine::MeshPtr;
using engine::Vector3;

// Each call creates a new material, even for a name already used. Objects meant to share one must
// be given the same pointer, as BuildCrowd does with its stone and wood.
MaterialPtr Lit(const char* name, Color color) {
    MaterialPtr material = engine::Material::Create(name);
    material->color = color;
    return material;
}

MaterialPtr Unlit(const char* name, Color color) {
    MaterialPtr material = engine::Material::Create(name, std::string(engine::Shader::kUnlit));
    material->color = color;
    return material;
}

// The position is in world space even when there is a parent, so a child's place is not an offset
// from its parent. The portrait's head, for example, is passed origin + (0, 1.8, 0) although its
// parent already stands at origin. A parent must therefore be in place before its children are
// made, since moving it later carries them along.
GameObject& MeshObject(const std::string& name, MeshPtr mesh, MaterialPtr material, Vector3 position,
                       engine::Transform* parent = nullptr) {
    GameObject& object = GameObject::Create(name, parent);
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.SetSharedMaterial(std::move(material));
    object.transform().SetPosition(position);
    return object;
}

// A little star-shaped gem: the kind of mesh content code builds from triangles.
MeshPtr MakeGem() {
    // Ten rim points alternate between tips at radius 0.65 and notches at 0.3. Each of the ten rim
    // segments gives one triangle up to the top and one down to the bottom, so the list ends with
    // 20 triangles, or 60 points, with corners repeated rather than indexed.
    std::vector<Vector3> points;
    const Vector3 top(0.0f, 0.7f, 0.0f), bottom(0.0f, -0.7f, 0.0f);
    constexpr int kTips = 5;
    for (int i = 0; i < kTips * 2; ++i) {
        const float a0 = 6.2831853f * float(i) / float(kTips * 2);
        // The last segment ends at a full turn, which meets the first point again and closes the
        // rim.
        const float a1 = 6.2831853f * float(i + 1) / float(kTips * 2);
        // The two radii swap with each step, so one segment ends where the next begins: i = 0 runs
        // from a tip at 0 degrees to a notch at 36, and i = 1 from that notch to the tip at 72.
        const float r0 = (i % 2 == 0) ? 0.65f : 0.3f, r1 = (i % 2 == 0) ? 0.3f : 0.65f;
        const Vector3 p0(std::sin(a0) * r0, 0.0f, std::cos(a0) * r0), p1(std::sin(a1) * r1, 0.0f, std::cos(a1) * r1);
        // Clockwise seen from outside: above the rim, then below it.
        points.insert(points.end(), {top, p0, p1, bottom, p1, p0});
    }
    return engine::MakeFromTriangles("Gem", points);
}

// The fog distances are set on the sky material along with the gradient colours, so replacing the
// skybox material also replaces the fog settings.
void BuildSky() {
    MaterialPtr sky = engine::Material::Create("Showcase Sky", std::string(engine::Shader::kSkyboxGradient));
    sky->SetColor(engine::Shader::kSkyTopColor, {0.22f, 0.42f, 0.78f, 1.0f});
    sky->SetColor(engine::Shader::kSkyHorizonColor, {0.93f, 0.80f, 0.66f, 1.0f});
    sky->SetColor(engine::Shader::kSkyBottomColor, {0.30f, 0.27f, 0.30f, 1.0f});
    sky->SetFloat(engine::Shader::kSkyExponent, 0.7f);
    sky->SetFloat(engine::Shader::kFogStart, 14.0f);
    sky->SetFloat(engine::Shader::kFogEnd, 60.0f);
    engine::RenderSettings::skybox = sky;
    engine::RenderSettings::ambientIntensity = 1.0f;

    GameObject& sun = GameObject::Create("Sun");
    auto& light = sun.AddComponent<engine::Light>();
    light.type = engine::LightType::Directional;
    light.color = {1.0f, 0.96f, 0.88f, 1.0f};
    light.intensity = 0.9f;
    sun.transform().SetEulerAngles({50.0f, -35.0f, 0.0f});
}

// The camera stands at z = -13 and the scene is laid out ahead of it; the last row of pillars, at
// z = 20, is 33 units further along z, well inside the far plane at 120. The position is set
// before LookAt, because the direction is worked out from where the camera stands.
void BuildCamera() {
    GameObject& eye = GameObject::Create("Main Camera");
    eye.tag = "MainCamera";
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.fieldOfView = 60.0f;
    camera.farClipPlane = 120.0f;
    eye.transform().SetPosition({0.0f, 6.5f, -13.0f});
    eye.transform().LookAt({0.0f, 1.0f, 2.0f});
}

// The nine mesh kinds on a 3 × 3 grid, turning, each with a blob shadow.
void BuildMeshKinds() {
    struct Kind {
        const char* name;
        MeshPtr mesh;
        Color color;
        Vector3 at;  // its centre
    };
    // Three staggered rows on the stage, none hiding another from the main camera.
    const Kind kinds[] = {
        {"Box", engine::MakeBox(Vector3(1.1f)), {0.85f, 0.35f, 0.25f, 1.0f}, {-3.0f, 0.8f, 1.0f}},
        {"Sphere", engine::MakeSphere(0.65f, 20, 10), {0.25f, 0.60f, 0.90f, 1.0f}, {0.0f, 0.9f, 1.0f}},
        {"Capsule", engine::MakeCapsule(0.4f, 1.6f, 14), {0.40f, 0.80f, 0.35f, 1.0f}, {3.0f, 1.0f, 1.0f}},
        {"Cylinder", engine::MakePrism(0.55f, 1.2f, 24), {0.95f, 0.75f, 0.20f, 1.0f}, {-1.6f, 0.8f, 3.8f}},
        {"Cone", engine::MakeCone(0.6f, 1.3f, 20), {0.75f, 0.40f, 0.85f, 1.0f}, {1.6f, 0.25f, 3.8f}},
        {"Hexagonal prism", engine::MakePrism(0.6f, 0.8f, 6), {0.30f, 0.80f, 0.75f, 1.0f}, {-3.6f, 0.6f, 6.2f}},
        {"Disc", engine::MakeDisc(0.7f, 32), {0.95f, 0.55f, 0.70f, 1.0f}, {0.0f, 1.4f, 6.8f}},
        {"Ramp", engine::MakeRamp({1.1f, 0.7f, 1.3f}), {0.60f, 0.55f, 0.45f, 1.0f}, {3.6f, 0.3f, 6.2f}},
        {"Gem", MakeGem(), {0.55f, 0.85f, 0.95f, 1.0f}, {0.0f, 3.0f, 4.4f}},
    };
    // The group is left at the origin, so its children's local positions equal their world
    // positions. Bobber works on the local position, so this keeps the glass sphere's heights
    // readable as world heights.
    GameObject& group = GameObject::Create("Mesh Kinds");
    // The count is written out and must match the entries in kinds; an entry added to the array is
    // not built until this number grows too.
    for (int i = 0; i < 9; ++i) {
        const Kind& kind = kinds[i];
        GameObject& object = MeshObject(kind.name, kind.mesh, Lit(kind.name, kind.color), kind.at, &group.transform());
        // The disc faces up; tilted towards the camera it turns about its own face.
        if (std::string_view(kind.name) == "Disc") object.transform().SetEulerAngles({-65.0f, 0.0f, 0.0f});
        // Each object turns a little faster than the one before: the box at 35 degrees per second,
        // the gem, at i = 8, at 83.
        object.AddComponent<Spinner>().degreesPerSecond = {0.0f, 35.0f + 6.0f * float(i), 0.0f};
        auto& shadow = object.AddComponent<BlobShadow>();
        shadow.radius = 0.8f;
        shadow.groundHeight = 0.1f;  // the stage's top
    }
    // A see-through sphere floating over the middle, drawn after the solid meshes.
    GameObject& bubble = MeshObject("Glass", engine::MakeSphere(0.55f, 20, 10),
                                    Lit("Glass", {0.80f, 0.95f, 1.0f, 0.45f}), {2.5f, 2.6f, 2.4f}, &group.transform());
    // The height swings about 2.6, from 2.25 to 2.95.
    bubble.AddComponent<Bobber>().amplitude = 0.35f;
    auto& bubbleShadow = bubble.AddComponent<BlobShadow>();
    bubbleShadow.radius = 0.6f;
    bubbleShadow.groundHeight = 0.1f;
}

// 200 small meshes behind the stage, all in the main camera's view: three rows of pillars and two of crates,
// sharing a few materials (some with their own copy, which still batch by mesh).
void BuildCrowd() {
    GameObject& group = GameObject::Create("Crowd");
    const MeshPtr pillar = engine::MakePrism(0.16f, 2.2f, 6);
    const MeshPtr crate = engine::MakeBox(Vector3(0.3f));
    const MaterialPtr stone = Lit("Stone", {0.70f, 0.68f, 0.64f, 1.0f});
    const MaterialPtr wood = Lit("Wood", {0.62f, 0.45f, 0.28f, 1.0f});
    struct Row {
        MeshPtr mesh;
        MaterialPtr material;
        int count;
        float z, halfWidth, y;
    };
    // The last number is half the height of the mesh, because a mesh is placed by its centre: a
    // pillar 2.2 high stands on the floor at y = 1.1, a crate 0.3 high at 0.15.
    const Row rows[] = {{pillar, stone, 40, 14.0f, 8.0f, 1.1f},
                        {pillar, stone, 40, 17.0f, 9.0f, 1.1f},
                        {pillar, stone, 40, 20.0f, 10.0f, 1.1f},
                        {crate, wood, 40, 10.8f, 7.2f, 0.15f},
                        {crate, wood, 40, 12.2f, 7.6f, 0.15f}};
    // Counts across all the rows, while i starts again in each, so the turns and tints below do
    // not depend on where a row begins.
    int made = 0;
    for (const Row& row : rows) {
        for (int i = 0; i < row.count; ++i, ++made) {
            // Puts each mesh in the middle of its own equal share of the row, which keeps the row
            // centred on x = 0. In the first row, 40 pillars over a width of 16 stand 0.4 apart,
            // from -7.8 to 7.8.
            const float x = -row.halfWidth + 2.0f * row.halfWidth * (float(i) + 0.5f) / float(row.count);
            GameObject& object = MeshObject(row.mesh == pillar ? "Pillar" : "Crate", row.mesh, row.material,
                                            {x, row.y, row.z}, &group.transform());
            // Gives neighbours different turns without random numbers, so the crowd is the same in
            // every run: 0, 37, 74, then 111 % 90 = 21 degrees.
            object.transform().SetEulerAngles({0.0f, float(made * 37 % 90), 0.0f});
            // Tints 20 of the 200 meshes. The colour is set through material(), which gives this
            // renderer its own copy; changing the shared material instead would recolour every
            // mesh that uses it.
            if (made % 10 == 0)
                object.GetComponent<engine::MeshRenderer>()->material()->color = {0.80f, 0.55f, 0.45f, 1.0f};
        }
    }
}

// A banner over the stage: a sprite in the world, coloured by a gradient material as interface images are.
void BuildBanner() {
    GameObject& banner = GameObject::Create("Banner");
    banner.transform().SetPosition({0.0f, 4.3f, 9.5f});
    auto& sprite = banner.AddComponent<engine::SpriteRenderer>();
    sprite.sprite = engine::MakeRoundedRectSprite(420, 70, 35.0f);  // 4.2 × 0.7 world units
    MaterialPtr gradient = engine::Material::Create("Banner", std::string(engine::Shader::kLinearAlphaGradient));
    // Colours pair with _ColorAnchors by index, and alphas with _AlphaAnchors. Here the ends are
    // faint at 0.2, and the middle half, from 0.25 to 0.75, stays at 0.9.
    gradient->SetColorArray("_Colors",
                            {{0.35f, 0.85f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 0.55f, 0.85f, 1.0f}});
    gradient->SetFloatArray("_ColorAnchors", {0.0f, 0.5f, 1.0f});
    gradient->SetFloatArray("_Alphas", {0.2f, 0.9f, 0.9f, 0.9f, 0.2f});
    gradient->SetFloatArray("_AlphaAnchors", {0.0f, 0.25f, 0.5f, 0.75f, 1.0f});
    // The two counts repeat the lengths of the arrays above, three colours and five alphas, so
    // they have to change together with them.
    gradient->SetFloat("_ColorCount", 3.0f);
    gradient->SetFloat("_AlphaCount", 5.0f);
    sprite.material = gradient;
    banner.AddComponent<Bobber>().amplitude = 0.15f;
}

// The stage is 0.1 thick and centred at y = 0.05, which puts its top at 0.1. BuildMeshKinds
// repeats that number as the ground height of its shadows, so a thicker stage needs both changed.
void BuildStage() {
    MeshObject("Floor", engine::MakeDisc(16.0f, 48), Lit("Floor", {0.46f, 0.58f, 0.40f, 1.0f}), {0.0f, 0.0f, 4.0f});
    MeshObject("Stage", engine::MakePrism(5.2f, 0.1f, 6), Lit("Stage", {0.78f, 0.74f, 0.66f, 1.0f}),
               {0.0f, 0.05f, 4.0f});
    // The marker: unlit, unturned, in front of everything, so its colour on screen is exactly its own.
    MeshObject(kShowcaseMarker, engine::MakeBox({1.4f, 1.0f, 0.6f}), Unlit("Marker", kMarkerColor),
               {-0.9f, 0.5f, -1.6f});
    // A warm point light by the fire.
    GameObject& glow = GameObject::Create("Fire Light");
    auto& light = glow.AddComponent<engine::Light>();
    light.type = engine::LightType::Point;
    light.color = {1.0f, 0.55f, 0.2f, 1.0f};
    light.intensity = 1.5f;
    light.range = 6.0f;
    // Same x and z as the effect in FireTemplate, 1.2 above it. The two are separate objects, so
    // moving one means moving the other.
    glow.transform().SetPosition({4.6f, 1.5f, 9.0f});
}

// Effects are templates, so that their settings are in place before they wake (and play on awake).
engine::Template FountainTemplate() {
    return engine::Template("Fountain", [](GameObject& root) {
        // A narrow cone upwards, falling back and bouncing on the ground.
        root.transform().SetPosition({-4.6f, 0.1f, 9.0f});
        // Turns the emission cone, which points along the object's forward axis, straight up.
        root.transform().SetEulerAngles({-90.0f, 0.0f, 0.0f});
        auto& water = root.AddComponent<engine::ParticleSystem>();
        water.loop = true;
        water.playOnAwake = true;
        water.duration = 2.0f;
        water.rateOverTime = 500.0f;
        // Room for the steady state at the longest lifetime: 500 a second × 2.2 seconds = 1100
        // alive at once. A higher rate or longer life would need a higher limit.
        water.maxParticles = 1100;
        water.startLifetime = {1.8f, 2.2f};
        water.startSpeed = {5.5f, 7.0f};
        water.startSize = {0.1f, 0.18f};
        water.startColor = {0.55f, 0.80f, 1.0f, 0.9f};
        water.endColor = {1.0f, 1.0f, 1.0f, 0.0f};
        water.gravityModifier = 0.9f;
        water.coneAngle = 10.0f;
        water.shapeRadius = 0.15f;
        water.simulationSpace = engine::ParticleSpace::World;
        water.groundPlane = {true, 0.05f, 0.35f, 0.15f};
        // Each effect has its own fixed seed, part of what lets a screenshot at a given frame come
        // out the same every time.
        water.randomSeed = 11;
        root.AddComponent<BlobShadow>().radius = 0.9f;
    });
}

engine::Template FireTemplate() {
    return engine::Template("Fire", [](GameObject& root) {
        // Rising, fading from yellow to red.
        root.transform().SetPosition({4.6f, 0.3f, 9.0f});
        auto& flames = root.AddComponent<engine::ParticleSystem>();
        flames.loop = true;
        flames.playOnAwake = true;
        flames.rateOverTime = 380.0f;
        // At most 380 × 1.8 = 684 flames are alive at once, so the limit leaves some room.
        flames.maxParticles = 800;
        flames.shape = engine::ParticleShape::Sphere;
        flames.shapeRadius = 0.45f;
        flames.startLifetime = {1.0f, 1.8f};
        flames.startSpeed = {0.2f, 0.7f};
        flames.startSize = {0.3f, 0.45f};  // many small tongues: the blend's fill, not the count, costs the frame
        flames.endSize = 0.3f;
        flames.startColor = {1.0f, 0.78f, 0.25f, 0.85f};
        flames.endColor = {0.9f, 0.25f, 0.15f, 0.0f};
        // Negative gravity is what makes the flames rise; the sphere shape sends them out in all
        // directions, and only slowly.
        flames.gravityModifier = -0.35f;
        flames.simulationSpace = engine::ParticleSpace::World;
        flames.randomSeed = 23;
    });
}

engine::Template SparksTemplate() {
    return engine::Template("Sparks", [](GameObject& root) {
        // Drifting over the stage.
        root.transform().SetPosition({0.0f, 2.5f, 5.0f});
        auto& drift = root.AddComponent<engine::ParticleSystem>();
        drift.loop = true;
        drift.playOnAwake = true;
        drift.rateOverTime = 200.0f;
        // Exactly the most that can be alive: 200 a second × 3 seconds.
        drift.maxParticles = 600;
        drift.shape = engine::ParticleShape::Sphere;
        drift.shapeRadius = 5.0f;
        drift.startLifetime = {2.0f, 3.0f};
        drift.startSpeed = {0.1f, 0.4f};
        drift.startSize = {0.07f, 0.13f};
        drift.startColor = {1.0f, 0.95f, 0.6f, 1.0f};
        drift.endColor = {1.0f, 1.0f, 1.0f, 0.0f};
        drift.randomSeed = 37;
    });
}

engine::Template BurstTemplate() {
    return engine::Template("Burst", [](GameObject& root) {
        // One-shot; replayed every few seconds (and by the canvas's "Burst" button).
        root.transform().SetPosition({0.0f, 1.6f, 7.0f});
        auto& pop = root.AddComponent<engine::ParticleSystem>();
        pop.duration = 1.5f;
        pop.playOnAwake = true;
        // Nothing is emitted over time; the whole effect is the 160 particles released at time 0,
        // so it shows again only when it is played again.
        pop.rateOverTime = 0.0f;
        pop.bursts = {{0.0f, 160}};
        // Holds two full bursts, 320 particles, should a replay overlap the one before.
        pop.maxParticles = 400;
        pop.shape = engine::ParticleShape::Sphere;
        pop.shapeRadius = 0.2f;
        pop.startLifetime = {0.8f, 1.4f};
        pop.startSpeed = {2.5f, 4.5f};
        pop.startSize = {0.15f, 0.3f};
        pop.startColor = {1.0f, 0.45f, 0.85f, 1.0f};
        pop.endColor = {0.4f, 0.4f, 1.0f, 0.0f};
        pop.endSize = 0.4f;
        pop.gravityModifier = 0.5f;
        pop.simulationSpace = engine::ParticleSpace::World;
        pop.randomSeed = 41;
    });
}

// The returned objects are not kept, so code that wants to drive an effect has to find it in the
// scene.
void BuildEffects() {
    engine::Instantiate(FountainTemplate());
    engine::Instantiate(FireTemplate());
    engine::Instantiate(SparksTemplate());
    engine::Instantiate(BurstTemplate());
}

// A figure far off stage, seen by its own camera into a picture the canvas shows. Its limbs hang on pose bones
// (skinned renderers following a bone).
void BuildPortrait() {
    // Far enough to the side to be out of the main camera's view. Everything below is placed
    // relative to this point, so the portrait moves as a whole when it changes.
    const Vector3 origin(200.0f, 0.0f, 0.0f);
    MeshObject("Portrait Floor", engine::MakeDisc(2.5f, 6), Lit("Portrait Floor", {0.35f, 0.38f, 0.50f, 1.0f}), origin);
    GameObject& figure = GameObject::Create("Portrait Figure");
    figure.transform().SetPosition(origin);
    // Turns the body, head and arms, which are children of the figure; the floor and the camera
    // are not, so they stay still.
    figure.AddComponent<Spinner>().degreesPerSecond = {0.0f, 60.0f, 0.0f};
    figure.AddComponent<BlobShadow>().radius = 0.7f;
    MeshObject("Body", engine::MakeCapsule(0.35f, 1.3f, 14), Lit("Body", {0.95f, 0.60f, 0.20f, 1.0f}),
               origin + Vector3(0.0f, 0.85f, 0.0f), &figure.transform());
    MeshObject("Head", engine::MakeSphere(0.3f, 16, 8), Lit("Head", {0.98f, 0.85f, 0.70f, 1.0f}),
               origin + Vector3(0.0f, 1.8f, 0.0f), &figure.transform());
    // Runs twice, for -1 and +1, to mirror the arms: bones at x = 199.5 and 200.5, tilted by -25
    // and +25 degrees.
    for (int side = -1; side <= 1; side += 2) {
        GameObject& bone = GameObject::Create(side < 0 ? "Left Arm Bone" : "Right Arm Bone", &figure.transform());
        bone.transform().SetPosition(origin + Vector3(0.5f * float(side), 1.1f, 0.0f));
        bone.transform().SetLocalEulerAngles({0.0f, 0.0f, 25.0f * float(side)});
        // The arm is a sibling of its bone and gets no position of its own. It is drawn where
        // rootBone stands, so to move an arm, move the bone.
        GameObject& arm = GameObject::Create(side < 0 ? "Left Arm" : "Right Arm", &figure.transform());
        auto& skin = arm.AddComponent<engine::SkinnedMeshRenderer>();
        skin.mesh = engine::MakeCapsule(0.12f, 0.8f, 10);
        skin.SetSharedMaterial(Lit("Sleeve", {0.25f, 0.45f, 0.85f, 1.0f}));
        skin.rootBone = bone.transform();
    }
    GameObject& eye = GameObject::Create("Portrait Camera");
    eye.AddComponent<engine::Camera>().fieldOfView = 40.0f;
    // Sits on the camera's own object, which is how that camera comes to draw into the picture
    // instead of the screen.
    auto& picture = eye.AddComponent<engine::RenderTexture>();
    picture.width = 256;
    picture.height = 256;
    eye.transform().SetPosition(origin + Vector3(0.0f, 1.6f, -4.2f));
    // From about 4.24 units away, a 40 degree view covers some 3.1 units of height around y = 1,
    // enough for the whole figure, whose head ends at 2.1.
    eye.transform().LookAt(origin + Vector3(0.0f, 1.0f, 0.0f));
}

}  // namespace

void BuildShowcaseWorld() {
    BuildSky();
    BuildCamera();
    BuildStage();
    BuildBanner();
    BuildMeshKinds();
    BuildCrowd();
    BuildEffects();
    BuildPortrait();
}

// The scene argument goes unused because GameObject::Create adds to the scene being loaded.
void BuildShowcase(engine::Scene&) {
    BuildShowcaseWorld();
    BuildShowcaseCanvas();
}

}  // namespace content
