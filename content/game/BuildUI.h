#pragma once
// The game interface's part of the scene "Game": UIManager and its three canvases. The screens inside them are
// built with the interface kit (content/ui/UIKit.h).

#include "content/game/GameScene.h"

namespace content {

/// UIManager sits on this object.
inline constexpr const char* kUIManager = "UIManager";
/// The overlay of a run (UIManager's `canvasInGame`): life bars, off-screen arrows and target marks, drawn first.
inline constexpr const char* kCanvasInGame = "CanvasInGame";
/// The screen of a run (`canvasGame`): top bar, joystick, result and crate panels, drawn over the overlay.
inline constexpr const char* kCanvasGame = "CanvasGame";
/// The lab's screen (`canvasLab`).
inline constexpr const char* kCanvasLab = "CanvasLab";

void BuildUI(const GameSceneBuild& build);

}  // namespace content
