/*
 * Builds a mob's figure out of simple meshes and gives it the poses it is animated with.
 * AddMobLook is the way in: it makes a scaled Body child, loads a Builder with the look's colours,
 * lets one of the Build functions place the parts, then attaches a PosedFigure holding the look's
 * pose set. Parts and poses meet through names: a part called "ArmLeft" goes with the joint that
 * lists "ArmLeft", so renaming one means renaming the other. Meshes and pose sets sit in function
 * statics shared between mobs, while the three materials are made anew for each figure.
 */
#include "content/mobs/MobLooks.h"

#include "engine/animation/PosedFigure.h"
#include "engine/core/Material.h"
#include "engine/core/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <tuple>

// The tables here are laid out by hand, one entry a line, which the formatter would break up.
// clang-format off
namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::MeshPtr;
using engine::Transform;
using engine::Vector3;

// These values index `poses.joints` in BuildPoses, name each joint's parent there and pick the
// joint a key turns, so the order here and the order of that table must change together.
// kJointCount stays last, as it tells MakeKey how many joints a pose has.
enum Joint { kFigure, kSpine, kHead, kArmLeft, kArmRight, kLegLeft, kLegRight, kJointCount };

// The figures are built for a collider two units high and scaled from there.
constexpr float kBuiltHeight = 2.0f;

// Every mob of a look shares its meshes, so the renderer draws one part of all of them in one go (and uploads
// each shape once rather than at every spawn).
MeshPtr Shared(const std::string& key, MeshPtr (*make)(float, float, int), float a, float b, int segments) {
    // Kept for the life of the program. The key joins the shape's name with its sizes, so
    // Capsule(0.15f, 0.75f, 8) is stored under "capsule0.150000,0.750000,8". std::to_string writes
    // six decimals, so sizes that differ only beyond those get the same mesh.
    static std::map<std::string, MeshPtr> cache;
    // The reference points into the map: a new key starts as a null pointer there, and filling
    // `mesh` below fills the cache entry itself.
    MeshPtr& mesh = cache[key + std::to_string(a) + "," + std::to_string(b) + "," + std::to_string(segments)];
    if (!mesh) mesh = make(a, b, segments);
    return mesh;
}
MeshPtr Capsule(float radius, float height, int segments) {
    return Shared("capsule", engine::MakeCapsule, radius, height, segments);
}
MeshPtr Cone(float radius, float height, int segments) { return Shared("cone", engine::MakeCone, radius, height, segments); }
MeshPtr Prism(float radius, float height, int segments) {
    return Shared("prism", engine::MakePrism, radius, height, segments);
}
// Shared passes two floats and an int, so the ring count travels as a float in the height's place
// and is turned back inside the lambda, which is exact for counts this small. The lambda must
// capture nothing, or it would no longer convert to the plain function pointer Shared takes.
MeshPtr Sphere(float radius, int segments, int rings) {
    return Shared(
        "sphere", [](float r, float rings, int n) { return engine::MakeSphere(r, n, int(rings)); }, radius,
        float(rings), segments);
}
// A box has three float sizes, one more than Shared can pass on, so it keeps its own cache,
// matched on the exact values.
MeshPtr Box(const Vector3& size) {
    static std::map<std::tuple<float, float, float>, MeshPtr> cache;
    MeshPtr& mesh = cache[{size.x, size.y, size.z}];
    if (!mesh) mesh = engine::MakeBox(size);
    return mesh;
}

struct Palette {
    Color body;
    Color trim;
    Color glow;  // eyes and the caster's orb: unlit, so they read in any light
};

// The result is opaque whatever the alpha of `c`.
Color Shade(const Color& c, float f) { return Color(c.r * f, c.g * f, c.b * f, 1.0f); }

// The body and trim are multiplied by 1, 0.78 and 0.56 at levels 1, 2 and 3, so a melee body's red
// goes from 0.85 to about 0.48. Levels outside 1 to 3 take the nearest end. The glow is not
// shaded; it changes colour once, at level 3.
Palette PaletteOf(MobLook look, int level) {
    // Level 1 bright, higher levels darker in body and hotter in the eyes.
    const float shade = 1.0f - 0.22f * float(std::clamp(level, 1, 3) - 1);
    const Color hot = level >= 3 ? Color(1.0f, 0.15f, 0.1f, 1.0f) : Color(1.0f, 0.9f, 0.3f, 1.0f);
    switch (look) {
        case MobLook::melee: return {Shade({0.85f, 0.22f, 0.16f, 1}, shade), Shade({0.35f, 0.12f, 0.08f, 1}, shade), hot};
        case MobLook::range:
            return {Shade({0.52f, 0.26f, 0.85f, 1}, shade), Shade({0.22f, 0.12f, 0.40f, 1}, shade),
                    level >= 3 ? Color(1.0f, 0.3f, 0.9f, 1.0f) : Color(0.5f, 1.0f, 1.0f, 1.0f)};
        // Leaves the switch for the return below, which also gives a value on the path the
        // compiler sees after the switch.
        case MobLook::zone: break;
    }
    return {Shade({0.95f, 0.60f, 0.12f, 1}, shade), Shade({0.40f, 0.25f, 0.08f, 1}, shade), hot};
}

