#include "content/combat/CarrierTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Material.h"
#include "engine/core/Mesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "game/combat/Carriers.h"
#include "game/combat/DamageCollider.h"

#include <string>

namespace content {
namespace {

using engine::GameObject;

/// The root's body, the damage volume and the debug mesh; returns the debug mesh's transform.
engine::Transform& BuildVolume(GameObject& root, const engine::Vector3& size, engine::Color debugColor) {
    // Kinematic: moved by its carrier, never by the simulation; a body, so that its trigger reports against static
    // walls as well as against the other bodies.
    auto& body = root.AddComponent<engine::Rigidbody>();
    body.isKinematic = true;
    body.useGravity = false;

    GameObject& volume = GameObject::Create("DamageVolume", &root.transform());
    auto& box = volume.AddComponent<engine::BoxCollider>();
    box.size = size;
    box.isTrigger = true;
    volume.AddComponent<DamageCollider>().parent = root;

    // Under the volume, so that the attack's damageZoneScale scales what is drawn with what hurts.
    GameObject& debug = GameObject::Create("DamageDebug", &volume.transform());
    auto& renderer = debug.AddComponent<engine::MeshRenderer>();
    renderer.mesh = engine::MakeBox(size);
    // Unlit and faint, so the volume reads as a glass shape over the fight rather than a solid block.
    engine::MaterialPtr material = engine::Material::Create("DamageZoneDebug", std::string(engine::Shader::kUnlit));
    material->color = debugColor;
    renderer.SetSharedMaterial(material);
    renderer.SetEnabled(false);
    return debug.transform();
}

}  // namespace

engine::Template ProjectileTemplate(const CombatSettings& settings) {
    return engine::Template("Projectile", [settings](GameObject& root) {
        auto& projectile = root.AddComponent<Projectile>();
        projectile.damageDebug = BuildVolume(root, settings.projectileVolumeSize, {1.0f, 0.8f, 0.2f, 0.3f});
    });
}

engine::Template MeleeFixTemplate(const CombatSettings& settings) {
    return engine::Template("MeleeFix", [settings](GameObject& root) {
        auto& melee = root.AddComponent<Melee>();
        melee.damageDebug = BuildVolume(root, settings.meleeVolumeSize, {1.0f, 0.3f, 0.2f, 0.3f});
    });
}

engine::Template ZoneFixTemplate(const CombatSettings& settings) {
    return engine::Template("ZoneFix", [settings](GameObject& root) {
        auto& zone = root.AddComponent<Zone>();
        zone.damageDebug = BuildVolume(root, settings.zoneVolumeSize, {0.9f, 0.2f, 0.9f, 0.3f});
    });
}

}  // namespace content
