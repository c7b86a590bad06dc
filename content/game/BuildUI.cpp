#include "content/game/BuildUI.h"

#include "content/game/BuildFlow.h"
#include "content/ui/HeroArt.h"
#include "content/ui/Screens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProceduralSprites.h"
#include "engine/ui/VirtualJoystick.h"
#include "game/combat/PlayerAutoTarget.h"
#include "game/flow/GameManager.h"
#include "game/mobs/MobUI.h"
#include "game/ui/PlayerUI.h"
#include "game/ui/UIManager.h"

#include <algorithm>

namespace content {

namespace {

// The run's stick, held in portrait with one thumb: it appears wherever the thumb lands in the lower half of the
// screen (the upper half is left to the view and the top bar), and a full deflection is a short thumb travel, a
// fifth of the screen's narrow side. Sizes follow the screen, so a phone of any density gets the same stick.
constexpr float kStickTouchAreaHeight = 0.5f;
constexpr float kStickRadiusOfScreen = 0.18f;
constexpr float kStickDeadZone = 0.1f;
// Where the hero's life bar floats: above the head, world units over the hero's feet.
constexpr float kHeroLifeBarHeight = 2.4f;
// Card frames are drawn at the size the win panel shows them.
constexpr int kCardFrameWidth = 180;
constexpr int kCardFrameHeight = 250;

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

// The hero of a run carries its life bar's keeper and the point the bar floats at; the hero's own template
// comes from the player's builder, which ran before this one.
engine::Template WithLifeBar(engine::Template hero) {
    return engine::Template(hero.name(), [hero](engine::GameObject& root) {
        hero.BuildInto(root);
        engine::GameObject& anchor = engine::GameObject::Create(kHeroLifeBarAnchor, &root.transform());
        anchor.transform().SetLocalPosition(engine::Vector3(0.0f, kHeroLifeBarHeight, 0.0f));
        root.AddComponent<PlayerUI>().targetLifeBar = anchor.transform();
    });
}

}  // namespace

void BuildUI(const GameSceneBuild& build) {
    UIManager& manager = build.scene.CreateObject(kUIManager).AddComponent<UIManager>();
    manager.heroSprites = ui::HeroSpritesTable();
    manager.FirstUnlock = ui::CardFrame(true, kCardFrameWidth, kCardFrameHeight);
    manager.NormalUnlock = ui::CardFrame(false, kCardFrameWidth, kCardFrameHeight);

    // Canvases are drawn by sorting order: the overlay under the run's screen, whose panels must cover it, and
    // the splash over everything, lab and run alike, since it plays across the switch between them.
    engine::GameObject& overlay = engine::CreateCanvas(kCanvasInGame, 0);
    engine::GameObject& game = engine::CreateCanvas(kCanvasGame, 1);
    engine::GameObject& lab = engine::CreateCanvas(kCanvasLab, 1);
    engine::GameObject& splash = engine::CreateCanvas(kCanvasSplash, 2);
    manager.canvasInGame = overlay.GetComponent<engine::Canvas>();
    manager.canvasGame = game.GetComponent<engine::Canvas>();
    manager.canvasLab = lab.GetComponent<engine::Canvas>();

    // First on the run's screen, so every panel built later draws over the stick and takes its presses.
    engine::VirtualJoystick& stick = BuildJoystick(game.transform());
    ui::BuildGameScreens(manager, game.transform());
    ui::BuildLabScreens(manager, lab.transform());
    ui::BuildOverlay(manager, overlay.transform());
    ui::BuildSplash(manager, splash.transform());
    // The hero's auto-targeting marks its choice on the mob's own widgets.
    PlayerAutoTarget::setMobTargeted = &MobUI::MarkTarget;

    engine::GameObject* managers = engine::GameObject::Find(kGameManager);
    GameManager* flow = managers ? managers->GetComponent<GameManager>() : nullptr;
    if (!flow) {
        engine::Log::Error("BuildUI: no {0} object; the joystick moves nothing", kGameManager);
        return;
    }
    flow->variableJoystick = stick;  // the hero's movement and the game camera read it from here
    if (flow->playerTemplate) flow->playerTemplate = WithLifeBar(flow->playerTemplate);
}

}  // namespace content
