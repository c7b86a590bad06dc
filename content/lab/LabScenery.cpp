#include "content/lab/LabScenery.h"

#include "content/lab/OutfitCatalogue.h"
#include "content/lab/ThemeLooks.h"
#include "content/player/HeroPose.h"
#include "content/player/HeroTemplate.h"
#include "engine/animation/Animator.h"
#include "engine/animation/PosedFigure.h"
#include "engine/core/GameObject.h"
#include "engine/core/Material.h"
#include "engine/core/Mesh.h"
#include "engine/core/Template.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/lab/ClothManager.h"
#include "game/lab/ClothSelectionAnimation.h"
#include "game/lab/ClothSelectionItem.h"
#include "game/lab/FxLabManager.h"
#include "game/lab/LabCharacter.h"
#include "game/player/PlayerConfigurator.h"

#include <string>

namespace content {

namespace {

using AnimeType = Constants::AnimeType;
using ClothType = Constants::ClothType;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

constexpr int kThemeCount = 10;

// Where things stand, world units from the lab root. The lab camera stands at (0, 1.6, -5) looking along +z: the
// display character faces it from the podium, the strip runs across the lower part of the view in front of the
// podium, scaled down so a few items show at once, and the second character stands far off to the side, where
// only its own camera sees it.
constexpr Vector3 kCharacterAt{0.0f, 0.0f, 0.0f};
constexpr Vector3 kFxSpotAt{0.0f, 0.9f, -0.4f};
constexpr Vector3 kStripAt{0.0f, 0.3f, -2.7f};
constexpr float kStripScale = 0.25f;
constexpr Vector3 kPreviewAt{60.0f, 0.0f, 0.0f};
constexpr Vector3 kPreviewCameraAt{60.0f, 1.1f, -3.4f};
constexpr int kPreviewPixels = 256;
// Facing the camera: a yaw of 180 degrees turns +z towards -z.
constexpr Vector3 kFacingCamera{0.0f, 180.0f, 0.0f};
// Seconds of each theme's move on the display character.
constexpr float kThemeMoveSeconds = 1.2f;

// The piece an item shows above its pedestal: the very look the character wears, scaled up into strip units,
// turned to the camera, a head piece on a bare head so the hair reads as hair.
void AddItemPiece(Transform& item, ClothType slot, AnimeType theme) {
    struct Framing {
        Vector3 centre;  // the piece's middle on the body, world units from the feet
        float scale;
    };
    const Framing framing = slot == ClothType::HEAD    ? Framing{{0.0f, 1.75f, 0.0f}, 1.7f}
                            : slot == ClothType::SHIRT ? Framing{{0.0f, 1.12f, 0.0f}, 1.45f}
                                                       : Framing{{0.0f, 0.45f, 0.0f}, 1.2f};
    GameObject& look = GameObject::Create("Look", &item);
    look.transform().SetLocalScale(Vector3(framing.scale));
    look.transform().SetLocalEulerAngles(kFacingCamera);
    look.transform().SetLocalPosition(Vector3(0.0f, 0.9f, 0.0f) - framing.centre * framing.scale);
    GameObject& piece = GameObject::Create(Constants::ToString(theme), &look.transform());
    piece.transform().SetLocalPosition(PieceOrigin(slot));
    if (slot == ClothType::HEAD)
        AddFace(AddMeshPart("Head", look.transform(), engine::MakeSphere(0.22f, 14, 7),
                            Paint("Item Head", {0.98f, 0.84f, 0.70f, 1.0f}), {0.0f, 1.66f, 0.0f})
                    .transform());
    AddPieceLook(piece, slot, theme);
}

void AddItem(Transform& row, ClothType slot, AnimeType theme, int index, const LabSettings& settings,
             const engine::MaterialPtr& lockMaterial, const engine::MaterialPtr& pedestal,
             const engine::MaterialPtr& chainMetal) {
    GameObject& object = GameObject::Create(ClothData::MakeId(slot, theme), &row);
    object.transform().SetLocalPosition({settings.offsetX * float(index), 0.0f, 0.0f});
    object.AddComponent<ClothSelectionAnimation>();
    AddMeshPart("Pedestal", object.transform(), engine::MakePrism(0.7f, 0.3f, 20), pedestal, {0.0f, 0.15f, 0.0f});
    AddMeshPart("PedestalRim", object.transform(), engine::MakePrism(0.76f, 0.07f, 20), chainMetal, {0.0f, 0.3f, 0.0f});
    AddItemPiece(object.transform(), slot, theme);
    // The chain: two bars crossed over the piece's front.
    GameObject& chain = GameObject::Create("Chain", &object.transform());
    for (float tilt : {-35.0f, 35.0f})
        AddMeshPart("Bar", chain.transform(), engine::MakeBox({1.3f, 0.12f, 0.12f}), chainMetal, {0.0f, 0.85f, -0.6f},
                    {0.0f, 0.0f, tilt});
    AddMeshPart("Padlock", chain.transform(), engine::MakeBox({0.36f, 0.3f, 0.14f}), chainMetal, {0.0f, 0.72f, -0.68f});
    AddMeshPart("Shackle", chain.transform(), engine::MakePrism(0.12f, 0.14f, 10), chainMetal, {0.0f, 0.92f, -0.68f});
    chain.SetActive(false);
    GameObject& holder = GameObject::Create("Item", &object.transform());
    ClothSelectionItem& item = holder.AddComponent<ClothSelectionItem>();
    item.ClothType = slot;
    item.AnimeType = theme;
    item.lockMaterial = lockMaterial;
    item.lockedChain = chain;
}

engine::Template ThemeBurst(AnimeType theme) {
    return engine::Template(Constants::ToString(theme) + " Burst", [theme](GameObject& root) {
        const ThemeLook& look = LookOf(theme);
        auto& particles = root.AddComponent<engine::ParticleSystem>();
        // A flourish round the character, not a cloud: few small sparks that shrink away, so that the camera's
        // move forward at the end of the selection passes through a handful of dots rather than a smear.
        particles.duration = 1.0f;
        particles.rateOverTime = 0.0f;
        particles.bursts = {{0.0f, 14}};
        particles.shape = engine::ParticleShape::Sphere;
        particles.shapeRadius = 0.25f;
        particles.startLifetime = {0.35f, 0.6f};
        particles.startSpeed = {look.particleSpeed * 0.25f, look.particleSpeed * 0.4f};
        particles.startSize = {look.particleSize * 0.18f, look.particleSize * 0.3f};
        particles.startColor = look.primary;
        particles.endColor = {look.secondary.r, look.secondary.g, look.secondary.b, 0.0f};
        particles.endSize = 0.0f;
        particles.gravityModifier = look.gravity;
        particles.simulationSpace = engine::ParticleSpace::World;
    });
}

void AddSelectionSparkle(Transform& anchor, ClothSelectionHandler& strip) {
    GameObject& sparkle = GameObject::Create("SelectionFx", &anchor);
    sparkle.transform().SetLocalPosition({0.0f, 0.2f, 0.0f});
    sparkle.transform().SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});  // the cone points up
    auto& particles = sparkle.AddComponent<engine::ParticleSystem>();
    particles.loop = true;
    particles.playOnAwake = true;
    particles.rateOverTime = 12.0f;
    particles.shapeRadius = 0.6f;
    particles.coneAngle = 10.0f;
    particles.startLifetime = {0.6f, 1.0f};
    particles.startSpeed = {0.4f, 0.8f};
    particles.startSize = {0.04f, 0.08f};
    particles.startColor = {1.0f, 0.95f, 0.6f, 1.0f};
    particles.endColor = {1.0f, 1.0f, 1.0f, 0.0f};
    strip.fxSelection = particles;
}

