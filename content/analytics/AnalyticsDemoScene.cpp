/*
 * Builds a small canvas whose three buttons drive an AnalyticsDemo component, which reports
 * through the analytics facade. The facade is found or created first and its services started if
 * needed, so it is ready before the screen exists. The component then receives its label and
 * buttons, while each button's callback holds a weak way back to the component.
 */
#include "content/analytics/AnalyticsDemoScene.h"

#include "content/analytics/AnalyticsObject.h"
#include "content/ui/UIKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProceduralSprites.h"
#include "game/analytics/AnalyticsDemo.h"
#include "game/analytics/PlovanAnalytics.h"

#include <functional>

namespace content {
namespace {

constexpr engine::Color kBackground{0.08f, 0.10f, 0.16f, 1.0f};
constexpr engine::Color kInk{0.92f, 0.94f, 1.0f, 1.0f};

// Makes a captioned button centred horizontally, with `y` measured from the parent's centre. At a
// height of 90, the offsets 90, -30 and -150 used below leave gaps of 30 between buttons. The
// sprite is made at the element's own 320 by 90, so its rounded corners are not distorted.
engine::Button& DemoButton(const char* name, engine::Transform& parent, float y, const char* caption,
                           engine::Color color, std::function<void()> onClick) {
    engine::GameObject& object = ui::Element(name, parent, {0.5f, 0.5f}, {0.0f, y}, {320.0f, 90.0f});
    engine::Image& face = ui::AddImage(object, engine::MakeRoundedRectSprite(320, 90, 24.0f), color, true);
    engine::Button& button = object.AddComponent<engine::Button>();
    button.targetGraphic = face;
    button.onClick.Add(std::move(onClick));
    ui::Label("Caption", object.transform(), caption, 34, kInk);
    return button;
}

}  // namespace

void BuildAnalyticsDemoScene(engine::Scene& scene, const GameSettings& settings) {
    PlovanAnalytics* analytics = FindAnalytics();
    // A facade kept from an earlier scene is reused as it is; `settings` matters only when a new
    // one is made.
    if (!analytics) analytics = &CreateAnalytics(scene, settings.analytics, false);
    // No boot scene ran before this one: the demo brings the services up itself, without leaving the screen.
    if (!analytics->servicesStarted()) analytics->StartServices();

    engine::GameObject& canvas = engine::CreateCanvas("Analytics Demo Canvas");
    engine::GameObject& background = ui::Element("Background", canvas.transform(), {0.5f, 0.5f}, {}, {});
    // The element was made with no size of its own; anchoring it to opposite corners makes it fill
    // the canvas at any resolution.
    ui::Stretch(background, {0.0f, 0.0f}, {1.0f, 1.0f});
    ui::AddImage(background, engine::MakeRoundedRectSprite(64, 64, 0.0f), kBackground);

    AnalyticsDemo& demo = scene.CreateObject(kAnalyticsDemo).AddComponent<AnalyticsDemo>();
    // The callbacks copy this Ref and test it before each call, so a press after the component is
    // gone does nothing.
    engine::Ref<AnalyticsDemo> ref(demo);
    engine::GameObject& level =
        ui::Element(kDemoLevelText, canvas.transform(), {0.5f, 0.5f}, {0.0f, 260.0f}, {400.0f, 80.0f});
    demo.LevelText = ui::AddText(level, "Level", 48, kInk);
    demo.StartButton =
        DemoButton(kDemoStartButton, canvas.transform(), 90.0f, "Start", {0.25f, 0.50f, 0.95f, 1.0f}, [ref] {
            if (ref) ref->StartGame();
        });
    demo.WinButton = DemoButton(kDemoWinButton, canvas.transform(), -30.0f, "Win", {0.25f, 0.75f, 0.40f, 1.0f}, [ref] {
        if (ref) ref->FinishGame(true);
    });
    demo.FailButton =
        DemoButton(kDemoFailButton, canvas.transform(), -150.0f, "Fail", {0.90f, 0.30f, 0.30f, 1.0f}, [ref] {
            if (ref) ref->FinishGame(false);
        });
}

}  // namespace content
