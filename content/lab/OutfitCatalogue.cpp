#include "content/lab/OutfitCatalogue.h"

#include "content/lab/ThemeLooks.h"
#include "engine/core/Material.h"
#include "engine/core/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/lab/ClothData.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

// The tables here are laid out by hand, one entry a line, which the formatter would break up.
// clang-format off
namespace content {

namespace {

using AnimeType = Constants::AnimeType;
using ClothType = Constants::ClothType;
using engine::Color;
using engine::GameObject;
using engine::MeshPtr;
using engine::Transform;
using engine::Vector3;

constexpr int kThemeCount = 10;

// Heights of the body's parts above the feet, world units.
constexpr float kHipHeight = 0.85f;
constexpr float kShoulderHeight = 1.45f;
constexpr float kHeadCentre = 1.66f;
constexpr float kHeadRadius = 0.22f;

/// An object under `parent` drawing `mesh` in `color`, at a local position and Euler angles (degrees).
GameObject& Part(const std::string& name, Transform& parent, MeshPtr mesh, Color color, Vector3 position,
                 Vector3 euler = Vector3(0.0f)) {
    return AddMeshPart(name, parent, std::move(mesh), Paint(name, color), position, euler);
}

/// A piece object with its ClothData; its meshes are added by the caller on it or on its direct children.
GameObject& PieceObject(Transform& parent, ClothType slot, AnimeType theme) {
    GameObject& piece = GameObject::Create(ClothData::MakeId(slot, theme), &parent);
    ClothData& data = piece.AddComponent<ClothData>();
    data.ClothType = slot;
    data.AnimeType = theme;
    return piece;
}

// Colours every theme shares.
constexpr Color kSkin{0.98f, 0.84f, 0.70f, 1.0f};
constexpr Color kInk{0.09f, 0.09f, 0.11f, 1.0f};
constexpr Color kWhite{0.94f, 0.94f, 0.91f, 1.0f};
constexpr Color kRed{0.85f, 0.12f, 0.10f, 1.0f};
constexpr Color kGold{0.95f, 0.76f, 0.25f, 1.0f};
constexpr Color kSandal{0.42f, 0.28f, 0.17f, 1.0f};
constexpr Color kNone{0.0f, 0.0f, 0.0f, 0.0f};

constexpr float kDegrees = 3.14159265f / 180.0f;

/// `colour` darker (below 1) or lighter (above 1), kept in range.
Color Shade(Color colour, float by) {
    return {std::min(1.0f, colour.r * by), std::min(1.0f, colour.g * by), std::min(1.0f, colour.b * by), colour.a};
}

// ---- Heads: a cap of hair pulled back off the face, then the theme's spikes, curls or headwear. ----

// The cap sits back and up from the head, so the face shows under the fringe.
const Vector3 kCapCentre(0.0f, kHeadCentre + 0.06f, -0.05f);
constexpr float kCapRadius = kHeadRadius + 0.015f;

/// One spike of hair: `azimuth` degrees round from the back (0) through the sides (±90) to the front (180),
/// `elevation` degrees above the horizontal; length in world units.
struct Spike {
    float azimuth;
    float elevation;
    float length;
};

void AddSpikes(Transform& t, const std::vector<Spike>& spikes, Color colour, float radius) {
    // One cone of unit height and one material for all, stretched to each length: the renderer draws them as one
    // batch.
    const MeshPtr cone = engine::MakeCone(radius, 1.0f, 6);
    const engine::MaterialPtr paint = Paint("Spike", colour);
    for (const Spike& s : spikes) {
        const float a = s.azimuth * kDegrees, e = s.elevation * kDegrees;
        const Vector3 out(std::sin(a) * std::cos(e), std::sin(e), -std::cos(a) * std::cos(e));
        // The cone's base sinks into the cap; its tip points out along `out`.
        GameObject& spike = AddMeshPart("Spike", t, cone, paint, kCapCentre + out * (kCapRadius * 0.55f));
        spike.transform().SetLocalRotation(engine::math::FromToRotation(Vector3(0, 1, 0), out));
        spike.transform().SetLocalScale(Vector3(1.0f, s.length, 1.0f));
    }
}

void AddCap(Transform& t, Color colour) {
    Part("Hair", t, engine::MakeSphere(kCapRadius, 12, 6), colour, kCapCentre);
}

/// A band round the forehead with a plate at the front, tilted by `roll` degrees (over one eye when tilted).
void AddHeadband(Transform& t, Color band, Color plate, float roll) {
    const float y = kHeadCentre + 0.07f;
    Part("Headband", t, engine::MakePrism(kHeadRadius + 0.02f, 0.065f, 16), band, Vector3(0, y, -0.01f),
         Vector3(0, 0, roll));
    Part("Plate", t, engine::MakeBox({0.17f, 0.075f, 0.025f}), plate, Vector3(-0.01f * roll, y - 0.003f * roll, 0.215f),
         Vector3(0, 0, roll));
}

void AddHeadLook(Transform& t, AnimeType theme) {
    const OutfitColours& c = LookOf(theme).outfit;
    switch (theme) {
        case AnimeType::DRAGONBALL:  // tall black spikes fanning up and back, a few over the brow
            AddCap(t, c.hair);
            AddSpikes(t, {{0, 30, 0.42f}, {35, 42, 0.44f}, {-35, 42, 0.44f}, {75, 35, 0.36f}, {-75, 35, 0.36f},
                          {15, 68, 0.48f}, {-15, 68, 0.48f}, {120, 40, 0.28f}, {-120, 40, 0.28f}, {165, 12, 0.2f},
                          {-165, 12, 0.2f}},
                      c.hair, 0.09f);
            break;
        case AnimeType::NARUTO:  // short yellow spikes all round, a dark band with a metal plate
            AddCap(t, c.hair);
            AddSpikes(t, {{0, 25, 0.24f}, {40, 25, 0.24f}, {-40, 25, 0.24f}, {80, 20, 0.22f}, {-80, 20, 0.22f},
                          {125, 20, 0.2f}, {-125, 20, 0.2f}, {160, 5, 0.18f}, {-160, 5, 0.18f}, {0, 70, 0.22f},
                          {120, 65, 0.2f}, {-120, 65, 0.2f}},
                      c.hair, 0.075f);
            AddHeadband(t, c.trim, c.accent, 0.0f);
            break;
        case AnimeType::ONE_PIECE: {  // short black hair under a wide straw hat with a red ribbon
            AddCap(t, c.hair);
            AddSpikes(t, {{100, -35, 0.14f}, {-100, -35, 0.14f}, {165, -20, 0.12f}, {-165, -20, 0.12f}}, c.hair,
                      0.06f);
            const float brim = kHeadCentre + 0.15f;
            Part("Brim", t, engine::MakePrism(0.44f, 0.025f, 24), c.accent, Vector3(0, brim, 0));
            Part("Crown", t, engine::MakePrism(0.215f, 0.17f, 16), c.accent, Vector3(0, brim + 0.09f, 0));
            Part("Ribbon", t, engine::MakePrism(0.22f, 0.05f, 16), c.top, Vector3(0, brim + 0.04f, 0));
            break;
        }
        case AnimeType::BLEACH:  // bright orange, messy spikes
            AddCap(t, c.hair);
            AddSpikes(t, {{0, 40, 0.3f}, {30, 55, 0.32f}, {-30, 55, 0.32f}, {60, 30, 0.28f}, {-60, 30, 0.28f},
                          {100, 25, 0.24f}, {-100, 25, 0.24f}, {150, 20, 0.2f}, {-150, 20, 0.2f}, {180, 5, 0.18f}},
                      c.hair, 0.08f);
            break;
        case AnimeType::ATTACK_ON_THE_TITAN:  // short brown hair parted over the brow, the nape trimmed
            AddCap(t, c.hair);
            for (float side : {-1.0f, 1.0f})
                Part("Fringe", t, engine::MakeBox({0.2f, 0.07f, 0.06f}), c.hair,
                     Vector3(0.08f * side, kHeadCentre + 0.1f, 0.17f), Vector3(-20, 0, -22.0f * side));
            AddSpikes(t, {{0, -50, 0.16f}, {40, -45, 0.14f}, {-40, -45, 0.14f}}, c.hair, 0.08f);
            break;
        case AnimeType::DEMON_SLAYER:  // dark red tufts, a scar on the brow, card earrings
            AddCap(t, c.hair);
            AddSpikes(t, {{0, 35, 0.22f}, {45, 40, 0.22f}, {-45, 40, 0.22f}, {95, 25, 0.2f}, {-95, 25, 0.2f},
                          {150, 30, 0.16f}, {-150, 30, 0.16f}},
                      c.hair, 0.08f);
            Part("Scar", t, engine::MakeBox({0.08f, 0.045f, 0.02f}), kRed, Vector3(-0.08f, kHeadCentre + 0.04f, 0.2f));
            for (float side : {-1.0f, 1.0f}) {
                Part("Earring", t, engine::MakeBox({0.015f, 0.12f, 0.06f}), kWhite,
                     Vector3(0.225f * side, kHeadCentre - 0.13f, 0.02f));
                Part("EarringSun", t, engine::MakeBox({0.02f, 0.04f, 0.035f}), kRed,
                     Vector3(0.228f * side, kHeadCentre - 0.13f, 0.02f));
            }
            break;
        case AnimeType::ONE_PUNCH_MAN:  // bald and shining
            Part("Scalp", t, engine::MakeSphere(kCapRadius, 14, 7), c.hair, kCapCentre);
            break;
        case AnimeType::FAIRY_TAIL:  // wild pink spikes every way
            AddCap(t, c.hair);
            AddSpikes(t, {{0, 20, 0.3f}, {30, 50, 0.3f}, {-30, 50, 0.3f}, {65, 15, 0.3f}, {-65, 15, 0.3f},
                          {0, 75, 0.26f}, {110, 35, 0.26f}, {-110, 35, 0.26f}, {150, 10, 0.2f}, {-150, 10, 0.2f},
                          {180, 25, 0.18f}},
                      c.hair, 0.085f);
            break;
        case AnimeType::KAKASHI:  // silver hair swept up to one side, a mask, the band over one eye
            AddCap(t, c.hair);
            AddSpikes(t, {{40, 50, 0.42f}, {70, 45, 0.4f}, {100, 40, 0.34f}, {10, 55, 0.38f}, {-25, 45, 0.3f},
                          {140, 35, 0.26f}, {-70, 25, 0.2f}},
                      c.hair, 0.09f);
            Part("Mask", t, engine::MakeBox({0.44f, 0.15f, 0.34f}), c.trim, Vector3(0, kHeadCentre - 0.08f, 0.05f));
            AddHeadband(t, c.trim, c.accent, -14.0f);
            break;
        case AnimeType::MY_HERO_ACADEMIA:  // a mop of dark green curls
        default: {
            const Vector3 curls[] = {{0.0f, 0.16f, -0.02f},  {0.11f, 0.13f, 0.02f},  {-0.11f, 0.13f, 0.02f},
                                     {0.06f, 0.1f, 0.13f},   {-0.06f, 0.1f, 0.14f},  {0.16f, 0.05f, -0.08f},
                                     {-0.16f, 0.05f, -0.08f}, {0.0f, 0.09f, -0.17f}, {0.1f, 0.16f, -0.1f},
                                     {-0.1f, 0.16f, -0.1f},  {0.18f, 0.08f, 0.08f},  {-0.18f, 0.08f, 0.08f}};
            AddCap(t, c.hair);
            const MeshPtr curl = engine::MakeSphere(0.1f, 8, 4);
            const engine::MaterialPtr paint = Paint("Curl", c.hair);
            for (const Vector3& at : curls) AddMeshPart("Curl", t, curl, paint, Vector3(0, kHeadCentre, 0) + at);
            break;
        }
    }
}

// ---- Shirts: the torso on the piece itself, sleeves that follow the arms, then collars, belts and patterns. ----

constexpr float kTorsoHeight = kShoulderHeight - kHipHeight;
constexpr float kFront = 0.152f;  // just in front of the torso's face, piece units

enum class Sleeves { None, Short, Long, Wide };

void AddSleeves(Transform& t, Sleeves sleeves, Color colour) {
    // Both sides share the mesh and the material, so the pair draws as one batch.
    MeshPtr mesh;
    Vector3 at;
    switch (sleeves) {
        case Sleeves::None: return;
        case Sleeves::Short: mesh = engine::MakeCapsule(0.09f, 0.24f, 8), at = Vector3(0.33f, 0.17f, 0); break;
        case Sleeves::Long: mesh = engine::MakeCapsule(0.08f, 0.44f, 8), at = Vector3(0.32f, 0.07f, 0); break;
        case Sleeves::Wide:  // a kimono's sleeve, hanging square below the arm
            mesh = engine::MakeBox({0.17f, 0.36f, 0.26f}), at = Vector3(0.35f, 0.06f, 0);
            break;
    }
    const engine::MaterialPtr paint = Paint("Sleeve", colour);
    for (float side : {-1.0f, 1.0f})
        AddMeshPart(side < 0 ? "SleeveLeft" : "SleeveRight", t, mesh, paint, Vector3(at.x * side, at.y, at.z),
                    Vector3(0, 0, 12.0f * side));
}

void AddBelt(Transform& t, Color colour) {
    Part("Belt", t, engine::MakeBox({0.53f, 0.09f, 0.33f}), colour, Vector3(0, -0.26f, 0));
}

/// Two strips meeting low on the chest: the crossed front of a gi or a robe.
void AddVee(Transform& t, Color colour) {
    for (float side : {-1.0f, 1.0f})
        Part("Collar", t, engine::MakeBox({0.07f, 0.3f, 0.02f}), colour, Vector3(0.065f * side, 0.17f, kFront),
             Vector3(0, 0, 24.0f * side));
}

/// A standing ring round the neck.
void AddHighCollar(Transform& t, Color colour, float radius = 0.15f) {
    Part("Collar", t, engine::MakePrism(radius, 0.1f, 12), colour, Vector3(0, kTorsoHeight * 0.5f + 0.03f, 0));
}

/// An open front: a strip of `inside` down the chest, edged with `edge` when it has one.
void AddOpenFront(Transform& t, Color inside, Color edge) {
    Part("Chest", t, engine::MakeBox({0.14f, 0.56f, 0.02f}), inside, Vector3(0, 0.0f, kFront));
    if (edge.a > 0.0f)
        for (float side : {-1.0f, 1.0f})
            Part("Edge", t, engine::MakeBox({0.035f, 0.56f, 0.025f}), edge, Vector3(0.085f * side, 0.0f, kFront));
}

void AddCape(Transform& t, Color colour, float length) {
    Part("Back", t, engine::MakeBox({0.5f, length, 0.03f}), colour, Vector3(0, 0.3f - length * 0.5f, -0.175f));
}

void AddShirtLook(GameObject& piece, AnimeType theme) {
    const ThemeLook& look = LookOf(theme);
    const OutfitColours& c = look.outfit;
    Transform& t = piece.transform();
    auto& torso = piece.AddComponent<engine::MeshRenderer>();
    torso.mesh = engine::MakeBox({0.5f, kTorsoHeight, 0.3f});
    torso.SetSharedMaterial(Paint(piece.name, c.top));
    switch (theme) {
        case AnimeType::DRAGONBALL:  // an orange gi over a blue undershirt, a blue belt knotted in front
            AddSleeves(t, Sleeves::Short, c.top);
            AddVee(t, c.trim);
            AddBelt(t, c.trim);
            Part("Knot", t, engine::MakeBox({0.1f, 0.09f, 0.05f}), c.trim, Vector3(0, -0.26f, 0.17f));
            for (float side : {-1.0f, 1.0f})
                Part("Tail", t, engine::MakeBox({0.05f, 0.17f, 0.02f}), c.trim, Vector3(0.04f * side, -0.37f, 0.18f),
                     Vector3(0, 0, 8.0f * side));
            Part("Badge", t, engine::MakePrism(0.06f, 0.02f, 12), kWhite, Vector3(-0.13f, 0.14f, kFront),
                 Vector3(90, 0, 0));
            break;
        case AnimeType::NARUTO:  // an orange track jacket, black shoulders and collar, a white zip
            AddSleeves(t, Sleeves::Long, c.top);
            AddHighCollar(t, c.trim);
            for (float side : {-1.0f, 1.0f})
                Part("Shoulder", t, engine::MakeBox({0.2f, 0.07f, 0.32f}), c.trim, Vector3(0.16f * side, 0.28f, 0));
            Part("Zip", t, engine::MakeBox({0.03f, 0.52f, 0.02f}), kWhite, Vector3(0, -0.02f, kFront));
            Part("Swirl", t, engine::MakePrism(0.09f, 0.02f, 12), kRed, Vector3(0, 0.05f, -kFront), Vector3(90, 0, 0));
            break;
        case AnimeType::ONE_PIECE:  // an open red vest without sleeves, a yellow sash
            AddOpenFront(t, kSkin, kNone);
            AddBelt(t, c.trim);
            Part("SashEnd", t, engine::MakeBox({0.08f, 0.2f, 0.03f}), c.trim, Vector3(0.2f, -0.38f, 0.15f),
                 Vector3(0, 0, -10));
            break;
        case AnimeType::BLEACH:  // a black robe with wide sleeves, crossed white at the neck, a white sash
            AddSleeves(t, Sleeves::Wide, c.top);
            AddVee(t, c.trim);
            AddBelt(t, c.accent);
            break;
        case AnimeType::ATTACK_ON_THE_TITAN:  // a short brown jacket over a white shirt, harness straps, a green cape
            AddSleeves(t, Sleeves::Long, c.top);
            AddOpenFront(t, c.trim, kNone);
            for (float side : {-1.0f, 1.0f})
                Part("Strap", t, engine::MakeBox({0.045f, 0.58f, 0.02f}), c.accent, Vector3(0.13f * side, 0.0f, kFront + 0.01f));
            Part("ChestStrap", t, engine::MakeBox({0.5f, 0.045f, 0.32f}), c.accent, Vector3(0, 0.08f, 0));
            AddBelt(t, c.accent);
            AddCape(t, look.secondary, 0.66f);
            break;
        case AnimeType::DEMON_SLAYER: {  // a checked haori: dark squares on green, front and back
            AddSleeves(t, Sleeves::Wide, c.top);
            const MeshPtr square = engine::MakeBox({0.125f, 0.15f, 0.02f});
            const engine::MaterialPtr paint = Paint("Check", c.accent);
            for (int row = 0; row < 4; ++row)
                for (int col = 0; col < 4; ++col) {
                    if ((row + col) % 2) continue;
                    const Vector3 at(-0.1875f + 0.125f * float(col), 0.225f - 0.15f * float(row), kFront);
                    AddMeshPart("Check", t, square, paint, at);
                    AddMeshPart("Check", t, square, paint, Vector3(-at.x, at.y, -kFront));
                }
            AddBelt(t, c.trim);
            break;
        }
        case AnimeType::ONE_PUNCH_MAN:  // a yellow suit, a long white cape, a black belt with a round buckle
            AddSleeves(t, Sleeves::Long, c.top);
            AddCape(t, c.accent, 0.9f);
            for (float side : {-1.0f, 1.0f})
                Part("CapeClasp", t, engine::MakeSphere(0.05f, 8, 4), kGold, Vector3(0.18f * side, 0.27f, 0.12f));
            AddBelt(t, c.trim);
            Part("Buckle", t, engine::MakePrism(0.055f, 0.02f, 12), kGold, Vector3(0, -0.26f, 0.17f), Vector3(90, 0, 0));
            break;
        case AnimeType::FAIRY_TAIL:  // an open black vest edged gold, a white scaled scarf
            AddOpenFront(t, kSkin, c.trim);
            AddHighCollar(t, c.accent, 0.17f);
            for (int k = 0; k < 3; ++k)
                Part("ScarfEnd", t, engine::MakeBox({0.1f, 0.09f, 0.03f}), c.accent,
                     Vector3(0.12f, 0.22f - 0.1f * float(k), -0.17f), Vector3(0, 0, 6.0f * float(k)));
            AddBelt(t, c.top);
            break;
        case AnimeType::KAKASHI:  // a green flak vest with pouches over a navy shirt
            AddSleeves(t, Sleeves::Long, c.trim);
            AddHighCollar(t, c.top, 0.16f);
            for (float side : {-1.0f, 1.0f})
                for (float y : {0.1f, -0.07f})
                    Part("Pouch", t, engine::MakeBox({0.12f, 0.1f, 0.05f}), Shade(c.top, 0.8f),
                         Vector3(0.12f * side, y, kFront + 0.015f));
            AddBelt(t, c.trim);
            break;
        case AnimeType::MY_HERO_ACADEMIA:  // a green hero suit with white seams and a red belt
        default:
            AddSleeves(t, Sleeves::Long, c.top);
            AddVee(t, c.accent);
            Part("Seam", t, engine::MakeBox({0.03f, 0.3f, 0.02f}), c.accent, Vector3(0, -0.08f, kFront));
            AddHighCollar(t, c.accent, 0.13f);
            AddBelt(t, c.trim);
            break;
    }
}

// ---- Trousers: each leg posed with its joint, from the hip down to a hem, boots or bare shins below. ----

struct Cut {
    float upper;      // radius from the hip to the knee
    float lower;      // radius from the knee to the hem (wider: a hakama or a gi)
    float hem;        // height of the legs' bottom edge; bare shins below it if `shin` is set
    float boot;       // height of the boots, 0: none
    Color bootColour;
    Color shin;       // bare skin or wraps under the hem
    Color band;       // a ring round the leg (a bandage, a strap, a cuff, a knee pad)
    float bandAt;
};

Cut CutOf(AnimeType theme, const OutfitColours& c) {
    switch (theme) {
        case AnimeType::DRAGONBALL: return {0.13f, 0.145f, 0.14f, 0.2f, c.accent, kNone, kNone, 0};
        case AnimeType::NARUTO: return {0.11f, 0.11f, 0.1f, 0.07f, c.trim, kNone, kWhite, 0.62f};
        case AnimeType::ONE_PIECE: return {0.125f, 0.125f, 0.48f, 0.05f, kSandal, kSkin, Shade(c.bottom, 1.3f), 0.5f};
        case AnimeType::BLEACH: return {0.13f, 0.19f, 0.08f, 0.06f, kWhite, kNone, kNone, 0};
        case AnimeType::ATTACK_ON_THE_TITAN: return {0.105f, 0.105f, 0.1f, 0.42f, c.accent, kNone, c.accent, 0.64f};
        case AnimeType::DEMON_SLAYER: return {0.13f, 0.18f, 0.3f, 0.05f, kSandal, kWhite, kNone, 0};
        case AnimeType::ONE_PUNCH_MAN: return {0.105f, 0.105f, 0.1f, 0.3f, kRed, kNone, kNone, 0};
        case AnimeType::FAIRY_TAIL: return {0.12f, 0.135f, 0.32f, 0.05f, kInk, kSkin, kNone, 0};
        case AnimeType::KAKASHI: return {0.105f, 0.105f, 0.1f, 0.07f, c.trim, kNone, kWhite, 0.22f};
        default: return {0.11f, 0.11f, 0.1f, 0.28f, kRed, kNone, kWhite, 0.45f};
    }
}

void AddTrousersLook(Transform& t, AnimeType theme) {
    const OutfitColours& c = LookOf(theme).outfit;
    const Cut cut = CutOf(theme, c);
    constexpr float knee = 0.45f;
    // One leg's parts, then placed on both sides: the pair shares each mesh and draws as one batch per part.
    struct LegPart {
        MeshPtr mesh;
        engine::MaterialPtr paint;
        Vector3 at;  // of the right leg
    };
    std::vector<LegPart> parts;
    const auto tube = [&](float radius, float from, float to, Color colour) {
        parts.push_back({engine::MakePrism(radius, to - from, 10), Paint("Leg", colour), Vector3(0.12f, (from + to) * 0.5f, 0)});
    };
    if (cut.lower != cut.upper && cut.hem < knee) {
        tube(cut.upper, knee, kHipHeight, c.bottom);
        tube(cut.lower, cut.hem, knee, c.bottom);
    } else {
        tube(cut.upper, cut.hem, kHipHeight, c.bottom);
    }
    if (cut.shin.a > 0.0f) tube(0.075f, 0.05f, cut.hem, cut.shin);
    if (cut.band.a > 0.0f) tube(cut.upper + 0.01f, cut.bandAt - 0.035f, cut.bandAt + 0.035f, cut.band);
    if (cut.boot > 0.0f)
        parts.push_back({engine::MakeBox({0.17f, cut.boot, 0.25f}), Paint("Boot", cut.bootColour),
                         Vector3(0.12f, cut.boot * 0.5f, 0.03f)});
    for (float side : {-1.0f, 1.0f})
        for (const LegPart& part : parts)
            AddMeshPart(side < 0 ? "LegLeft" : "LegRight", t, part.mesh, part.paint,
                        Vector3(part.at.x * side, part.at.y, part.at.z));
    Part("Waist", t, engine::MakeBox({0.48f, 0.1f, 0.3f}), c.trim, Vector3(0, kHipHeight, 0));
}

}  // namespace

void AddFace(Transform& head) {
    // Children of the head, so they turn with it; under the fringe of every cap of hair.
    const MeshPtr eye = engine::MakeSphere(0.032f, 8, 4);
    const engine::MaterialPtr dark = Paint("Eye", {0.10f, 0.10f, 0.16f, 1.0f});
    for (float side : {-1.0f, 1.0f})
        AddMeshPart("Eye", head, eye, dark, Vector3(0.075f * side, 0.02f, kHeadRadius - 0.02f));
}

engine::MaterialPtr Paint(const std::string& name, Color color) {
    engine::MaterialPtr material = engine::Material::Create(name);
    material->color = color;
    return material;
}

GameObject& AddMeshPart(const std::string& name, Transform& parent, MeshPtr mesh, engine::MaterialPtr material,
                        Vector3 position, Vector3 euler) {
    GameObject& object = GameObject::Create(name, &parent);
    object.transform().SetLocalPosition(position);
    object.transform().SetLocalEulerAngles(euler);
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.SetSharedMaterial(std::move(material));
    return object;
}

void AddPieceLook(GameObject& piece, ClothType slot, AnimeType theme) {
    switch (slot) {
        case ClothType::HEAD: AddHeadLook(piece.transform(), theme); break;
        case ClothType::SHIRT: AddShirtLook(piece, theme); break;
        case ClothType::PANT: AddTrousersLook(piece.transform(), theme); break;
    }
}

Vector3 PieceOrigin(ClothType slot) {
    // The shirt's torso is drawn on the piece itself, so the piece stands at the torso's centre.
    return slot == ClothType::SHIRT ? Vector3(0, (kShoulderHeight + kHipHeight) * 0.5f, 0) : Vector3(0.0f);
}

void AddOutfitPieces(Transform& parent) {
    for (int slot = 0; slot < 3; ++slot) {
        for (int theme = 1; theme <= kThemeCount; ++theme) {
            GameObject& piece = PieceObject(parent, ClothType(slot), AnimeType(theme));
            piece.transform().SetLocalPosition(PieceOrigin(ClothType(slot)));
            AddPieceLook(piece, ClothType(slot), AnimeType(theme));
        }
    }
}

CharacterModel AddCharacterModel(GameObject& root) {
    const Color skin{0.98f, 0.84f, 0.70f, 1.0f};
    const Color under{0.25f, 0.25f, 0.3f, 1.0f};
    GameObject& model = GameObject::Create("Model", &root.transform());
    Transform& m = model.transform();
    // The bare body, under every piece: what shows of a slot left empty.
    AddFace(Part("Head", m, engine::MakeSphere(kHeadRadius, 16, 8), skin, Vector3(0, kHeadCentre, 0)).transform());
    // Inside every shirt's box, so no shirt shows the body through its front or back.
    Part("Torso", m, engine::MakeBox({0.46f, kShoulderHeight - kHipHeight - 0.04f, 0.27f}), under,
         Vector3(0, (kShoulderHeight + kHipHeight) * 0.5f, 0));
    for (float side : {-1.0f, 1.0f})
        Part(side < 0 ? "LegLeft" : "LegRight", m, engine::MakeCapsule(0.09f, kHipHeight, 8), under,
             Vector3(0.12f * side, kHipHeight * 0.5f, 0));
    GameObject& left = Part("HandLeft", m, engine::MakeSphere(0.07f, 8, 4), skin, Vector3(-0.36f, 1.0f, 0.05f));
    GameObject& right = Part("HandRight", m, engine::MakeSphere(0.07f, 8, 4), skin, Vector3(0.36f, 1.0f, 0.05f));
    GameObject& outfit = GameObject::Create("Outfit", &m);
    AddOutfitPieces(outfit.transform());
    return {m, left.transform(), right.transform()};
}

std::vector<Weapon> AddWeapons(const CharacterModel& model) {
    std::vector<Weapon> weapons;
    for (int value = 1; value <= kThemeCount; ++value) {
        const AnimeType theme = AnimeType(value);
        const ThemeLook& look = LookOf(theme);
        const std::string name = Constants::ToString(theme);
        MeshPtr mesh;
        Vector3 position(0.0f, 0.0f, 0.15f);
        Vector3 euler(90.0f, 0.0f, 0.0f);  // pointing forward out of the fist
        switch (theme) {
            case AnimeType::BLEACH:
            case AnimeType::DEMON_SLAYER:
            case AnimeType::ATTACK_ON_THE_TITAN:  // blades
                mesh = engine::MakeBox({0.05f, 0.9f, 0.02f});
                position = Vector3(0.0f, 0.0f, 0.45f);
                break;
            case AnimeType::NARUTO:
            case AnimeType::KAKASHI:  // kunai
                mesh = engine::MakeCone(0.04f, 0.25f, 6);
                break;
            default:  // fighters with bare fists: gloves or wrist bands
                mesh = engine::MakeSphere(0.1f, 10, 5);
                position = Vector3(0.0f);
                euler = Vector3(0.0f);
                break;
        }
        Weapon weapon;
        weapon.AnimeType = theme;
        for (bool right : {false, true}) {
            Transform& hand = right ? *model.rightHand : *model.leftHand;
            GameObject& object = Part(name + (right ? " Weapon Right" : " Weapon Left"), hand, mesh,
                                      theme == AnimeType::BLEACH ? look.primary : look.secondary, position, euler);
            object.SetActive(false);
            (right ? weapon.rightWeaponObject : weapon.leftWeaponObject) = object;
        }
        weapons.push_back(weapon);
    }
    return weapons;
}

}  // namespace content
// clang-format on