// A character wearing nothing yet: the body, all thirty pieces hidden, and the catalogue over them.
ClothManager& AddDressableCharacter(GameObject& root) {
    AddArms(*AddCharacterModel(root).model);
    ClothManager& clothes = root.AddComponent<ClothManager>();
    clothes.CharacterTransform = root.transform();
    return clothes;
}

// The hero's figure and poses, with each theme's move as the special strike of that theme: the display character
// shows off what the head piece of the theme would do in a run.
std::shared_ptr<const engine::PoseSet> LabCharacterPoses() {
    static const std::shared_ptr<const engine::PoseSet> poses = [] {
        auto set = std::make_shared<engine::PoseSet>(*HeroPoses());
        for (int value = 1; value <= kThemeCount; ++value) {
            const PlayerConfigurator::AttackSetup* special = PlayerConfigurator::SpecialAttackSetup(AnimeType(value));
            const engine::PoseClip* strike = special ? set->Find(0, special->animation) : nullptr;
            if (!strike) continue;
            engine::PoseClip move = *strike;
            move.state = Constants::ToString(AnimeType(value));
            set->clips.push_back(std::move(move));
        }
        return set;
    }();
    return poses;
}

}  // namespace

engine::AnimatorControllerPtr LabCharacterController() {
    auto controller = std::make_shared<engine::AnimatorController>("LabCharacter");
    for (int value = 1; value <= kThemeCount; ++value) controller->AddTrigger(Constants::ToString(AnimeType(value)));
    engine::AnimatorLayer& base = controller->baseLayer();
    base.AddState("Idle", 1.5f, true);
    for (int value = 1; value <= kThemeCount; ++value) {
        const std::string theme = Constants::ToString(AnimeType(value));
        base.AddState(theme, kThemeMoveSeconds, false)
            .AddEvent(0.3f, "OnAnimationCombatStart")
            .AddEvent(0.9f, "OnAnimationCombatEnd");
        base.AddAnyStateTransition(theme).OnTrigger(theme);
        base.AddTransition(theme, "Idle").AtClipEnd();
    }
    return controller;
}

