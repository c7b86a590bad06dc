#pragma once
// The game interface's part of the scene "Game": UIManager, its three canvases with their screens (content/ui),
// the splash's canvas, the run's joystick, and the hero's life bar on the hero's template.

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
/// The splash's canvas, drawn over the other three.
inline constexpr const char* kCanvasSplash = "CanvasSplash";
/// The run's stick, the first child of the run's screen; GameManager's `variableJoystick`.
inline constexpr const char* kVirtualJoystick = "VirtualJoystick";
/// The point above the hero where its life bar floats (a child of the hero).
inline constexpr const char* kHeroLifeBarAnchor = "LifeBarAnchor";

void BuildUI(const GameSceneBuild& build);

}  // namespace content
