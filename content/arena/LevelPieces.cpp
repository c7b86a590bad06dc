// The small pieces: looks, gate, zone detector, arrow marker, bridge and crate.
#include "content/arena/ArenaTemplates.h"
#include "content/arena/PieceParts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mesh.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/arena/ArenaLayers.h"
#include "game/arena/ArrowZone.h"
#include "game/arena/Bridge.h"
#include "game/arena/Crate.h"
#include "game/arena/Gate.h"
#include "game/arena/TweenAnimation.h"
#include "game/arena/ZoneDetector.h"

using engine::GameObject;
using engine::Vector3;

namespace content {
namespace {

engine::MaterialPtr Paint(const char* name, engine::Color color) {
    engine::MaterialPtr material = engine::Material::Create(name);
    material->color = color;
    return material;
}

}  // namespace

const ArenaLooks& Looks() {
    static const ArenaLooks looks{
        .circleFloor = Paint("Arena Circle Floor", {0.42f, 0.62f, 0.40f, 1.0f}),
        .hexagonFloor = Paint("Arena Hexagon Floor", {0.74f, 0.60f, 0.40f, 1.0f}),
        .wall = Paint("Arena Wall", {0.56f, 0.53f, 0.62f, 1.0f}),
        .gateDefault = Paint("Gate Default", {0.30f, 0.30f, 0.38f, 1.0f}),
        .gateActive = Paint("Gate Active", {0.30f, 0.90f, 0.60f, 1.0f}),
        .bridge = Paint("Bridge", {0.62f, 0.43f, 0.26f, 1.0f}),
        .startFloor = Paint("Start Floor", {0.40f, 0.56f, 0.74f, 1.0f}),
        .endFloor = Paint("End Floor", {0.78f, 0.68f, 0.46f, 1.0f}),
        .platform = Paint("End Platform", {1.0f, 0.86f, 0.30f, 1.0f}),
        .arrow = Paint("Zone Arrow", {1.0f, 0.85f, 0.10f, 1.0f}),
        .chest = Paint("Crate Chest", {0.58f, 0.34f, 0.16f, 1.0f}),
        .lid = Paint("Crate Lid", {0.72f, 0.20f, 0.18f, 1.0f}),
        .zone = Paint("Zone Marker", {1.0f, 0.90f, 0.30f, 0.5f}),
        .box = Paint("Box", {0.80f, 0.58f, 0.32f, 1.0f}),
        .coin = Paint("Coin", {1.0f, 0.80f, 0.12f, 1.0f}),
        .circleInlay = Paint("Arena Circle Inlay", {0.52f, 0.72f, 0.46f, 1.0f}),
        .hexagonInlay = Paint("Arena Hexagon Inlay", {0.84f, 0.71f, 0.50f, 1.0f}),
        .wallCap = Paint("Arena Wall Cap", {0.74f, 0.72f, 0.80f, 1.0f}),
        .gateBars = Paint("Gate Bars", {0.16f, 0.16f, 0.20f, 1.0f}),
        .bridgeRail = Paint("Bridge Rail", {0.40f, 0.26f, 0.15f, 1.0f}),
        .chestBand = Paint("Crate Band", {0.30f, 0.30f, 0.34f, 1.0f}),
        .chestGlow = Paint("Crate Treasure", {1.0f, 0.88f, 0.35f, 1.0f}),
        .boxFrame = Paint("Box Frame", {0.55f, 0.36f, 0.18f, 1.0f}),
        .coinFace = Paint("Coin Face", {1.0f, 0.93f, 0.50f, 1.0f}),
        .platformRing = Paint("End Platform Ring", {0.95f, 0.55f, 0.20f, 1.0f}),
    };
    return looks;
}

GameObject& Piece(engine::Transform& parent, const std::string& name, const Vector3& position, float yaw) {
    GameObject& object = GameObject::Create(name, &parent);
    object.transform().SetLocalPosition(position);
    object.transform().SetLocalRotation(engine::math::Euler(0.0f, yaw, 0.0f));
    return object;
}

void Draw(GameObject& object, engine::MeshPtr mesh, engine::MaterialPtr material) {
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.SetSharedMaterial(std::move(material));
}

engine::MeshCollider& SolidMesh(GameObject& object, engine::MeshPtr mesh, engine::MaterialPtr material) {
    Draw(object, mesh, std::move(material));
    object.layer = arena::kLevelLayer;  // every solid mesh of the level is a floor or a deck
    auto& collider = object.AddComponent<engine::MeshCollider>();
    collider.mesh = std::move(mesh);
    collider.convex = true;  // slabs and prisms, all of them
    return collider;
}

engine::BoxCollider& SolidBox(GameObject& object, const Vector3& size, engine::MaterialPtr material) {
    Draw(object, engine::MakeBox(size), std::move(material));
    auto& collider = object.AddComponent<engine::BoxCollider>();
    collider.size = size;
    return collider;
}

Gate& BuildGate(engine::Transform& parent, const std::string& name, const Vector3& position, float yaw,
                const GateDef& def) {
    GameObject& object = Piece(parent, name, position + Vector3(0.0f, def.size.y * 0.5f, 0.0f), yaw);
    object.tag = "Gate";
    SolidBox(object, def.size, Looks().gateDefault);
    // Dark bars across the gate's face keep their colour when the gate lights up, so the change reads as a glow.
    const engine::MeshPtr barMesh = engine::MakeBox(Vector3(def.size.x * 1.02f, def.size.y * 0.08f, def.size.z * 1.1f));
    for (float y : {-0.3f, 0.0f, 0.3f})
        Draw(Piece(object.transform(), "Bar", Vector3(0.0f, def.size.y * y, 0.0f), 0.0f), barMesh, Looks().gateBars);
    Gate& gate = object.AddComponent<Gate>();
    gate.defaultMaterial = Looks().gateDefault;
    gate.activeMaterial = Looks().gateActive;
    return gate;
}

ZoneDetector& BuildZoneDetector(engine::Transform& parent, const std::string& name, const Vector3& position,
                                const Vector3& size, float yaw, bool isEnd) {
    GameObject& object = Piece(parent, name, position, yaw);
    auto& volume = object.AddComponent<engine::BoxCollider>();
    volume.size = size;
    volume.isTrigger = true;
    ZoneDetector& detector = object.AddComponent<ZoneDetector>();
    detector.isEnd = isEnd;
    // A flat mark on the floor where the volume stands; the end platform is its own mark.
    if (!isEnd) {
        GameObject& mark = Piece(object.transform(), "Mark", Vector3(0.0f, -size.y * 0.5f + 0.02f, 0.0f), 0.0f);
        Draw(mark, engine::MakeBox(Vector3(size.x, 0.02f, size.z)), Looks().zone);
    }
    return detector;
}

Bridge& BuildBridge(engine::Transform& parent, const std::string& name, const Vector3& position, float yaw,
                    bool isRightSide, const BridgeDef& def) {
    GameObject& object = Piece(parent, name, position, yaw);
    GameObject& pivot = Piece(object.transform(), "Pivot", Vector3(0.0f), 0.0f);
    // The walkable deck runs from a little inside this floor to a little inside the next, its top at y = 0.
    const float deck = def.length + 2.0f * def.overlap;
    GameObject& mesh = Piece(pivot.transform(), "Mesh", Vector3(0.0f, -def.thickness * 0.5f, def.length * 0.5f), 0.0f);
    SolidMesh(mesh, engine::MakeBox(Vector3(def.width, def.thickness, deck)), Looks().bridge);
    // Low rails along both edges, drawn only: the deck alone carries the walk. Each kind shares one mesh, so the
    // renderer draws it as one batch.
    const engine::MeshPtr railMesh = engine::MakeBox(Vector3(0.1f, 0.24f, deck * 0.9f));
    for (float side : {-1.0f, 1.0f})
        Draw(Piece(pivot.transform(), "Rail", Vector3(side * (def.width * 0.5f - 0.06f), 0.12f, def.length * 0.5f),
                   0.0f),
             railMesh, Looks().bridgeRail);
    // Seams between the deck's boards, along its length, in the rails' darker wood.
    const engine::MeshPtr seamMesh = engine::MakeBox(Vector3(0.05f, 0.02f, deck * 0.98f));
    for (float across : {-0.25f, 0.0f, 0.25f})
        Draw(Piece(pivot.transform(), "Seam", Vector3(def.width * across, 0.01f, def.length * 0.5f), 0.0f), seamMesh,
             Looks().bridgeRail);
    GameObject& spawnZone = Piece(pivot.transform(), "SpawnZone", Vector3(0.0f, 0.0f, def.length), 0.0f);
    GameObject& spawnCrate = Piece(pivot.transform(), "SpawnCrate", Vector3(0.0f, 0.0f, def.length * 0.5f), 0.0f);
    // The exit detector stands inside the arena, in front of the closed gate: the gate opens when it fires.
    const float detectorZ = -(def.detectorGap + def.detectorSize.z * 0.5f);
    ZoneDetector& detector = BuildZoneDetector(pivot.transform(), "ExitZoneDetector",
                                               Vector3(0.0f, def.detectorSize.y * 0.5f, detectorZ), def.detectorSize);

    Bridge& bridge = object.AddComponent<Bridge>();
    bridge.mesh = mesh.transform();
    bridge.pivot = pivot.transform();
    bridge.spawnZone = spawnZone.transform();
    bridge.exitZoneDetector = detector;
    bridge.spawnCrate = spawnCrate.transform();
    bridge.isRightSide = isRightSide;
    return bridge;
}

engine::Template ArrowZoneTemplate(const ArrowDef& def) {
    return engine::Template("ZoneDetectorArrow", [def](GameObject& root) {
        root.AddComponent<ArrowZone>().speedRotation = def.speedRotation;
        // A cone pointing down at the detector.
        GameObject& cone = GameObject::Create("Cone", &root.transform());
        cone.transform().SetLocalPosition(Vector3(0.0f, def.height, 0.0f));
        cone.transform().SetLocalEulerAngles(Vector3(180.0f, 0.0f, 0.0f));
        Draw(cone, engine::MakeCone(def.radius, def.height, 12), Looks().arrow);
        // The shaft above the head makes the cone read as an arrow pointing down.
        GameObject& shaft = GameObject::Create("Shaft", &root.transform());
        shaft.transform().SetLocalPosition(Vector3(0.0f, def.height * 1.45f, 0.0f));
        Draw(shaft, engine::MakeBox(Vector3(def.radius * 0.7f, def.height * 0.9f, def.radius * 0.7f)), Looks().arrow);
    });
}

engine::Template CrateTemplate(const CrateDef& def) {
    return engine::Template("Crate", [def](GameObject& root) {
        auto& volume = root.AddComponent<engine::BoxCollider>();
        volume.size = def.triggerSize;
        volume.center = Vector3(0.0f, def.triggerSize.y * 0.5f, 0.0f);
        volume.isTrigger = true;

        // Hidden until the crate is spawned, then grown in by its appearance animation.
        GameObject& chest = GameObject::Create("ChestBody", &root.transform());
        GameObject& body = Piece(chest.transform(), "Body", Vector3(0.0f, def.chestSize.y * 0.5f, 0.0f), 0.0f);
        Draw(body, engine::MakeBox(def.chestSize), Looks().chest);
        // Iron bands round the chest, and the treasure on top under the lid: it shows once the lid swings up.
        const engine::MeshPtr bandMesh =
            engine::MakeBox(Vector3(0.08f, def.chestSize.y * 1.01f, def.chestSize.z * 1.04f));
        for (float x : {-0.3f, 0.3f})
            Draw(Piece(body.transform(), "Band", Vector3(def.chestSize.x * x, 0.0f, 0.0f), 0.0f), bandMesh,
                 Looks().chestBand);
        GameObject& treasure = Piece(body.transform(), "Treasure", Vector3(0.0f, def.chestSize.y * 0.5f, 0.0f), 0.0f);
        Draw(treasure, engine::MakeBox(Vector3(def.chestSize.x * 0.85f, 0.04f, def.chestSize.z * 0.85f)),
             Looks().chestGlow);
        // The lid turns about its hinge on the chest's back top edge.
        GameObject& lid =
            Piece(chest.transform(), "TopPartChest", Vector3(0.0f, def.chestSize.y, -def.chestSize.z * 0.5f), 0.0f);
        GameObject& lidMesh =
            Piece(lid.transform(), "Lid", Vector3(0.0f, def.lidHeight * 0.5f, def.chestSize.z * 0.5f), 0.0f);
        Draw(lidMesh, engine::MakeBox(Vector3(def.chestSize.x * 1.05f, def.lidHeight, def.chestSize.z * 1.05f)),
             Looks().lid);
        GameObject& clasp =
            Piece(lidMesh.transform(), "Clasp", Vector3(0.0f, -def.lidHeight * 0.3f, def.chestSize.z * 0.53f), 0.0f);
        Draw(clasp, engine::MakeBox(Vector3(0.14f, def.lidHeight * 1.2f, 0.04f)), Looks().chestGlow);
        chest.SetActive(false);

        auto& tween = root.AddComponent<TweenAnimation>();
        tween.target = chest.transform();
        Crate& crate = root.AddComponent<Crate>();
        crate.chestBody = chest.transform();
        crate._tweenAnimation = tween;
        crate.topPartChest = lid.transform();
    });
}

}  // namespace content
