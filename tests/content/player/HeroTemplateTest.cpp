// The hero's template: what the game and the autopilot rely on (tag, agent, body, collider), an animator that
// answers every combat animation of the outfit tables with its blow and end, a set-up that dresses and arms it,
// and a run under the joystick that keeps to the navigation surface.
#include "content/player/HeroTemplate.h"

#include "content/camera/EffectTemplates.h"
#include "content/player/HeroPose.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/PosedFigure.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/VirtualJoystick.h"
#include "game/combat/PlayerCombat.h"
#include "game/lab/ClothManager.h"
#include "game/player/PlayerAnimatorController.h"
#include "game/player/PlayerConfigurator.h"
#include "game/player/PlayerManager.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerVFX.h"
#include "game/player/PlayerWeapon.h"
#include "game/progress/DataPlayerManager.h"
#include "tests/engine/ui/UiFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace engine;
using AnimeType = Constants::AnimeType;

/// Frames a combat clip plays at the shipped combat speed, with a few to spare for the blend back to idle.
int FramesOf(const std::string& clip, float frameTime) {
    // The speed setting multiplies the length, so a larger value means more frames. The division
    // is rounded up and ten frames are added: a scaled length of 0.51 s at 0.02 s a frame is 25.5,
    // so 26 + 10 = 36 frames.
    for (const content::CombatClip& c : content::HeroCombatClips())
        if (clip == c.name) return int(std::ceil(c.length * content::PlayerSettings{}.combatSpeed / frameTime)) + 10;
    // ADD_FAILURE marks the test as failed but does not stop it, so a value still has to be
    // returned; with 0 the caller simply steps no frames.
    ADD_FAILURE() << clip << " is no combat clip";
    return 0;
}

// Holds what a hero needs around it: preferences kept in memory, the animation system and the
// managers. The hero itself is not created here; hero stays null until a test calls StartGame, and
// Shown must not be called before that.
struct Hero : test::UiFixture {
    std::unique_ptr<KeyValueStore> store = KeyValueStore::OpenInMemory();
    AnimationSystem animation;
    PlayerManager* player = nullptr;
    GameObject* hero = nullptr;

    Hero() {
        // The preferences are pointed at the store in memory before any manager exists, so nothing
        // the managers do with them can reach another store. Prefs gets a plain pointer; the
        // fixture keeps the ownership.
        Prefs::Use(store.get());
        harness.engine.SetAnimation(&animation);
        GameObject::Create("DataPlayerManager").AddComponent<DataPlayerManager>();
        player = &GameObject::Create("PlayerManager").AddComponent<PlayerManager>();
        content::FillEffectTemplates(GameObject::Create("VFXManager").AddComponent<VFXManager>());
        // Gives the managers a frame of their own before a test creates the hero.
        harness.Step(1);
    }

    /// Creates the hero, then dresses and arms it as a game start does.
    GameObject& StartGame(AnimeType head, AnimeType shirt, AnimeType pants) {
        // The themes go into the PlayerManager before the configurator runs, because its set-up
        // calls take no themes as arguments. The order must stay: set afterwards, the new themes
        // would come too late for the clothes and attacks.
        player->SetHeadAnim(head);
        player->SetBodyAnim(shirt);
        player->SetPantsAnim(pants);
        hero = &Instantiate(content::HeroTemplate());
        auto& configurator = *hero->GetComponent<PlayerConfigurator>();
        configurator.InitCharacterCloths();
        configurator.InitCharacterCombat();
        configurator.InitCharacterRunAnimation();
        // The weapon goes by the shirt's theme, not by the head or the pants.
        hero->GetComponent<PlayerWeapon>()->EnableWeapon(player->GetBodyAnim());
        player->ResetLife();
        return *hero;
    }

    // The ids of the pieces with at least one enabled renderer. As a set, it names a piece once
    // however many of its renderers are on.
    std::set<std::string> Shown() const {
        std::set<std::string> shown;
        for (const auto& piece : hero->GetComponent<ClothManager>()->GetAllClothes())
            for (Renderer* r : piece->gameObject().GetComponentsInChildren<Renderer>(true))
                if (r->enabled()) shown.insert(piece->idCloth);
        return shown;
    }
};

