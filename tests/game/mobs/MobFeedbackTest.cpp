// A mob's feedback: its widgets on the overlay (life bar, edge arrow, target mark), its hit and death effects,
// and its appearance. Mobs carry the game's own feedback pieces (content/mobs) under a camera on a phone-sized
// screen.
#include "content/mobs/MobFeedback.h"
#include "content/mobs/MobTemplates.h"
#include "content/ui/Widgets.h"
#include "engine/core/Mesh.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/camera/CameraManager.h"
#include "game/mobs/MobFx.h"
#include "game/mobs/MobFxSpawn.h"
#include "game/mobs/MobUI.h"
#include "game/ui/UIManager.h"
#include "tests/game/mobs/MobScene.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Half of this width is the distance kept from the side edges: a pinned arrow has its pivot at x =
// 50 on the left and at 1080 - 50 = 1030 on the right.
constexpr float kArrowWidth = 100.0f;

class MobFeedback : public mobtest::MobFixture {
protected:
    void SetUp() override {
        // Set before the camera and the canvas are made. The screen points in the tests count on
        // this size; its centre is (540, 960).
        engine::Screen::SetSize(1080, 1920);
        MakeManagers();
        GameObject& view = GameObject::Create("GameCamera");
        view.transform().SetPosition(Vector3(0.0f, 0.0f, -10.0f));  // looking along +z at the origin
        camera = &view.AddComponent<engine::Camera>();
        view.AddComponent<CameraManager>().GameCamera = *camera;

        GameObject& overlay = engine::CreateCanvas("CanvasInGame");
        UIManager& ui = GameObject::Create("UIManager").AddComponent<UIManager>();
        ui.canvasInGame = overlay.GetComponent<engine::Canvas>();
        ui.lifeBarMob = content::ui::LifeBarMobTemplate();
        ui.autoTarget = content::ui::AutoTargetTemplate();
        // An arrow exactly 100 pixels wide, so that the edge case reads in round numbers.
        ui.arrowTarget = engine::Template("Arrow", [](GameObject& root) {
            auto& rect = root.AddComponent<engine::RectTransform>();
            rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
            rect.SetSizeDelta({kArrowWidth, 60.0f});
        });
        // The managers start here, with the camera, the canvas and the three widget templates
        // already assigned, so a mob spawned by a test finds them ready.
        harness.Step();
    }
    // The screen size is static and would otherwise carry over into tests that run after this one.
    void TearDown() override { engine::Screen::Reset(); }

    // A level-1 mob (200 life at player level 1) with a body and the game's feedback, standing so that its
    // arrow point shows at the screen point `screen` (pixels, and its distance in front of the camera).
    GameObject& SpawnMobAt(const Vector3& screen) {
        // Unlike MakeMob, this adds no navigation agent or movement, so the mob stays at the point
        // where the test puts it.
        engine::Template mob("Mob", [this](GameObject& root) {
            root.tag = "Mob";
            root.AddComponent<MobData>().level = 1;
            root.AddComponent<MobManager>();
            GameObject& body = GameObject::Create("Body", &root.transform());
            body.transform().SetLocalPosition(Vector3(0.0f, 1.0f, 0.0f));
            body.AddComponent<engine::MeshRenderer>().mesh = engine::MakeCapsule(0.5f, 2.0f);
            for (const char* name : {"HitFx", "KillFx1", "KillFx2"})
                GameObject::Create(name, &root.transform()).AddComponent<engine::ParticleSystem>();
            // Must come before the lines below: it brings the MobFx that they fetch and
            // dereference.
            content::AddMobFeedback(root);
            MobFx& fx = *root.GetComponent<MobFx>();
            // The effect lists are replaced with the particle systems made above, so that the
            // tests can ask these directly whether they play.
            fx.particulesHit = {root.transform().Find("HitFx")->gameObject().GetComponent<engine::ParticleSystem>()};
            for (const char* name : {"KillFx1", "KillFx2"})
                fx.particulesKill.emplace_back(
                    root.transform().Find(name)->gameObject().GetComponent<engine::ParticleSystem>());
        });
        // Made first and moved afterwards, because the move needs the arrow point that belongs to
        // the finished mob.
        GameObject& made = engine::Instantiate(mob);
        MoveMobTo(made, screen);
        return made;
    }
    // Moves `mob` so that its arrow point shows at the screen point `screen`.
    void MoveMobTo(GameObject& mob, const Vector3& screen) {
        const Vector3 anchor = mob.GetComponent<MobUI>()->targetArrowTarget->localPosition();
        // The root goes to the wanted world point minus the offset of the arrow point. With an
        // offset of 2 upwards, a point at height 3 puts the root at height 1. Local and world
        // offsets agree only while the mob is neither turned nor scaled.
        mob.transform().SetPosition(camera->ScreenToWorldPoint(screen) - anchor);
    }
    // Dereferences the widget without a check, so call it only while the widget exists.
    static engine::RectTransform& Rect(const engine::Ref<GameObject>& widget) {
        return *widget->GetComponent<engine::RectTransform>();
    }