// Places parts under one Body and paints them from three materials, so the parts of a figure share
// a material wherever they share a paint index. It holds `body` by reference and must not outlive
// that transform.
struct Builder {
    Transform& body;
    std::array<engine::MaterialPtr, 3> paints;  // body, trim, glow

    Builder(Transform& at, const std::string& name, const Palette& p) : body(at) {
        paints[0] = engine::Material::Create(name + "Body");
        paints[0]->color = p.body;
        paints[1] = engine::Material::Create(name + "Trim");
        paints[1]->color = p.trim;
        paints[2] = engine::Material::Create(name + "Glow", std::string(engine::Shader::kUnlit));
        paints[2]->color = p.glow;
    }
    // `paint` indexes `paints`: 0 body, 1 trim, 2 glow. `at` and `euler` are local to `parent`, or
    // to the body when none is given. Several parts may carry the same name, which is how a belt
    // or a horn moves with its torso or head.
    GameObject& Part(const std::string& name, MeshPtr mesh, int paint, Vector3 at, Vector3 euler = Vector3(0.0f),
                     Transform* parent = nullptr) {
        GameObject& object = GameObject::Create(name, parent ? parent : &body);
        object.transform().SetLocalPosition(at);
        object.transform().SetLocalEulerAngles(euler);
        auto& renderer = object.AddComponent<engine::MeshRenderer>();
        renderer.mesh = std::move(mesh);
        renderer.SetSharedMaterial(paints[size_t(paint)]);
        return object;
    }
    // The eyes are named "Head" so that they turn with the head's joint.
    void Eyes(float y, float z, float apart, float size) {
        for (float side : {-1.0f, 1.0f})
            Part("Head", Sphere(size, 8, 4), 2, Vector3(apart * side, y, z));
    }
    /// `count` spikes in a row across the back at height `y`.
    void BackSpikes(int count, float y, float z, float width, float size) {
        for (int i = 0; i < count; ++i) {
            // Spreads the spikes evenly about the middle: 3 across a width of 0.35 stand at
            // -0.175, 0 and 0.175. A single spike goes to the centre, as the formula would divide
            // by zero for it.
            const float x = count == 1 ? 0.0f : width * (float(i) / float(count - 1) - 0.5f);
            Part("Torso", Cone(size * 0.4f, size, 6), 1, Vector3(x, y, z), Vector3(-40.0f, 0.0f, 0.0f));
        }
    }
};

// A hunched brute: broad torso, small horned head low between the shoulders, long heavy arms with big fists.
void BuildMelee(Builder& b, int level) {
    b.Part("LegLeft", Capsule(0.15f, 0.75f, 8), 1, Vector3(-0.22f, 0.37f, 0.0f));
    b.Part("LegRight", Capsule(0.15f, 0.75f, 8), 1, Vector3(0.22f, 0.37f, 0.0f));
    b.Part("Torso", Box({0.85f, 0.8f, 0.55f}), 0, Vector3(0.0f, 1.1f, 0.0f), Vector3(12.0f, 0.0f, 0.0f));
    b.Part("Torso", Box({0.9f, 0.14f, 0.6f}), 1, Vector3(0.0f, 0.74f, 0.0f));  // belt
    b.Part("Head", Sphere(0.26f, 12, 6), 0, Vector3(0.0f, 1.62f, 0.12f));
    b.Eyes(1.66f, 0.35f, 0.09f, 0.045f);
    // Horns of 0.18, 0.26 and 0.34 for levels 1 to 3. The level is not clamped here as it is for
    // the colours and the scale, so a higher one would keep lengthening them.
    const float horn = 0.18f + 0.08f * float(level - 1);
    for (float side : {-1.0f, 1.0f})
        b.Part("Head", Cone(0.07f, horn, 6), 1, Vector3(0.17f * side, 1.8f, 0.1f),
               Vector3(0.0f, 0.0f, -30.0f * side));
    for (float side : {-1.0f, 1.0f}) {
        // The fist, plate and spike below take the arm's name too, so the whole limb swings as
        // one.
        const std::string arm = side < 0 ? "ArmLeft" : "ArmRight";
        b.Part(arm, Capsule(0.13f, 0.75f, 8), 0, Vector3(0.55f * side, 1.12f, 0.05f),
               Vector3(0.0f, 0.0f, 8.0f * side));
        b.Part(arm, Sphere(0.19f + 0.03f * float(level - 1), 10, 5), 1,
               Vector3(0.6f * side, 0.72f, 0.08f));
        if (level >= 2)  // shoulder plates, spiked at level 3
            b.Part(arm, Sphere(0.2f, 10, 5), 1, Vector3(0.52f * side, 1.45f, 0.0f));
        if (level >= 3)
            b.Part(arm, Cone(0.07f, 0.25f, 6), 1, Vector3(0.55f * side, 1.62f, 0.0f),
                   Vector3(0.0f, 0.0f, -20.0f * side));
    }
    if (level >= 2) b.BackSpikes(level == 2 ? 2 : 4, 1.35f, -0.3f, 0.5f, 0.25f);
}

