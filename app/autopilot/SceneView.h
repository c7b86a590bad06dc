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
#include <vector>

class ClothSelectionHandler;
class Crate;
class ZoneDetector;

namespace app::autopilot {

class SceneView final : public GameView {
public:
    std::optional<engine::Vector3> HeroPosition() const override;
    const engine::Camera* ViewCamera() const override;
    engine::VirtualJoystick* Joystick() const override;
    std::optional<Goal> NextGoal() const override;
    std::vector<engine::Vector3> Mobs() const override;
    /// Along the hero's navigation surface.
    std::vector<engine::Vector3> WayTo(const engine::Vector3& from, const engine::Vector3& to) const override;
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
    // What the walks over the scene found so far. Walking every object of a level for each question took half of a
    // headless run's time; now each object is read once, when it is new, and each use checks again that a thing
    // is alive, active and enabled. (A component added to an object already read would be missed: the game adds
    // none of these kinds after building an object.)
    struct Found {
        static constexpr size_t kAnchors = 16;
        uint64_t token = 0;                    // SceneToken() of the walks: a new scene is read from the start
        std::vector<engine::ObjectId> newest;  // the last objects read, newest first
        std::vector<engine::Ref<engine::GameObject>> heroes;  // the top-most objects tagged "Player"
        std::vector<engine::Ref<engine::GameObject>> mobs;    // and "Mob"
        std::vector<engine::Ref<Crate>> crates;
        std::vector<engine::Ref<ZoneDetector>> detectors;
        std::vector<engine::Ref<engine::VirtualJoystick>> sticks;
        std::vector<engine::Ref<ClothSelectionHandler>> strips;
    };
    const Found& Scan() const;

    engine::GameObject* Hero() const;
    /// Card levels as saved now, by theme value (0 for EMPTY).
    static std::array<int, 11> CardLevels();

    mutable Found m_found;
    std::set<engine::Ref<engine::GameObject>> m_mobsSeen;   // this run
    std::set<engine::Ref<engine::GameObject>> m_mobsAlive;  // as of the last Observe
    std::set<engine::Ref<Crate>> m_cratesOpened;
    bool m_bHadLife = false;  // the hero's life has been above 0 this run
    std::array<int, 11> m_cardLevels{};
    int m_upgrades = 0;
};

}  // namespace app::autopilot