    engine::Camera* camera = nullptr;
};

TEST_F(MobFeedback, AMobOffTheLeftEdgeGetsItsArrowPinnedThereAndNoTargetMark) {
    // 50 pixels left of the screen at mid-height. The depth of 10 from a camera at z = -10 puts
    // the arrow point on the plane z = 0.
    GameObject& mob = SpawnMobAt(Vector3(-50.0f, 960.0f, 10.0f));
    MobUI& ui = *mob.GetComponent<MobUI>();
    // Targeted on purpose: the hidden mark below then comes from being off screen, not from a
    // missing target.
    ui.isTargeted = true;
    harness.Step(2);
    ASSERT_TRUE(ui.arrowTarget());
    EXPECT_TRUE(ui.isOutOfScreen());
    EXPECT_TRUE(ui.arrowTarget()->activeSelf());
    // The left edge at 0 plus half the arrow's 100 pixels. The height of 960 is kept, since it
    // already lies inside the screen.
    EXPECT_NEAR(Rect(ui.arrowTarget()).position().x, 50.0f, 0.01f);
    EXPECT_NEAR(Rect(ui.arrowTarget()).position().y, 960.0f, 0.01f);
    EXPECT_NEAR(Rect(ui.arrowTarget()).rotationZ(), 180.0f, 0.01f) << "pointing left, at the mob";
    EXPECT_FALSE(ui.autoTarget()->activeSelf()) << "no mark for a mob off screen, targeted or not";
}

TEST_F(MobFeedback, ATargetedMobOnScreenShowsTheMarkOnItAndNoArrow) {
    GameObject& mob = SpawnMobAt(Vector3(540.0f, 700.0f, 10.0f));
    MobUI& ui = *mob.GetComponent<MobUI>();
    harness.Step(2);
    EXPECT_FALSE(ui.autoTarget()->activeSelf()) << "not targeted yet";
    MobUI::MarkTarget(mob, true);  // as the hero's auto-targeting marks its choice
    EXPECT_TRUE(ui.isTargeted);
    harness.Step(1);
    EXPECT_FALSE(ui.isOutOfScreen());
    EXPECT_FALSE(ui.arrowTarget()->activeSelf());
    EXPECT_FLOAT_EQ(Rect(ui.arrowTarget()).rotationZ(), 0.0f);
    EXPECT_TRUE(ui.autoTarget()->activeSelf());
    // The overlay is laid out in screen pixels, so the expected place is the mob's mark point
    // projected through the camera.
    const Vector3 mark = camera->WorldToScreenPoint(ui.targetAutoTarget->position());
    EXPECT_NEAR(Rect(ui.autoTarget()).position().x, mark.x, 0.01f);
    EXPECT_NEAR(Rect(ui.autoTarget()).position().y, mark.y, 0.01f);
}