// A hooded caster: a long robe, a pointed hood with eyes glowing inside, a staff with an orb in the right hand.
void BuildRange(Builder& b, int level) {
    b.Part("LegLeft", Capsule(0.09f, 0.7f, 8), 1, Vector3(-0.14f, 0.35f, 0.0f));
    b.Part("LegRight", Capsule(0.09f, 0.7f, 8), 1, Vector3(0.14f, 0.35f, 0.0f));
    b.Part("Torso", Cone(0.42f, 1.1f, 12), 0, Vector3(0.0f, 0.35f, 0.0f));  // the robe's skirt
    b.Part("Torso", Capsule(0.24f, 0.8f, 10), 0, Vector3(0.0f, 1.2f, 0.0f));
    b.Part("Torso", Box({0.5f, 0.08f, 0.36f}), 1, Vector3(0.0f, 0.95f, 0.0f));  // sash
    b.Part("Head", Sphere(0.22f, 12, 6), 1, Vector3(0.0f, 1.7f, 0.0f));
    b.Part("Head", Cone(0.25f, 0.45f + 0.1f * float(level - 1), 10), 0, Vector3(0.0f, 1.78f, -0.03f),
           Vector3(-12.0f, 0.0f, 0.0f));
    b.Eyes(1.71f, 0.19f, 0.07f, 0.04f);
    b.Part("ArmLeft", Capsule(0.08f, 0.62f, 8), 0, Vector3(-0.33f, 1.2f, 0.0f), Vector3(0, 0, -10.0f));
    b.Part("ArmRight", Capsule(0.08f, 0.62f, 8), 0, Vector3(0.33f, 1.2f, 0.0f), Vector3(0, 0, 10.0f));
    // Named as an arm part so that it follows the right arm when the attack draws it back and
    // thrusts it.
    GameObject& staff = b.Part("ArmRight", Prism(0.035f, 1.7f, 6), 1, Vector3(0.42f, 1.0f, 0.12f));
    // Hung on the staff, so its position counts from the staff's origin: 0.9 above 1.0 puts it at
    // 1.9 in the body. No joint lists "Orb"; it moves because its parent does.
    b.Part("Orb", Sphere(0.1f + 0.03f * float(level - 1), 10, 5), 2, Vector3(0.0f, 0.9f, 0.0f),
           Vector3(0.0f), &staff.transform());
    if (level >= 3) b.BackSpikes(3, 1.45f, -0.22f, 0.35f, 0.2f);
}

// A squat spiked mound that slams the ground around it.
void BuildZone(Builder& b, int level) {
    b.Part("LegLeft", Capsule(0.17f, 0.5f, 8), 1, Vector3(-0.3f, 0.25f, 0.0f));
    b.Part("LegRight", Capsule(0.17f, 0.5f, 8), 1, Vector3(0.3f, 0.25f, 0.0f));
    b.Part("Torso", Sphere(0.62f, 14, 7), 0, Vector3(0.0f, 0.95f, 0.0f));
    b.Part("Head", Sphere(0.24f, 12, 6), 0, Vector3(0.0f, 1.55f, 0.22f));
    b.Eyes(1.6f, 0.44f, 0.09f, 0.05f);
    b.Part("ArmLeft", Capsule(0.14f, 0.6f, 8), 1, Vector3(-0.68f, 0.9f, 0.0f), Vector3(0, 0, -15.0f));
    b.Part("ArmRight", Capsule(0.14f, 0.6f, 8), 1, Vector3(0.68f, 0.9f, 0.0f), Vector3(0, 0, 15.0f));
    // Gives 3, 4 and 5 spikes of size 0.27, 0.32 and 0.37 at levels 1 to 3.
    b.BackSpikes(2 + level, 1.3f, -0.35f, 0.7f, 0.22f + 0.05f * float(level));
}

