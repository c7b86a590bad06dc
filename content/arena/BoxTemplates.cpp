// The box group and the coin.
#include "content/arena/ArenaTemplates.h"
#include "content/arena/PieceParts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/arena/Box.h"
#include "game/arena/Boxes.h"
#include "game/arena/Coin.h"
#include "game/arena/CoinGravity.h"
#include "game/arena/CoinSpawner.h"

#include <string>

using engine::GameObject;
using engine::Vector3;

namespace content {
namespace {

// A one-shot burst of `count` particles, stopped until the box breaks.
engine::ParticleSystem& Burst(GameObject& object, int count, float speed, float size, engine::Color color,
                              float gravity) {
    auto& fx = object.AddComponent<engine::ParticleSystem>();
    fx.duration = 0.5f;
    fx.rateOverTime = 0.0f;
    fx.bursts = {engine::ParticleBurst{0.0f, count}};
    fx.shape = engine::ParticleShape::Sphere;
    fx.shapeRadius = 0.2f;
    fx.startSpeed = {speed * 0.5f, speed};
    fx.startSize = {size, size};
    fx.startLifetime = {0.6f, 1.2f};
    fx.startColor = color;
    fx.gravityModifier = gravity;
    fx.simulationSpace = engine::ParticleSpace::World;
    return fx;
}

}  // namespace

engine::Template BoxGroupTemplate(const BoxGroupDef& def) {
    return engine::Template("Boxes", [def](GameObject& root) {
        Boxes& group = root.AddComponent<Boxes>();
        const engine::MeshPtr frame =
            engine::MakeBox(Vector3(def.boxSize * 0.12f, def.boxSize * 1.02f, def.boxSize * 0.12f));
        for (int k = 0; k < def.boxCount; ++k) {
            const float yaw = 360.0f * float(k) / float(def.boxCount);
            const float ring = def.boxCount > 1 ? def.ringRadius : 0.0f;
            const Vector3 at = engine::math::Euler(Vector3(0.0f, yaw, 0.0f)) * Vector3(0.0f, 0.0f, ring) +
                               Vector3(0.0f, def.boxSize * 0.5f, 0.0f);
            GameObject& object = Piece(root.transform(), "Box" + std::to_string(k), at, 0.0f);
            object.tag = "Box";
            Draw(object, engine::MakeBox(Vector3(def.boxSize)), Looks().box);
            // A darker frame on the edges: a wooden crate, not a block.
            for (float x : {-1.0f, 1.0f})
                for (float z : {-1.0f, 1.0f}) {
                    GameObject& edge =
                        Piece(object.transform(), "Frame", Vector3(x, 0.0f, z) * (def.boxSize * 0.46f), 0.0f);
                    Draw(edge, frame, Looks().boxFrame);
                }
            object.AddComponent<engine::BoxCollider>().size = Vector3(def.boxSize);
            object.AddComponent<engine::Rigidbody>().isKinematic = true;
            Box& box = object.AddComponent<Box>();
            box.fxExplosion = Burst(Piece(object.transform(), "Explosion", Vector3(0.0f), 0.0f), 20, 3.0f, 0.25f,
                                    {1.0f, 0.9f, 0.6f, 1.0f}, 0.0f);
            box.fxPartsExplosion = Burst(Piece(object.transform(), "Debris", Vector3(0.0f), 0.0f), 12, 4.0f, 0.15f,
                                         {0.72f, 0.50f, 0.26f, 1.0f}, 1.0f);
            // The spawner sits beside its box under the group, so it outlives nothing it needs.
            GameObject& spawner = Piece(root.transform(), "CoinSpawner" + std::to_string(k), at, 0.0f);
            box.CoinSpawner = spawner.AddComponent<CoinSpawner>();
            group.listBoxes.emplace_back(box);
        }
    });
}

engine::Template CoinTemplate(const CoinDef& def) {
    // Made once for every coin of the template: coins come by the dozen, and shared meshes draw as one batch.
    const engine::MeshPtr rim = engine::MakePrism(def.radius, def.radius * 0.4f, 14);
    const engine::MeshPtr face = engine::MakePrism(def.radius * 0.6f, def.radius * 0.44f, 14);
    return engine::Template("Coin", [def, rim, face](GameObject& root) {
        root.tag = "Coin";
        // A flat gold disc standing on edge, with a paler face; the collider stays the sphere the roll needs.
        GameObject& disc = Piece(root.transform(), "Disc", Vector3(0.0f), 0.0f);
        disc.transform().SetLocalEulerAngles(Vector3(90.0f, 0.0f, 0.0f));
        Draw(disc, rim, Looks().coin);
        Draw(Piece(disc.transform(), "Face", Vector3(0.0f), 0.0f), face, Looks().coinFace);
        root.AddComponent<engine::SphereCollider>().radius = def.radius;
        root.AddComponent<engine::Rigidbody>().mass = def.mass;
        root.AddComponent<CoinGravity>().gravityFactor = def.gravityFactor;
        root.AddComponent<Coin>().distanceMax = def.distanceMax;
    });
}

}  // namespace content