// Hidden widgets are not placed; each must be in place again on the frame it shows.
TEST_F(MobFeedback, AMobLeavingAndComingBackShowsItsArrowAndMarkWhereItIsNow) {
    GameObject& mob = SpawnMobAt(Vector3(540.0f, 700.0f, 10.0f));
    MobUI& ui = *mob.GetComponent<MobUI>();
    ui.isTargeted = true;
    harness.Step(2);
    // Rows run in order on one mob, so each starts from the state the row before left. They
    // alternate between off and on screen, which makes both widgets hide and show again.
    struct Case {
        const char* what;
        Vector3 screen;         // where the mob's arrow point shows
        bool out;               // the arrow shows, the mark does not
        engine::Vector2 arrow;  // the arrow's pivot when shown, pixels
        float turn;             // the arrow's turn when shown, degrees
    };
    // The expected arrow pivots are clamped by half the arrow's size: 1080 - 50 = 1030 at the
    // right edge, and half of the height of 60, so 30, at the bottom. The other coordinate stays
    // that of the mob.
    const Case cases[] = {
        {"off the right edge", {1200.0f, 500.0f, 10.0f}, true, {1030.0f, 500.0f}, 0.0f},
        {"back on screen", {300.0f, 400.0f, 10.0f}, false, {}, 0.0f},
        {"off the bottom edge", {700.0f, -80.0f, 10.0f}, true, {700.0f, 30.0f}, -90.0f},
        {"on screen elsewhere", {800.0f, 1500.0f, 10.0f}, false, {}, 0.0f},
    };
    for (const Case& c : cases) {
        MoveMobTo(mob, c.screen);
        // A single frame on purpose: a widget shown one frame before it is placed would still have
        // its old position here.
        harness.Step(1);
        EXPECT_EQ(ui.isOutOfScreen(), c.out) << c.what;
        EXPECT_EQ(ui.arrowTarget()->activeSelf(), c.out) << c.what;
        EXPECT_EQ(ui.autoTarget()->activeSelf(), !c.out) << c.what;
        if (c.out) {
            EXPECT_NEAR(Rect(ui.arrowTarget()).position().x, c.arrow.x, 0.01f) << c.what;
            EXPECT_NEAR(Rect(ui.arrowTarget()).position().y, c.arrow.y, 0.01f) << c.what;
            // Compares turns modulo 360, since -90 and 270 are the same direction: 270 - (-90) =
            // 360, whose remainder is 0.
            EXPECT_NEAR(std::remainder(Rect(ui.arrowTarget()).rotationZ() - c.turn, 360.0f), 0.0f, 0.01f) << c.what;
        } else {
            const Vector3 mark = camera->WorldToScreenPoint(ui.targetAutoTarget->position());
            EXPECT_NEAR(Rect(ui.autoTarget()).position().x, mark.x, 0.01f) << c.what;
            EXPECT_NEAR(Rect(ui.autoTarget()).position().y, mark.y, 0.01f) << c.what;
        }
    }
}

TEST_F(MobFeedback, TheLifeBarShowsTheRatioAfterEachHitAndGoesWithTheKillingOne) {
    GameObject& mob = SpawnMobAt(Vector3(540.0f, 960.0f, 10.0f));
    // Waits until the mob has appeared. For a hidden time of 0.25 s, 0.25 / 0.02 = 12.5 is cut to
    // 12, and the 2 extra frames make 14, or 0.28 s.
    harness.Step(int(MobFxSpawn::kHiddenTime / 0.02f) + 2);
    MobUI& ui = *mob.GetComponent<MobUI>();
    MobFx& fx = *mob.GetComponent<MobFx>();
    ASSERT_TRUE(ui.lifeBar());
    EXPECT_TRUE(ui.lifeBar()->activeSelf()) << "shown once the mob has appeared";
    const engine::Ref<engine::Slider> slider = ui.lifeSlider();
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);

    MobData& data = *mob.GetComponent<MobData>();
    // Half of the 200 life. No step follows before the checks, so the bar, the log and the hit
    // effect must react inside RemoveLife itself.
    data.RemoveLife(100.0f);
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    EXPECT_TRUE(harness.log.Contains(engine::LogLevel::Info, "HIT"));
    EXPECT_TRUE(fx.particulesHit[0]->isPlaying());
    EXPECT_FALSE(fx.particulesKill[0]->isPlaying());

    // Takes the remaining 100 and so kills. The slider must still be there to show 0, which means
    // that the widgets may not vanish within this call.
    data.RemoveLife(100.0f);
    EXPECT_FLOAT_EQ(slider->value(), 0.0f) << "the killing hit shows, just before the widgets go";
    EXPECT_TRUE(harness.log.Contains(engine::LogLevel::Info, "Kill"));
    EXPECT_TRUE(fx.particulesKill[0]->isPlaying() && fx.particulesKill[1]->isPlaying()) << "both death effects";
    // Taken while the widgets still exist. After the next step the references are tested as
    // booleans, and they turn false once their objects are destroyed.
    const engine::Ref<GameObject> bar = ui.lifeBar(), arrow = ui.arrowTarget(), mark = ui.autoTarget();
    // Looked up by name in the scene because the flash has to outlast the mob, which is
    // deactivated by now.
    GameObject* pow = GameObject::Find("Pow");
    ASSERT_NE(pow, nullptr) << "the death flash, apart from the mob";
    EXPECT_NEAR(pow->transform().position().y, mob.transform().position().y + MobFx::kFlashHeight, 1e-4f);
    harness.Step(1);
    EXPECT_FALSE(bar || arrow || mark);
    // The division cuts off part of a frame, so one is added; together with the step above this
    // runs past the flash's lifetime.
    harness.Step(int(MobFx::kFlashLifetime / 0.02f) + 1);
    EXPECT_EQ(GameObject::Find("Pow"), nullptr) << "and gone on its own timer";
}