TEST_F(Hero, IsTaggedPlayerOnAHeroAgentWithAKinematicBodyAndASolidCapsule) {
    GameObject& h = StartGame(AnimeType::DRAGONBALL, AnimeType::DRAGONBALL, AnimeType::DRAGONBALL);
    EXPECT_EQ(h.name, "Player");
    EXPECT_EQ(h.tag, "Player");
    EXPECT_EQ(h.GetComponent<NavigationAgent>()->agentType, NavigationAgentType::Hero);
    EXPECT_TRUE(h.GetComponent<Rigidbody>()->isKinematic);
    auto* capsule = h.GetComponent<CapsuleCollider>();
    ASSERT_TRUE(capsule);
    EXPECT_FALSE(capsule->isTrigger);
    EXPECT_TRUE(capsule->CompareTag("Player"));
    const auto& combat = *h.GetComponent<PlayerCombat>();
    EXPECT_TRUE(combat.normalAttackPlayerVFX && combat.specialAttackPlayerVFX);
    // The glow is looked for only after this frame, since it does not have to exist straight after
    // the instantiation.
    harness.Step(1);
    EXPECT_TRUE(combat.normalAttackPlayerVFX->mainVFX()) << "the strike glow is created when the hero starts";
}

TEST_F(Hero, ItsAnimatorHasEveryParameterTheFacadeUsesAndACombatStateForEveryOutfitAnimation) {
    const AnimatorControllerPtr controller = content::HeroAnimatorController();
    for (const std::string& name :
         {Constants::ANIM_NEUTRALRUN, Constants::ANIM_NARUTORUN, Constants::ANIM_CANCELCOMBAT, Constants::ANIM_GETHIT})
        EXPECT_GE(controller->FindParameter(name), 0) << name;
    // The combat states are looked up in the first layer only, so a state moved to another layer
    // would not be found.
    const AnimatorLayer& base = controller->layer(0);
    for (int value = 1; value <= 10; ++value) {
        // Takes the normal and the special attack of each of the ten themes, twenty set-ups in
        // all. The animation text of a set-up serves as parameter name and as state name, so
        // renaming one of them alone breaks the link.
        for (const auto* setup : {PlayerConfigurator::NormalAttackSetup(AnimeType(value)),
                                  PlayerConfigurator::SpecialAttackSetup(AnimeType(value))}) {
            const std::string& name = setup->animation;
            ASSERT_GE(controller->FindParameter(name), 0) << name;
            const int state = base.FindState(name);
            ASSERT_GE(state, 0) << name;
            // The lists are compared whole, so a missing event, a third one, or the end placed
            // before the blow all fail. The combat code waits for these two operations by name.
            std::vector<std::string> events;
            for (const AnimationEvent& e : base.state(state).events()) events.push_back(e.operation);
            EXPECT_EQ(events, (std::vector<std::string>{"OnAnimationCombatStart", "OnAnimationCombatEnd"})) << name;
        }
    }
}

TEST_F(Hero, ACombatAnimationSendsItsBlowThenItsEndAndTheHeroReturnsToIdle) {
    GameObject& h = StartGame(AnimeType::DRAGONBALL, AnimeType::NARUTO, AnimeType::NARUTO);
    auto& facade = *h.GetComponent<PlayerAnimatorController>();
    auto& animator = *h.GetComponent<Animator>();
    std::vector<std::string> events;
    // The listeners are added before the animation starts, so no event can pass unrecorded.
    facade.OnAnimationCombatStartEvent.Add([&] { events.push_back("blow"); });
    facade.OnAnimationCombatEndEvent.Add([&] { events.push_back("end"); });
    harness.Step(1);
    // The animation comes from the hero's own combat component, not from a fixed name, so the
    // check below also proves that this outfit's special attack is the Kamehameha. It is the
    // DRAGONBALL head that brings it, with shirt and pants both NARUTO.
    facade.SetCombatAnimation(h.GetComponent<PlayerCombat>()->specialAttackAnimation, -1.0f);
    harness.Step(2);
    EXPECT_TRUE(animator.IsInState("Kamehameha"));
    facade.SetCharacterHit();  // a hit meanwhile does not cut the combat animation
    // Counts the whole clip again although two frames have already played, so the end and the
    // blend back to idle are surely past when the checks run.
    harness.Step(FramesOf("Kamehameha", harness.frameTime));
    EXPECT_EQ(events, (std::vector<std::string>{"blow", "end"}));
    EXPECT_FALSE(facade.isCombatBusy);
    EXPECT_TRUE(animator.IsInState("Idle"));
}