LabScenery BuildLabScenery(Transform& labRoot, const char* managerName, const LabSettings& settings) {
    LabScenery built;
    // One template, so that every reference is set before anything wakes, and the manager (the root) wakes
    // first: the display character subscribes to it when it is enabled.
    engine::Template scenery(managerName, [&settings, &built](GameObject& root) {
        LabManager& manager = root.AddComponent<LabManager>();
        built.labManager = manager;
        Transform& lab = root.transform();

        engine::MaterialPtr floor = Paint("Lab Floor", {0.32f, 0.34f, 0.42f, 1.0f});
        AddMeshPart("Podium", lab, engine::MakePrism(1.4f, 0.2f, 32), Paint("Lab Podium", {0.85f, 0.8f, 0.7f, 1.0f}),
                    kCharacterAt + Vector3(0.0f, -0.1f, 0.0f));
        AddMeshPart("PodiumRim", lab, engine::MakePrism(1.48f, 0.08f, 32),
                    Paint("Lab Podium Rim", {0.95f, 0.72f, 0.3f, 1.0f}), kCharacterAt + Vector3(0.0f, -0.08f, 0.0f));
        AddMeshPart("Floor", lab, engine::MakeDisc(12.0f, 48), floor, {0.0f, -0.2f, 0.0f});
        AddMeshPart("Backdrop", lab, engine::MakeBox({14.0f, 8.0f, 0.2f}),
                    Paint("Lab Backdrop", {0.20f, 0.22f, 0.36f, 1.0f}), {0.0f, 3.8f, 3.5f});
        // A pale halo on the backdrop behind the character, so its silhouette stands out against it.
        AddMeshPart("Halo", lab, engine::MakeDisc(2.0f, 40), Paint("Lab Halo", {0.36f, 0.38f, 0.58f, 1.0f}),
                    {0.0f, 1.4f, 3.39f}, {-90.0f, 0.0f, 0.0f});

        GameObject& display = GameObject::Create(kLabCharacter, &lab);
        display.transform().SetLocalPosition(kCharacterAt);
        display.transform().SetLocalEulerAngles(kFacingCamera);
        manager.ClothManager = AddDressableCharacter(display);
        display.AddComponent<engine::Animator>().controller = LabCharacterController();
        display.AddComponent<LabCharacter>();
        auto& figure = display.AddComponent<engine::PosedFigure>();
        figure.figure = display.transform().Find("Model");
        figure.poses = LabCharacterPoses();

        GameObject& preview = GameObject::Create(kLabPreviewCharacter, &lab);
        preview.transform().SetLocalPosition(kPreviewAt);
        preview.transform().SetLocalEulerAngles(kFacingCamera);
        ClothManager& previewClothes = AddDressableCharacter(preview);
        GameObject& eye = GameObject::Create(kLabPreviewCamera, &lab);
        eye.transform().SetLocalPosition(kPreviewCameraAt);
        eye.transform().SetLocalEulerAngles({6.0f, 0.0f, 0.0f});
        eye.AddComponent<engine::Camera>().fieldOfView = 40.0f;
        auto& picture = eye.AddComponent<engine::RenderTexture>();
        picture.width = picture.height = kPreviewPixels;
        built.preview = picture;

        GameObject& spot = GameObject::Create(kLabFxSpot, &lab);
        spot.transform().SetLocalPosition(kFxSpotAt);
        FxLabManager& effects = spot.AddComponent<FxLabManager>();
        for (int value = 1; value <= kThemeCount; ++value)
            effects.FxItems.push_back({AnimeType(value), ThemeBurst(AnimeType(value))});
        manager.FxLabManager = effects;

        GameObject& anchor = GameObject::Create(kLabStripAnchor, &lab);
        anchor.transform().SetLocalPosition(kStripAt);
        anchor.transform().SetLocalScale(Vector3(kStripScale));
        GameObject& circle = AddMeshPart(kLabSelectionCircle, anchor.transform(), engine::MakeDisc(0.95f, 32),
                                         Paint("Selection Circle", {1.0f, 0.85f, 0.3f, 1.0f}), {0.0f, 0.02f, 0.0f});
        GameObject& stripObject = GameObject::Create(kLabStrip, &anchor.transform());
        engine::MaterialPtr lock = Paint("Locked", {0.18f, 0.18f, 0.22f, 1.0f});
        engine::MaterialPtr pedestal = Paint("Pedestal", {0.88f, 0.88f, 0.95f, 1.0f});
        engine::MaterialPtr metal = Paint("Chain", {0.78f, 0.64f, 0.32f, 1.0f});
        for (int slot = 0; slot < 3; ++slot) {
            GameObject& row = GameObject::Create(Constants::ToString(ClothType(slot)), &stripObject.transform());
            for (int value = 1; value <= kThemeCount; ++value)
                AddItem(row.transform(), ClothType(slot), AnimeType(value), value - 1, settings, lock, pedestal, metal);
            row.SetActive(slot == 0);  // one row at a time, from the head
        }
        ClothSelectionHandler& strip = stripObject.AddComponent<ClothSelectionHandler>();
        strip.sensitivity = settings.sensitivity;
        strip.offsetX = settings.offsetX;
        strip.snapSpeed = settings.snapSpeed;
        strip.nbClothesToDisplay = settings.nbClothesToDisplay;
        strip.clothManagerRawImage = previewClothes;
        strip.objectCircleSelection = circle;
        AddSelectionSparkle(anchor.transform(), strip);
        built.strip = strip;
    });
    engine::Instantiate(scenery, &labRoot);
    return built;
}

}  // namespace content
