// Collider shapes as Bullet sees them: placed where the object is drawn, whatever the parents' turn and scale.
#include "engine/physics/Collider.h"
#include "tests/engine/physics/PhysicsFixture.h"

#include <ostream>

namespace physics_test {
namespace {

struct DeckProbeCase {
    const char* name;
    float along;  // fraction of the deck's length from its hinge
    float above;  // world units along the deck's normal
    bool touches;
};
void PrintTo(const DeckProbeCase& c, std::ostream* out) { *out << c.name; }

class TiltedDeck : public PhysicsTest, public ::testing::WithParamInterface<DeckProbeCase> {};

// A bridge deck hinged at its near end and tilted by 10 degrees, under an arena scaled as the first arena is:
// the parent's uneven scale shears the tilted deck, which a scale-then-turn of its vertices cannot show.
TEST_P(TiltedDeck, MeshColliderUnderATiltedUnevenlyScaledParentSitsWhereItIsDrawn) {
    const DeckProbeCase& c = GetParam();
    constexpr float kLength = 20.0f;
    auto deck = std::make_shared<Mesh>();
    deck->AddQuad(Vector3(-1.5f, 0.0f, 0.0f), Vector3(-1.5f, 0.0f, kLength), Vector3(1.5f, 0.0f, kLength),
                  Vector3(1.5f, 0.0f, 0.0f));
    GameObject& arena = Make("Arena", Vector3(0.0f));
    arena.transform().SetLocalScale(Vector3(1.2f, 1.75f, 1.2f));
    GameObject& bridge = GameObject::Create("Deck", &arena.transform());
    bridge.transform().SetLocalEulerAngles(Vector3(-10.0f, 0.0f, 0.0f));  // the far end rises
    bridge.AddComponent<MeshCollider>().mesh = deck;

    const Matrix4 toWorld = bridge.transform().localToWorldMatrix();
    const Vector3 onDeck(toWorld * Vector4(0.0f, 0.0f, c.along * kLength, 1.0f));
    const Vector3 across(toWorld * Vector4(1.0f, 0.0f, 0.0f, 0.0f));
    const Vector3 lengthwise(toWorld * Vector4(0.0f, 0.0f, 1.0f, 0.0f));
    const Vector3 normal = math::Normalized(glm::cross(lengthwise, across));
    ASSERT_GT(normal.y, 0.9f);
    GameObject& probe = Make("Probe", onDeck + normal * c.above);
    probe.AddComponent<SphereCollider>().radius = 0.1f;
    probe.GetComponent<SphereCollider>()->isTrigger = true;
    AddBody(probe, true);
    auto& probeLog = probe.AddComponent<ContactLog>();

    Step(1);

    EXPECT_EQ(probeLog.Count("TriggerEnter Deck"), c.touches ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Probes, TiltedDeck,
                         ::testing::Values(DeckProbeCase{"AtTheHinge", 0.05f, 0.0f, true},
                                           DeckProbeCase{"AtTheFarEnd", 0.95f, 0.0f, true},
                                           DeckProbeCase{"AboveTheFarEnd", 0.95f, 0.3f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace physics_test
