#pragma once
// GameView: what the autopilot reads of the running game, and nothing it could act through. The pilot decides
// from it; the hands act through the input layer. SceneView reads the real scene; tests give fakes.

#include "app/autopilot/Report.h"
#include "engine/core/Math.h"
#include "engine/input/Key.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Camera;
class VirtualJoystick;
}  // namespace engine

namespace app::autopilot {

/// Where the run asks the hero to go next.
struct Goal {
    enum class Kind { Detector, Crate };
    Kind kind = Kind::Detector;
    /// World position.
    engine::Vector3 position{0.0f};
};

/// Distance between two world points in the ground plane (height ignored), world units.
inline float GroundDistance(const engine::Vector3& a, const engine::Vector3& b) {
    return glm::length(engine::Vector2(a.x - b.x, a.z - b.z));
}

/// Where a run stands as the screen would show it.
enum class RunState {
    Playing,
    Won,   ///< the hero reached the end platform
    Lost,  ///< the hero's life ran out
};

/// What the lab shows while the outfit is being chosen, one row (slot) at a time.
struct LabView {
    /// The row being chosen: 0 head, 1 shirt, 2 pants.
    int row = 0;
    /// Theme name of each item shown on the row, in strip order, and whether it can be confirmed.
    std::vector<std::string> themes;
    std::vector<bool> unlocked;
    /// The item at the centre, and whether the strip rests on it (not held, gliding or snapping).
    int centred = 0;
    bool settled = false;
    /// Theme of the row's item the lab has last dressed the hero in (what a confirm confirms); empty for none.
    std::string dressed;
    /// Pixels a drag along x moves the strip by one item towards the next (a negative number: to the left).
    float pixelsPerItem = -100.0f;
    /// The button that confirms the row (confirm, or fight on the last row), when it shows.
    std::optional<engine::Vector2> confirmButton;
    /// The lab's button that opens the hero card panel; nullopt when there is none.
    std::optional<engine::Vector2> openCardPanel;
    /// The hero card panel is open, with its upgrade button (only while it can be pressed) and its close button.
    bool cardPanelOpen = false;
    std::optional<engine::Vector2> upgradeButton;
    std::optional<engine::Vector2> closeCardPanel;
};

class GameView {
public:
    virtual ~GameView() = default;

    /// The hero's world position; nullopt while there is no hero.
    virtual std::optional<engine::Vector3> HeroPosition() const = 0;
    /// The camera the screen shows; nullptr when none.
    virtual const engine::Camera* ViewCamera() const = 0;
    /// The stick the hero runs with; nullptr when none is shown.
    virtual engine::VirtualJoystick* Joystick() const = 0;
    /// The next place the run leads to: a crate to open, else the active detector; nullopt when none is shown.
    virtual std::optional<Goal> NextGoal() const = 0;
    /// The corners of the way the hero can run from `from` to `to` (round walls, through open gates), as a
    /// player sees it on the screen: the first where `from` is, the last at `to` or as near it as the way goes.
    /// Empty when the view cannot tell (the pilot then runs straight at `to`).
    virtual std::vector<engine::Vector3> WayTo(const engine::Vector3& from, const engine::Vector3& to) const {
        (void)from;
        (void)to;
        return {};
    }
    /// World positions of the mobs alive.
    virtual std::vector<engine::Vector3> Mobs() const = 0;
    /// Centre (pixels from the bottom-left) of a button the player must press to go on, if one is shown.
    virtual std::optional<engine::Vector2> ButtonToPress() const = 0;
    /// A key the player presses to go on where no button shows the way (C leaves the crate panel).
    virtual std::optional<engine::Key> KeyToPress() const { return std::nullopt; }
    virtual RunState State() const = 0;
    /// The hero's life now; nullopt without a hero.
    virtual std::optional<float> HeroLife() const = 0;
    /// What the run has shown so far.
    virtual RunFacts Facts() const = 0;
    /// The lab's outfit strip, while it takes a choice; nullopt outside the lab and once the outfit is chosen.
    virtual std::optional<LabView> Lab() const { return std::nullopt; }
    /// Changes each time the scene is loaded again: the way to see that a panel's button started the next run.
    virtual uint64_t SceneToken() const { return 0; }
    /// Card upgrades bought so far this run, as the saved cards show them.
    virtual int Upgrades() const { return 0; }
    /// A new run begins: counts start again.
    virtual void BeginRun() {}
    /// Called once before every frame's decisions: a view that counts what it sees over a run looks now.
    virtual void Observe() {}
};

}  // namespace app::autopilot
