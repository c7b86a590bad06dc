// The contract between the carrier templates and the attacks: a root with its carrier and a kinematic body, a
// trigger volume below it whose DamageCollider names the root, and a debug mesh shown only with showDamageZone.
#include "content/combat/CarrierTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/combat/Carriers.h"
#include "game/combat/DamageCollider.h"
#include "game/flow/DebugManager.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;

// One row per carrier. The component types differ, so each row holds plain functions that hide the
// type, and a single test body can serve all the rows.
struct CarrierCase {
    const char* name;
    engine::Template (*build)(const content::CombatSettings&);
    bool (*hasCarrier)(const GameObject&);
    engine::Ref<engine::Transform> (*debugOf)(const GameObject&);
};

template <class T>
bool Has(const GameObject& go) {
    return go.GetComponent<T>() != nullptr;
}
// Needs an object that has T, as the component is used without a null check.
template <class T>
engine::Ref<engine::Transform> DebugOf(const GameObject& go) {
    return go.GetComponent<T>()->damageDebug;
}

class Carrier : public ::testing::TestWithParam<CarrierCase> {};

TEST_P(Carrier, HasItsCarrierAKinematicBodyATriggerVolumeNamingTheRootAndAHiddenDebugMesh) {
    // Each setting gets its own harness, so the second pass meets neither the debug object nor the
    // carrier of the first.
    for (bool show : {false, true}) {
        test::Harness harness;
        // The flag is set before the carrier is created, so it is already in place by the time the
        // carrier runs its first frame.
        harness.scene().CreateObject("Debug").AddComponent<DebugManager>().showDamageZone = show;
        GameObject& root = engine::Instantiate(GetParam().build(content::CombatSettings{}));
        harness.Step();
        EXPECT_TRUE(GetParam().hasCarrier(root));
        auto* body = root.GetComponent<engine::Rigidbody>();
        ASSERT_NE(body, nullptr);
        EXPECT_TRUE(body->isKinematic);
        DamageCollider* volume = FindDamageCollider(root);
        ASSERT_NE(volume, nullptr);
        // Compares addresses: the volume must name this very instance, and another object built
        // from the same template would not do.
        EXPECT_EQ(volume->parent.get(), &root);
        auto* box = volume->gameObject().GetComponent<engine::BoxCollider>();
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->isTrigger);
        EXPECT_NE(&volume->gameObject(), &root) << "the volume sits below the root, so the attack can scale it alone";
        const engine::Ref<engine::Transform> debug = GetParam().debugOf(root);
        ASSERT_TRUE(debug);
        EXPECT_TRUE(debug->IsChildOf(volume->transform())) << "drawn with the volume's scale";
        // Checks both directions: with the flag off the renderer must be disabled, with it on
        // enabled.
        EXPECT_EQ(debug->gameObject().GetComponent<engine::MeshRenderer>()->enabled(), show);
    }
}

// A new carrier is covered by adding a row. The lambda turns the row's name into the test's
// suffix, such as MeleeFix, and GoogleTest needs these to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    CarrierTemplates, Carrier,
    ::testing::Values(CarrierCase{"Projectile", &content::ProjectileTemplate, &Has<Projectile>, &DebugOf<Projectile>},
                      CarrierCase{"MeleeFix", &content::MeleeFixTemplate, &Has<Melee>, &DebugOf<Melee>},
                      CarrierCase{"ZoneFix", &content::ZoneFixTemplate, &Has<Zone>, &DebugOf<Zone>}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