// Makes the joints and the three clips of one look. Clip names match the states "Idle", "Run" and
// "Attack" of the mobs' animator. Level plays no part: higher levels add parts under names the
// joints already list.
engine::PoseSet BuildPoses(MobLook look) {
    engine::PoseSet poses;
    // One row per Joint value, in that order: name, parent, pivot, part names. Pivots are in the
    // same space as the parts, not relative to the parent joint: the head turns about 1.45, just
    // below its sphere at 1.62.
    poses.joints = {
        {"Figure", -1, {0, 0, 0}, {}},
        {"Spine", kFigure, {0, 0.75f, 0}, {"Torso"}},
        {"Head", kSpine, {0, 1.45f, 0}, {"Head"}},
        {"ArmLeft", kSpine, {-0.5f, 1.45f, 0}, {"ArmLeft"}},
        {"ArmRight", kSpine, {0.5f, 1.45f, 0}, {"ArmRight"}},
        {"LegLeft", kFigure, {-0.2f, 0.75f, 0}, {"LegLeft"}},
        {"LegRight", kFigure, {0.2f, 0.75f, 0}, {"LegRight"}},
    };
    // The caster's arms hang at 0.33 from the middle, closer in than the other looks', so the
    // shoulders they turn about move in from 0.5 to 0.3.
    if (look == MobLook::range) {
        poses.joints[kArmLeft].pivot = Vector3(-0.3f, 1.5f, 0);
        poses.joints[kArmRight].pivot = Vector3(0.3f, 1.5f, 0);
    }
    const auto key = [](float at, std::initializer_list<std::pair<int, Vector3>> turns, Vector3 lift = Vector3(0)) {
        return engine::MakeKey(at, kJointCount, turns, lift);
    };
    // A slow heave of the shoulders.
    poses.clips.push_back({"Idle", 0, {key(0.0f, {}), key(0.5f, {{kSpine, {-4, 0, 0}}, {kArmLeft, {0, 0, -6}},
                                                                   {kArmRight, {0, 0, 6}}}, Vector3(0, 0.02f, 0))}});
    // Swing and lean in degrees: the squat zone mob takes shorter steps, the caster swings its
    // arms less, staff included, and the brute leans furthest forward.
    const float legs = look == MobLook::zone ? 25.0f : 35.0f;
    const float arms = look == MobLook::range ? 15.0f : 30.0f;
    const float lean = look == MobLook::melee ? 15.0f : 6.0f;
    // The key at 0.5 is the first one with left and right swapped. The two between hold just the
    // lean and a lift, so the limbs pass the middle as the body is at its highest. Arms turn
    // against the leg on their side.
    poses.clips.push_back(
        {"Run", 0,
         {key(0.0f, {{kFigure, {lean, 0, 0}}, {kLegLeft, {-legs, 0, 0}}, {kLegRight, {legs, 0, 0}},
                     {kArmLeft, {arms, 0, 0}}, {kArmRight, {-arms, 0, 0}}}),
          key(0.25f, {{kFigure, {lean, 0, 0}}}, Vector3(0, 0.06f, 0)),
          key(0.5f, {{kFigure, {lean, 0, 0}}, {kLegLeft, {legs, 0, 0}}, {kLegRight, {-legs, 0, 0}},
                     {kArmLeft, {-arms, 0, 0}}, {kArmRight, {arms, 0, 0}}}),
          key(0.75f, {{kFigure, {lean, 0, 0}}}, Vector3(0, 0.06f, 0))}});
    // The attack: wind-up, the blow half way, follow-through, and back.
    switch (look) {
        // A turn of -90 about x points an arm straight ahead, so -165 carries it up past that to
        // almost overhead, and -50 brings it down in front.
        case MobLook::melee:  // both fists raised overhead, then hammered down
            poses.clips.push_back(
                {"Attack", 0,
                 {key(0.0f, {}),
                  key(0.35f, {{kSpine, {-15, 0, 0}}, {kArmLeft, {-165, 0, 15}}, {kArmRight, {-165, 0, -15}}},
                      Vector3(0, 0.05f, 0)),
                  key(0.5f, {{kFigure, {20, 0, 0}}, {kSpine, {15, 0, 0}}, {kArmLeft, {-50, 0, 10}},
                             {kArmRight, {-50, 0, -10}}}, Vector3(0, -0.08f, 0)),
                  key(0.7f, {{kFigure, {22, 0, 0}}, {kSpine, {18, 0, 0}}, {kArmLeft, {-30, 0, 10}},
                             {kArmRight, {-30, 0, -10}}}, Vector3(0, -0.1f, 0)),
                  key(1.0f, {})}});
            break;
        case MobLook::range:  // the staff drawn back, then thrust forward to cast
            poses.clips.push_back(
                {"Attack", 0,
                 {key(0.0f, {}), key(0.35f, {{kSpine, {-8, -25, 0}}, {kArmRight, {-150, 0, 20}}}),
                  key(0.5f, {{kSpine, {8, 15, 0}}, {kArmRight, {-95, 0, 0}}, {kArmLeft, {-60, 0, 0}}}),
                  key(0.7f, {{kSpine, {6, 15, 0}}, {kArmRight, {-85, 0, 0}}, {kArmLeft, {-50, 0, 0}}}),
                  key(1.0f, {})}});
            break;
        // The body rises 0.4 with both legs tucked and arms spread, then drops to 0.12 below its
        // rest height at the blow.
        case MobLook::zone:  // a hop and a slam of the whole body
            poses.clips.push_back(
                {"Attack", 0,
                 {key(0.0f, {}),
                  key(0.35f, {{kArmLeft, {0, 0, -80}}, {kArmRight, {0, 0, 80}}, {kLegLeft, {-30, 0, 0}},
                              {kLegRight, {-30, 0, 0}}}, Vector3(0, 0.4f, 0)),
                  key(0.5f, {{kArmLeft, {0, 0, -20}}, {kArmRight, {0, 0, 20}}}, Vector3(0, -0.12f, 0)),
                  key(0.7f, {{kArmLeft, {0, 0, -25}}, {kArmRight, {0, 0, 25}}}, Vector3(0, -0.1f, 0)),
                  key(1.0f, {})}});
            break;
    }
    poses.blendSeconds = 0.15f;
    return poses;
}

