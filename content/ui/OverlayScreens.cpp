#include "content/ui/ScreenKit.h"
#include "content/ui/Screens.h"
#include "content/ui/Widgets.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProceduralSprites.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/CursorMove.h"
#include "game/ui/SplashEvent.h"
#include "game/ui/SplashFade.h"
#include "game/ui/UIManager.h"

#include <memory>

namespace content::ui {

namespace {

// Seconds of the whole splash; the run is built at its midpoint, behind a fully covered screen.
constexpr float kSplashLength = 0.8f;
constexpr float kSplashMidpoint = 0.5f;
constexpr engine::Color kSplashColor{0.05f, 0.06f, 0.10f, 1.0f};
constexpr float kCursorSize = 44.0f;

engine::AnimatorControllerPtr SplashController() {
    auto controller = std::make_shared<engine::AnimatorController>("Splash");
    controller->baseLayer()
        .AddState("Splash", kSplashLength, false)
        .AddEvent(kSplashMidpoint, SplashEvent::kMidAnim)
        .AddEvent(1.0f, SplashFade::kEndAnim);
    return controller;
}

}  // namespace

void BuildOverlay(UIManager& manager, engine::Transform& canvas) {
    manager.lifeBarMob = LifeBarMobTemplate();
    manager.lifeBarPlayer = LifeBarPlayerTemplate();
    manager.arrowTarget = ArrowTargetTemplate();
    manager.autoTarget = AutoTargetTemplate();

    // The pointer image, drawn over the widgets; the tip of the disc sits a little above and right of the touch.
    engine::GameObject& cursor = Element("Cursor", canvas, {0.0f, 0.0f}, {0.0f, 0.0f}, {kCursorSize, kCursorSize});
    AddImage(cursor, engine::MakeRingSprite(int(kCursorSize), 5.0f), engine::Color{});
    auto& move = cursor.AddComponent<CursorMove>();
    move.x = kCursorSize * 0.25f;
    move.y = -kCursorSize * 0.25f;
    move.c = {engine::Color{1.0f, 1.0f, 1.0f, 0.7f}, engine::Color{1.0f, 0.85f, 0.2f, 0.9f}};
}

void BuildSplash(UIManager& manager, engine::Transform& canvas) {
    engine::GameObject& splash = engine::CreateUIObject("SplashTransi", &canvas);
    Stretch(splash, {0.0f, 0.0f}, {1.0f, 1.0f});
    // It covers the whole screen, notch included, and keeps presses from the lab and the run while it plays.
    engine::Image& cover = AddImage(splash, nullptr, kSplashColor, true);
    splash.AddComponent<engine::Animator>().controller = SplashController();
    splash.AddComponent<SplashEvent>();
    splash.AddComponent<SplashFade>().cover = cover;
    splash.SetActive(false);
    manager.SplashTransi = splash;
}

}  // namespace content::ui