TEST_F(MobFeedback, AMobAppearsAfterAQuarterSecondUnlessItDiesFirst) {
    for (bool killedEarly : {false, true}) {
        SCOPED_TRACE(killedEarly);
        GameObject& mob = SpawnMobAt(Vector3(540.0f, 960.0f, 10.0f));
        harness.Step(2);
        MobUI& ui = *mob.GetComponent<MobUI>();
        // Held from here on, because the renderer is looked at again after the mob may have died.
        const engine::Ref<engine::Renderer> body = mob.GetComponent<MobFxSpawn>()->ListBodyRenderer.at(0);
        EXPECT_FALSE(body->enabled()) << "hidden while it appears";
        EXPECT_FALSE(ui.lifeBar()->activeSelf());
        EXPECT_NE(GameObject::Find("NovaSpawnMob"), nullptr);
        const engine::Ref<GameObject> bar = ui.lifeBar();
        // Far more than the 200 life, and dealt while the body is still hidden, so the
        // reappearance is still pending when the mob dies.
        if (killedEarly) mob.GetComponent<MobData>()->RemoveLife(1000.0f);
        // The same wait in both passes: long enough for the reappearance to have happened, so a
        // body still hidden in the killed pass means that it was dropped.
        harness.Step(int(MobFxSpawn::kHiddenTime / 0.02f) + 2);
        if (killedEarly) {
            EXPECT_FALSE(bar) << "its widgets went with it";
            // A killed mob is deactivated rather than destroyed, so its renderer can still be read
            // here.
            EXPECT_FALSE(body->enabled()) << "the pending reappearance did not run on the dead mob";
        } else {
            EXPECT_TRUE(body->enabled());
            EXPECT_TRUE(bar->activeSelf());
            // The survivor is removed by hand, so that it does not stand in the scene during the
            // next pass.
            engine::Destroy(mob);
        }
        harness.Step(1);
    }
}

TEST_F(MobFeedback, AMobRemovedWithoutAKillTakesItsWidgetsAlong) {
    GameObject& mob = SpawnMobAt(Vector3(540.0f, 960.0f, 10.0f));
    harness.Step(2);
    MobUI& ui = *mob.GetComponent<MobUI>();
    const engine::Ref<GameObject> bar = ui.lifeBar(), arrow = ui.arrowTarget(), mark = ui.autoTarget();
    // All three have to exist first, or the final check would pass without anything having been
    // removed.
    ASSERT_TRUE(bar && arrow && mark);
    // Destroyed without losing life, so there is no kill to clean up after it: the widgets sit on
    // the overlay canvas and must be removed when the mob itself goes.
    engine::Destroy(mob);
    harness.Step(2);
    EXPECT_FALSE(bar || arrow || mark) << "nothing left frozen on the overlay";
}

TEST_F(MobFeedback, EveryMobTemplateCarriesItsFeedbackWithTheWidgetsBeforeTheAppearance) {
    for (const content::MobTemplate& t : content::MobTemplates(content::MobsSettings{})) {
        SCOPED_TRACE(t.mob.name());
        GameObject& mob = engine::Instantiate(t.mob);
        const auto& components = mob.components();
        // -1 stands for not found. The walk below follows the order of the mob's component list,
        // so the two indexes can be compared.
        int uiAt = -1, spawnAt = -1, index = 0;
        for (const auto& c : components) {
            if (dynamic_cast<MobUI*>(c.get())) uiAt = index;
            if (dynamic_cast<MobFxSpawn*>(c.get())) spawnAt = index;
            ++index;
        }
        ASSERT_GE(uiAt, 0);
        // This also catches a missing MobFxSpawn: its index would stay -1, which is not above a
        // uiAt of 0 or more.
        EXPECT_LT(uiAt, spawnAt);
        EXPECT_NE(mob.GetComponent<MobFx>(), nullptr);
        EXPECT_FALSE(mob.GetComponent<MobFxSpawn>()->ListBodyRenderer.empty());
        const MobUI& ui = *mob.GetComponent<MobUI>();
        EXPECT_TRUE(ui.targetLifeBar && ui.targetArrowTarget && ui.targetAutoTarget);
        EXPECT_GT(ui.targetLifeBar->localPosition().y, ui.targetArrowTarget->localPosition().y) << "above the body";
        engine::Destroy(mob);
    }
}

}  // namespace
