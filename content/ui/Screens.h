#pragma once
// The screens of the game, built into the canvases of the scene "Game" and wired into UIManager's fields: the
// run's top bar and its win, fail and crate panels; the lab's buttons, numbers, collection and hero card panel;
// the overlay's widgets and cursor; the splash from the lab into a run. Each panel keeps the child layout that
// UIManager addresses (see game/ui/UIManager.h).

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class UIManager;

namespace content::ui {

/// Number of slots of the crate panel.
inline constexpr int kCrateSlots = 3;

/// The run's screen under `canvas`: top bar, win, fail and crate panels (the last three inactive).
void BuildGameScreens(UIManager& manager, engine::Transform& canvas);
/// The lab's screen under `canvas`, with its UILabManager: confirm and fight buttons, attack and defence, the
/// vibration button, and the collection and hero card panels (inactive) opened from it.
void BuildLabScreens(UIManager& manager, engine::Transform& canvas);
/// The overlay's widget templates and its cursor image under `canvas`.
void BuildOverlay(UIManager& manager, engine::Transform& canvas);
/// The splash (inactive) under `canvas`, a canvas drawn over all others.
void BuildSplash(UIManager& manager, engine::Transform& canvas);

}  // namespace content::ui