TEST_F(Hero, ACombatAnimationStartedRightAfterTheLastOneEndedPlaysThroughItsBlowAndEnd) {
    // The combat loop starts the next animation as soon as the last one has ended, while that one's
    // "CancelCombat" may still be pending: it must not cut the new one short.
    GameObject& h = StartGame(AnimeType::NARUTO, AnimeType::BLEACH, AnimeType::NARUTO);
    auto& facade = *h.GetComponent<PlayerAnimatorController>();
    std::vector<std::string> events;
    // Counts ended animations, not started ones. The first is started by hand, and the ends
    // numbered 1 and 2 each start another, while at the third 3 < 3 is false and the chain stops:
    // three animations, hence three pairs of blow and end.
    int started = 0;
    facade.OnAnimationCombatStartEvent.Add([&] { events.push_back("blow"); });
    facade.OnAnimationCombatEndEvent.Add([&] {
        events.push_back("end");
        // Starts the next animation from inside the end event itself, the tightest timing
        // possible, so that a cancel still pending from the last one would hit it.
        if (++started < 3) facade.SetCombatAnimation(Constants::ANIM_SWORDSLASH, -1.0f);
    });
    harness.Step(1);
    facade.SetCombatAnimation(Constants::ANIM_SWORDSLASH, -1.0f);
    // Time for all three in a row. An animation cut short would lose its blow or its end, and the
    // list below would no longer match.
    harness.Step(3 * FramesOf(Constants::ANIM_SWORDSLASH, harness.frameTime));
    EXPECT_EQ(events, (std::vector<std::string>{"blow", "end", "blow", "end", "blow", "end"}));
    EXPECT_FALSE(facade.isCombatBusy);
}

TEST_F(Hero, TheSetUpShowsTheChosenPiecesAndTheShirtsWeapon) {
    // Three different themes, so a slot dressed from another slot's theme shows up in the ids.
    GameObject& h = StartGame(AnimeType::ONE_PIECE, AnimeType::BLEACH, AnimeType::KAKASHI);
    EXPECT_EQ(Shown(), (std::set<std::string>{"HEAD_ONE_PIECE", "SHIRT_BLEACH", "PANT_KAKASHI"}));
    std::vector<std::string> weapons;
    // Goes through the weapons of all themes and both hands, so a weapon of another theme left
    // active would appear in the list. The left hand is read first, which gives the order expected
    // below.
    for (const Weapon& w : h.GetComponent<PlayerWeapon>()->ListWeapons)
        for (const auto& object : {w.leftWeaponObject, w.rightWeaponObject})
            if (object->activeSelf()) weapons.push_back(object->name);
    EXPECT_EQ(weapons, (std::vector<std::string>{"BLEACH Weapon Left", "BLEACH Weapon Right"}));
    EXPECT_EQ(h.GetComponent<PlayerAnimatorController>()->animationRun, "NarutoRun");
    EXPECT_EQ(player->GetLife(), 100.0f);
}

