#pragma once
// SceneView: the GameView of the running scene. It looks things up the way a player sees them: the hero is the
// object tagged "Player", mobs are the objects tagged "Mob", the stick is the virtual joystick on screen, the
// camera is the main camera. It reads and never calls game code.

#include "app/autopilot/GameView.h"

namespace app::autopilot {

class SceneView final : public GameView {
public:
    std::optional<engine::Vector3> HeroPosition() const override;
    const engine::Camera* ViewCamera() const override;
    engine::VirtualJoystick* Joystick() const override;
    std::optional<Goal> NextGoal() const override;
    std::vector<engine::Vector3> Mobs() const override;
    std::optional<engine::Vector2> ButtonToPress() const override;
    RunState State() const override;
    std::optional<float> HeroLife() const override;
    RunFacts Facts() const override;
};

}  // namespace app::autopilot
