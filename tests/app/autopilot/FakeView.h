/*
 * Stands in for the live game in tests: each override returns the matching public field as it is
 * at that moment, so a test changes what the next call sees by assigning to a field between
 * frames. Only WayTo builds its answer.
 */
#pragma once
// A GameView whose every answer a test sets by hand.
#include "app/autopilot/GameView.h"

namespace test {

struct FakeView : app::autopilot::GameView {
    std::optional<engine::Vector3> hero;
    // Borrowed, like the stick below: nothing here deletes them, so the test keeps them alive
    // while the view is in use.
    const engine::Camera* camera = nullptr;
    engine::VirtualJoystick* stick = nullptr;
    std::optional<app::autopilot::Goal> goal;
    std::vector<engine::Vector3> mobs;
    std::optional<engine::Vector2> button;
    std::optional<engine::Key> key;
    app::autopilot::RunState state = app::autopilot::RunState::Playing;
    app::autopilot::RunFacts facts;
    std::optional<float> life;
    std::optional<app::autopilot::LabView> lab;
    std::vector<engine::Vector3> way;  // corners after the hero's place; empty: no way known

    std::optional<engine::Vector3> HeroPosition() const override { return hero; }
    const engine::Camera* ViewCamera() const override { return camera; }
    engine::VirtualJoystick* Joystick() const override { return stick; }
    std::optional<app::autopilot::Goal> NextGoal() const override { return goal; }
    std::vector<engine::Vector3> Mobs() const override { return mobs; }
    // The destination is ignored, so a test that moves the goal must reset the corners too.
    // Corners already passed stay in the list.
    std::vector<engine::Vector3> WayTo(const engine::Vector3& from, const engine::Vector3&) const override {
        // Without this, an unknown way would come back as a path of one corner, the start itself.
        if (way.empty()) return {};
        // From (0,0,0) with two corners set, the result has three, the start first.
        std::vector<engine::Vector3> corners{from};
        corners.insert(corners.end(), way.begin(), way.end());
        return corners;
    }
    std::optional<engine::Vector2> ButtonToPress() const override { return button; }
    std::optional<engine::Key> KeyToPress() const override { return key; }
    app::autopilot::RunState State() const override { return state; }
    std::optional<float> HeroLife() const override { return life; }
    app::autopilot::RunFacts Facts() const override { return facts; }
    std::optional<app::autopilot::LabView> Lab() const override { return lab; }
};

}  // namespace test
