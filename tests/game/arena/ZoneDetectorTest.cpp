// Zone detectors, their arrows, and gates: who fires a detector, that it fires once and goes away with its
// arrow, and the two looks and the haptics of a gate.
#include "tests/game/arena/ArenaFixture.h"

#include "engine/render/MeshRenderer.h"
#include "game/arena/ArrowZone.h"

#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::Vector3;
using gametest::ArenaFixture;

struct Detector : ArenaFixture {
    ZoneDetector& detector = Make();
    int fired = 0;

    Detector() {
        detector.OnDetectTriggerEnter.Add([this] { ++fired; });
    }

    static ZoneDetector& Make() {
        // The detector is built as a child of the piece's root, hence the search through the
        // children below.
        engine::Template t("Piece", [](GameObject& root) {
            content::BuildZoneDetector(root.transform(), "ZoneDetector", Vector3(0.0f, 1.0f, 4.0f),
                                       Vector3(2.0f, 2.0f, 1.0f));
        });
        return *engine::Instantiate(t).GetComponentInChildren<ZoneDetector>();
    }
};

TEST_F(Detector, InitHidesTheVolumeAndMakesAHiddenArrowAboveAndActivationShowsBoth) {
    detector.Init();
    ASSERT_TRUE(detector.arrow());
    GameObject& arrow = detector.arrow()->gameObject();
    EXPECT_EQ(arrow.name, "ZoneDetectorArrow");
    EXPECT_EQ(arrow.transform().parent(), gameManager->arrowContainer.get());
    const Vector3 above = arrow.transform().position() - detector.transform().position();
    // The arrow floats 3 units above the detector's centre. It lives in the shared arrow
    // container, not under the detector.
    EXPECT_NEAR(above.y, 3.0f, 1e-5f);
    EXPECT_FALSE(arrow.activeSelf());
    EXPECT_FALSE(detector.mainCollider()->enabled());

    GameObject& hero = MakeHero(Vector3(0.0f));
    Enter(hero, detector);
    EXPECT_EQ(fired, 0);  // an inactive detector feels nothing
    // The hero must be out of the volume before activation, or switching the collider on would
    // fire the detector at once.
    PutAt(hero, Vector3(0.0f, -20.0f, 0.0f));

    detector.ActiveZoneDetector();
    EXPECT_TRUE(arrow.activeSelf());
    EXPECT_TRUE(detector.mainCollider()->enabled());

    // The arrow turns a fixed step per frame, whatever the frame's length.
    const float step = arrow.GetComponent<ArrowZone>()->speedRotation;
    const Vector3 before = arrow.transform().forward();
    // One frame of 0.1 s, five times the usual 0.02 s. A turn scaled by time would come out too
    // large here.
    harness.engine.RunFrame(0.1f);
    const Vector3 after = arrow.transform().forward();
    // Rounding can push the dot product of two unit vectors slightly above 1, where acos gives no
    // number, so it is clamped first.
    EXPECT_NEAR(glm::degrees(std::acos(std::clamp(glm::dot(before, after), -1.0f, 1.0f))), step, 0.05f);
}

TEST_F(Detector, OnlyThePlayerTagFiresItAndItFiresOnceThenGoesWithItsArrow) {
    detector.Init();
    detector.ActiveZoneDetector();
    // Both objects are destroyed by the firing, so they are watched through references that turn
    // false.
    engine::Ref<GameObject> arrow = detector.arrow()->gameObject();
    engine::Ref<GameObject> self = detector.gameObject();

    for (const char* tag : {"Mob", "Untagged", "Box"}) {
        GameObject& other = MakeMover(tag, Vector3(0.0f));
        Enter(other, detector);
        EXPECT_EQ(fired, 0) << tag;
        // Removed before the next tag is tried, so that each mover meets the detector alone.
        engine::Destroy(other);
    }
    harness.Step(1);
    // The wrong tags have not used it up: it is still armed for the hero.
    EXPECT_TRUE(detector.mainCollider()->enabled());

    // Two of the hero's bodies arrive in the same step: one reaction.
    GameObject& hero = MakeHero(Vector3(0.0f));
    GameObject& twin = MakeHero(Vector3(0.0f));
    const Vector3 at = detector.transform().position() - Vector3(0.0f, 0.9f, 0.0f);
    // The twin is placed without a step, so both bodies enter in the step that PutAt takes for the
    // hero.
    twin.transform().SetPosition(at);
    PutAt(hero, at);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(self);
    EXPECT_FALSE(arrow);
}

struct GateLooks : ArenaFixture {};

TEST_F(GateLooks, TwoLooksAndOpeningHidesItWithAHeavyImpact) {
    engine::Template t("Piece",
                       [](GameObject& root) { content::BuildGate(root.transform(), "Gate", Vector3(0.0f), 0.0f); });
    // The gate is a child of the piece, and it stays valid through the cases because opening hides
    // it without destroying it.
    Gate& gate = *engine::Instantiate(t).GetComponentInChildren<Gate>();
    EXPECT_EQ(gate.gameObject().tag, "Gate");
    auto& renderer = *gate.gameObject().GetComponent<engine::MeshRenderer>();

    struct Case {
        const char* what;
        void (Gate::*call)();
        engine::MaterialPtr look;
        bool standing;
        std::vector<engine::HapticKind> haptics;
    };
    const auto heavy = std::vector<engine::HapticKind>{engine::HapticKind::HeavyImpact};
    // The cases run in order on one gate and build on each other: opening and closing keep the
    // active material set by ActiveGate, and the last Init has to bring the default one back.
    const Case cases[] = {
        {"Init", &Gate::Init, gate.defaultMaterial, true, {}},
        {"ActiveGate", &Gate::ActiveGate, gate.activeMaterial, true, {}},
        {"OpenGate", &Gate::OpenGate, gate.activeMaterial, false, heavy},
        {"CloseGate", &Gate::CloseGate, gate.activeMaterial, true, heavy},
        {"Init again", &Gate::Init, gate.defaultMaterial, true, {}},
    };
    for (const Case& k : cases) {
        // Cleared each time, so a case sees only the haptics of its own call.
        haptics.Clear();
        (gate.*k.call)();
        EXPECT_EQ(renderer.sharedMaterial(), k.look) << k.what;
        EXPECT_EQ(gate.gameObject().activeSelf(), k.standing) << k.what;
        EXPECT_EQ(haptics.played, k.haptics) << k.what;
    }
}

}  // namespace
