#pragma once
// GameView: what the autopilot reads of the running game, and nothing it could act through. The pilot decides
// from it; the hands act through the input layer. SceneView reads the real scene; tests give fakes.

#include "app/autopilot/Report.h"
#include "engine/core/Math.h"
#include "engine/input/Key.h"

#include <optional>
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
    /// A new run begins: counts start again.
    virtual void BeginRun() {}
    /// Called once before every frame's decisions: a view that counts what it sees over a run looks now.
    virtual void Observe() {}
};

}  // namespace app::autopilot