TEST_F(Hero, EachJointTurnsItsBodyPartAndThatPartOfEveryOutfitPiece) {
    // The outfit worn makes no difference to the counts below: they cover the pieces of all ten
    // themes, hidden ones included.
    GameObject& h = StartGame(AnimeType::NARUTO, AnimeType::BLEACH, AnimeType::DRAGONBALL);
    harness.Step(1);
    const auto& figure = *h.GetComponent<PosedFigure>();
    struct Case {
        content::HeroJoint joint;
        int parts;
        const char* what;
    };
    // The counts are one body part, or two with arm and hand, plus the outfit parts: 1 + 10 = 11
    // for the spine, 2 + 8 = 10 for an arm, 1 + 32 = 33 for a leg. They change with the outfit
    // models: sleeves added to one of the vests would make each arm 11.
    const Case cases[] = {
        {content::kHeroFigure, 1, "the model as a whole"},
        {content::kHeroSpine, 11, "the torso and the ten shirts"},
        {content::kHeroHead, 11, "the head and the ten head pieces"},
        // Two shirts are vests without sleeves; trousers' legs are built of tubes, shins, bands and boots.
        {content::kHeroArmLeft, 10, "the arm, the hand and the eight sleeved shirts' sleeves"},
        {content::kHeroArmRight, 10, "the arm, the hand and the eight sleeved shirts' sleeves"},
        {content::kHeroLegLeft, 33, "the leg and the 32 parts of the ten trousers' legs"},
        {content::kHeroLegRight, 33, "the leg and the 32 parts of the ten trousers' legs"},
    };
    for (const Case& c : cases) EXPECT_EQ(figure.PartsOf(c.joint), c.parts) << c.what;
}

TEST_F(Hero, UnderTheJoystickItRunsOnTheNavigationSurfaceAndStopsAtItsEdge) {
    GameObject& level = GameObject::Create("Level");
    GameObject& floor = GameObject::Create("Floor", &level.transform());
    // The box is 1 high and centred at -0.5, so its top lies at height 0. Being 10 wide around the
    // origin, it ends at x = 5, the limit used further down.
    floor.transform().SetPosition(Vector3(0.0f, -0.5f, 0.0f));
    floor.AddComponent<BoxCollider>().size = Vector3(10.0f, 1.0f, 10.0f);
    // Built once the floor has its place and its collider, as the surface is made from what stands
    // under the level at this moment.
    level.AddComponent<NavigationSurface>().Build();
    VirtualJoystick& stick = *CreateVirtualJoystick(canvas.transform()).GetComponent<VirtualJoystick>();
    GameObject& h = StartGame(AnimeType::NARUTO, AnimeType::NARUTO, AnimeType::NARUTO);
    h.GetComponent<PlayerMovement>()->variableJoystick = stick;
    harness.Step(1);

    // Input is scheduled relative to the current frame, because the fixture and this test have
    // already stepped some. The press comes a frame before the move, so the stick has a starting
    // point to be dragged from, here by 100 to the right.
    script.PressAt(Time::frameCount + 1, {200.0f, 300.0f});
    script.MoveAt(Time::frameCount + 2, {300.0f, 300.0f});  // full deflection to the right
    float farthest = 0.0f;
    // The stick is held for all 180 frames, well past reaching the edge, so the hero keeps pushing
    // against it. Being on the surface is checked in each frame, since a short slip off and back
    // would not show at the end.
    for (int frame = 0; frame < 180; ++frame) {
        harness.Step(1);
        farthest = std::max(farthest, h.transform().position().x);
        EXPECT_TRUE(h.GetComponent<NavigationAgent>()->isOnSurface()) << "frame " << frame;
    }
    EXPECT_GT(farthest, 3.5f);  // it ran to the edge of the 10-unit floor
    EXPECT_LE(farthest, 5.0f);  // and not past it
    EXPECT_TRUE(h.GetComponent<Animator>()->IsInState("NarutoRun"));
    // A turn of 90 degrees about the vertical axis faces along +x, the way the stick points.
    EXPECT_NEAR(h.transform().eulerAngles().y, 90.0f, 1e-3f);
    const Transform& model = *h.transform().Find("Model");
    EXPECT_GT(model.localEulerAngles().x, 20.0f) << "the Naruto run leans hard into the run";

    script.ReleaseAt(Time::frameCount + 1, {300.0f, 300.0f});
    // The release falls on the first of these frames; the state changes soon, but the pose is
    // still blending, which is why the pose is checked only after twenty more.
    harness.Step(3);
    EXPECT_TRUE(h.GetComponent<Animator>()->IsInState("Idle"));
    harness.Step(20);  // past the blend into idle
    EXPECT_LT(glm::length(model.localPosition()), 0.02f) << "upright when idle, breathing only";
    EXPECT_NEAR(model.localEulerAngles().x, 0.0f, 1e-3f);
}

}  // namespace
