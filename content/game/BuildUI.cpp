#include "content/game/BuildUI.h"

#include "content/game/BuildFlow.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProceduralSprites.h"
#include "engine/ui/VirtualJoystick.h"
#include "game/flow/GameManager.h"

#include <algorithm>

namespace content {

namespace {

// The run's stick, held in portrait with one thumb: it appears wherever the thumb lands in the lower half of the
// screen (the upper half is left to the view and the top bar), and a full deflection is a short thumb travel, a
// fifth of the screen's narrow side. Sizes follow the screen, so a phone of any density gets the same stick.
constexpr float kStickTouchAreaHeight = 0.5f;
constexpr float kStickRadiusOfScreen = 0.18f;
constexpr float kStickDeadZone = 0.1f;

engine::VirtualJoystick& BuildJoystick(engine::Transform& canvas) {
    const float narrowSide = float(std::min(engine::Screen::width, engine::Screen::height));
    engine::VirtualJoystickDef def;
    def.name = kVirtualJoystick;
    def.touchAreaHeight = kStickTouchAreaHeight;
    def.radius = narrowSide * kStickRadiusOfScreen;
    def.deadZone = kStickDeadZone;
    def.baseSize = 2.0f * def.radius;
    def.handleSize = 0.9f * def.radius;
    auto& stick = *engine::CreateVirtualJoystick(canvas, def).GetComponent<engine::VirtualJoystick>();
    if (stick.baseImage) stick.baseImage->sprite = engine::MakeRingSprite(int(def.baseSize), def.baseSize / 20.0f);
    if (stick.handleImage) stick.handleImage->sprite = engine::MakeCircleSprite(int(def.handleSize));
    return stick;
}

}  // namespace

void BuildUI(const GameSceneBuild& build) {
    // UIManager lands here; it switches the lab canvas and the two game canvases (build.settings.ui).
    build.scene.CreateObject(kUIManager);
    // Canvases are drawn by sorting order: the overlay under the run's screen, whose panels must cover it.
    engine::CreateCanvas(kCanvasInGame, 0);
    engine::GameObject& game = engine::CreateCanvas(kCanvasGame, 1);
    engine::CreateCanvas(kCanvasLab, 1);

    // First on the run's screen, so every panel built later draws over the stick and takes its presses.
    engine::VirtualJoystick& stick = BuildJoystick(game.transform());
    engine::GameObject* managers = engine::GameObject::Find(kGameManager);
    if (GameManager* flow = managers ? managers->GetComponent<GameManager>() : nullptr)
        flow->variableJoystick = stick;  // the hero's movement and the game camera read it from here
    else engine::Log::Error("BuildUI: no {0} object; the joystick moves nothing", kGameManager);
}

}  // namespace content