// The three sets are built together on the first call and then shared as const, so a mob cannot
// alter another's poses. The array is indexed by the look, so its entries must keep the order of
// MobLook.
std::shared_ptr<const engine::PoseSet> PosesOf(MobLook look) {
    static const std::array<std::shared_ptr<const engine::PoseSet>, 3> poses = {
        std::make_shared<engine::PoseSet>(BuildPoses(MobLook::melee)),
        std::make_shared<engine::PoseSet>(BuildPoses(MobLook::range)),
        std::make_shared<engine::PoseSet>(BuildPoses(MobLook::zone)),
    };
    return poses[size_t(look)];
}

}  // namespace

// Gives 1, 1.15 and 1.3 for levels 1 to 3; a level outside that range counts as the nearest end.
float MobLookScale(int level) { return 1.0f + 0.15f * float(std::clamp(level, 1, 3) - 1); }

// Expects `root` to have its name already, as the materials are named after it.
void AddMobLook(GameObject& root, const MobsSettings& settings, MobLook look, int level) {
    GameObject& body = GameObject::Create("Body", &root.transform());
    // The figure fills the collider's height at level 1 and outgrows it from there.
    const float scale = settings.colliderHeight / kBuiltHeight * MobLookScale(level);
    // With a collider 2 high, a level 3 body is scaled by 1.3 and stands about 2.6 high. Just the
    // drawn figure grows: the scale is set on Body, so colliders on the root keep their size.
    body.transform().SetLocalScale(Vector3(scale));
    Builder builder(body.transform(), root.name, PaletteOf(look, level));
    switch (look) {
        case MobLook::melee: BuildMelee(builder, level); break;
        case MobLook::range: BuildRange(builder, level); break;
        case MobLook::zone: BuildZone(builder, level); break;
    }
    // Goes on the root, beside the animator it poses from, and is pointed at Body, where the parts
    // are.
    auto& figure = root.AddComponent<engine::PosedFigure>();
    figure.figure = body.transform();
    figure.poses = PosesOf(look);
}

}  // namespace content
// clang-format on
