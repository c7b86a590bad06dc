#include "content/lab/OutfitCatalogue.h"

#include "content/lab/ThemeLooks.h"
#include "engine/core/Material.h"
#include "engine/core/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/lab/ClothData.h"

#include <string>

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

void AddHead(Transform& parent, AnimeType theme) {
    const ThemeLook& look = LookOf(theme);
    GameObject& piece = PieceObject(parent, ClothType::HEAD, theme);
    Transform& t = piece.transform();
    const Vector3 top(0.0f, kHeadCentre + 0.05f, 0.0f);
    // Each theme's hair or headwear, with its renderers on direct children only.
    switch (theme) {
        case AnimeType::DRAGONBALL:
        case AnimeType::FAIRY_TAIL:
        case AnimeType::KAKASHI:
            Part("Hair", t, engine::MakeSphere(kHeadRadius + 0.03f, 12, 6), look.primary, top);
            for (int i = 0; i < 5; ++i) {
                const float yaw = -60.0f + 30.0f * float(i);
                const float tilt = theme == AnimeType::KAKASHI ? 50.0f : 25.0f;
                Part("Spike", t, engine::MakeCone(0.08f, 0.32f, 6), look.primary, top + Vector3(0, 0.12f, -0.04f),
                     Vector3(-tilt, yaw, 0.0f));
            }
            if (theme == AnimeType::KAKASHI)
                Part("Mask", t, engine::MakeBox({0.36f, 0.14f, 0.2f}), look.secondary,
                     Vector3(0, kHeadCentre - 0.1f, 0.1f));
            break;
        case AnimeType::NARUTO:
            Part("Hair", t, engine::MakeSphere(kHeadRadius + 0.03f, 12, 6), look.primary, top);
            Part("Headband", t, engine::MakePrism(kHeadRadius + 0.04f, 0.07f, 16), look.secondary,
                 Vector3(0, kHeadCentre + 0.06f, 0));
            break;
        case AnimeType::ONE_PIECE:
            Part("Brim", t, engine::MakeDisc(0.42f, 24), Color{0.95f, 0.82f, 0.45f, 1.0f},
                 Vector3(0, kHeadCentre + 0.14f, 0));
            Part("Crown", t, engine::MakePrism(0.2f, 0.16f, 16), Color{0.95f, 0.82f, 0.45f, 1.0f},
                 Vector3(0, kHeadCentre + 0.22f, 0));
            Part("Ribbon", t, engine::MakePrism(0.205f, 0.05f, 16), look.primary, Vector3(0, kHeadCentre + 0.17f, 0));
            break;
        case AnimeType::ONE_PUNCH_MAN:
            Part("Scalp", t, engine::MakeSphere(kHeadRadius + 0.01f, 14, 7), Color{0.98f, 0.84f, 0.70f, 1.0f},
                 Vector3(0, kHeadCentre + 0.01f, 0));
            break;
        case AnimeType::MY_HERO_ACADEMIA:
            for (int i = 0; i < 6; ++i) {
                const float x = -0.15f + 0.06f * float(i);
                Part("Curl", t, engine::MakeSphere(0.11f, 8, 4), look.primary,
                     top + Vector3(x, 0.08f + 0.03f * float(i % 2), -0.03f));
            }
            break;
        default:  // BLEACH, ATTACK_ON_THE_TITAN, DEMON_SLAYER: a cap of hair with a tail or a scar band
            Part("Hair", t, engine::MakeSphere(kHeadRadius + 0.03f, 12, 6), look.primary, top);
            Part("Tail", t, engine::MakeCapsule(0.06f, 0.3f, 8), look.secondary, top + Vector3(0, -0.1f, -0.2f),
                 Vector3(30.0f, 0, 0));
            break;
    }
}

void AddShirt(Transform& parent, AnimeType theme) {
    const ThemeLook& look = LookOf(theme);
    GameObject& piece = PieceObject(parent, ClothType::SHIRT, theme);
    // The torso sits on the piece itself, the trims on its children.
    auto& torso = piece.AddComponent<engine::MeshRenderer>();
    torso.mesh = engine::MakeBox({0.5f, kShoulderHeight - kHipHeight, 0.3f});
    torso.SetSharedMaterial(Paint(piece.name, look.primary));
    piece.transform().SetLocalPosition(Vector3(0, (kShoulderHeight + kHipHeight) * 0.5f, 0));
    Transform& t = piece.transform();
    Part("Belt", t, engine::MakeBox({0.52f, 0.08f, 0.32f}), look.secondary, Vector3(0, -0.26f, 0));
    for (float side : {-1.0f, 1.0f})
        Part(side < 0 ? "SleeveLeft" : "SleeveRight", t, engine::MakeCapsule(0.08f, 0.42f, 8), look.primary,
             Vector3(0.32f * side, 0.08f, 0), Vector3(0, 0, 12.0f * side));
    if (theme == AnimeType::DRAGONBALL || theme == AnimeType::ONE_PUNCH_MAN)  // a cape or a training vest
        Part("Back", t, engine::MakeBox({0.46f, 0.6f, 0.04f}), look.secondary, Vector3(0, 0.0f, -0.18f));
}

void AddPants(Transform& parent, AnimeType theme) {
    const ThemeLook& look = LookOf(theme);
    GameObject& piece = PieceObject(parent, ClothType::PANT, theme);
    Transform& t = piece.transform();
    for (float side : {-1.0f, 1.0f})
        Part(side < 0 ? "LegLeft" : "LegRight", t, engine::MakePrism(0.1f, kHipHeight - 0.1f, 10), look.primary,
             Vector3(0.12f * side, kHipHeight * 0.5f + 0.05f, 0));
    Part("Waist", t, engine::MakeBox({0.48f, 0.1f, 0.3f}), look.secondary, Vector3(0, kHipHeight, 0));
}

}  // namespace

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

void AddOutfitPieces(Transform& parent) {
    for (int theme = 1; theme <= kThemeCount; ++theme) AddHead(parent, AnimeType(theme));
    for (int theme = 1; theme <= kThemeCount; ++theme) AddShirt(parent, AnimeType(theme));
    for (int theme = 1; theme <= kThemeCount; ++theme) AddPants(parent, AnimeType(theme));
}

CharacterModel AddCharacterModel(GameObject& root) {
    const Color skin{0.98f, 0.84f, 0.70f, 1.0f};
    const Color under{0.25f, 0.25f, 0.3f, 1.0f};
    GameObject& model = GameObject::Create("Model", &root.transform());
    Transform& m = model.transform();
    // The bare body, under every piece: what shows of a slot left empty.
    Part("Head", m, engine::MakeSphere(kHeadRadius, 16, 8), skin, Vector3(0, kHeadCentre, 0));
    Part("Torso", m, engine::MakeCapsule(0.22f, kShoulderHeight - kHipHeight + 0.2f, 12), under,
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
