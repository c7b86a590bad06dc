#pragma once
// SceneView: the GameView of the running scene. It looks at what a player sees: in the lab, the outfit strip's row
// with its items and their locks, the confirm and fight buttons, the hero card panel and its upgrade button; in a
// run, the hero (GameManager's player, else the object tagged "Player"), the detector whose arrow shows where to
// go, the crates standing closed, the mobs of the arena, the virtual joystick and the main camera; whether the
// hero stands on the end platform or is out of life; the crate panel's claim buttons and the result panels'
// buttons. It reads and never calls game code. It counts, over a run, the mobs it has seen come and go, the crates
// opened and the card upgrades bought.

#include "app/autopilot/GameView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <array>
#include <set>

class Crate;

namespace app::autopilot {

class SceneView final : public GameView {
public:
    std::optional<engine::Vector3> HeroPosition() const override;
    const engine::Camera* ViewCamera() const override;
    engine::VirtualJoystick* Joystick() const override;
    std::optional<Goal> NextGoal() const override;
    std::vector<engine::Vector3> Mobs() const override;
    std::optional<engine::Vector2> ButtonToPress() const override;
    std::optional<engine::Key> KeyToPress() const override;
    RunState State() const override;
    std::optional<float> HeroLife() const override;
    RunFacts Facts() const override;
    std::optional<LabView> Lab() const override;
    uint64_t SceneToken() const override;
    int Upgrades() const override { return m_upgrades; }
    void BeginRun() override;
    void Observe() override;

private:
    engine::GameObject* Hero() const;
    /// Card levels as saved now, by theme value (0 for EMPTY).
    static std::array<int, 11> CardLevels();

    std::set<engine::Ref<engine::GameObject>> m_mobsSeen;   // this run
    std::set<engine::Ref<engine::GameObject>> m_mobsAlive;  // as of the last Observe
    std::set<engine::Ref<Crate>> m_cratesOpened;
    bool m_bHadLife = false;  // the hero's life has been above 0 this run
    std::array<int, 11> m_cardLevels{};
    int m_upgrades = 0;
};

}  // namespace app::autopilot
