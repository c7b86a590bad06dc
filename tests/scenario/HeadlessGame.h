#pragma once
// The game as the binary runs it headless, in the test's own process: frame time 1/60 s, physics, animation, the
// interface before the game, an in-memory store, the generators seeded, and the scenes of the game registered.
// The input comes from the source a test gives it. Load the boot scene and step:
//
//     HeadlessGame game(&script, 7);
//     game.Boot();                             // the boot scene's frame, then the scene "Game" is built
//     game.harness.Step(60);
//     EXPECT_TRUE(game.Hero());

#include "content/Scenes.h"
#include "content/settings/GameSettings.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/VirtualJoystick.h"
#include "game/flow/GameManager.h"
#include "game/ui/UILabManager.h"
#include "game/ui/UIManager.h"
#include "tests/game/flow/LevelFixture.h"
#include "tests/support/Harness.h"
#include "utility/core/ClockRandom.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace scenario {

struct HeadlessGame {
    test::Harness harness{1.0f / 60.0f};
    engine::PhysicsWorld physics;
    engine::AnimationSystem animation;
    engine::InputSystem input;
    engine::UISystem ui{&input};
    std::unique_ptr<engine::KeyValueStore> store = engine::KeyValueStore::OpenInMemory();

    HeadlessGame(engine::InputSource* source, uint64_t seed, const content::GameSettings& settings = {})
        : input(source) {
        harness.engine.SetPhysics(&physics);
        harness.engine.SetAnimation(&animation);
        harness.engine.SetInput(&ui);
        engine::Input::Use(&input);
        engine::Prefs::Use(store.get());
        engine::Random::InitState(seed);
        PlovanLibrary::Core::ClockRandom::SetSeed(seed);
        content::RegisterScenes(harness.engine.scenes(), settings);
    }
    ~HeadlessGame() {
        engine::Input::Use(nullptr);
        engine::Prefs::Use(nullptr);
    }

    /// Loads the boot scene and steps until the scene "Game" stands.
    void Boot() {
        ASSERT_TRUE(engine::SceneManager::LoadScene(content::kBootScene));
        harness.Step(2);
    }

    /// The first active T in the scene, if any; unlike a manager's Instance(), a missing one is no error (the
    /// lab has no level, the boot scene no game).
    template <class T>
    static T* Find() {
        for (const auto& object : engine::Scene::Current().objects())
            if (T* found = object->activeInHierarchy() ? object->GetComponent<T>() : nullptr) return found;
        return nullptr;
    }

    /// The lab's confirm button (a slot at a time), else its fight button, when a press would click it.
    static engine::GameObject* LabButton() {
        const UIManager* ui = Find<UIManager>();
        const UILabManager* lab = ui ? ui->uiLabManager.get() : nullptr;
        if (!lab) return nullptr;
        for (engine::GameObject* button : {lab->buttonValidateCloth.get(), lab->buttonFightCloth.get()}) {
            const engine::Button* click =
                button && button->activeInHierarchy() ? button->GetComponent<engine::Button>() : nullptr;
            if (click && click->IsClickable()) return button;
        }
        return nullptr;
    }
    /// The middle of `widget`'s rectangle on the screen, in pixels.
    static engine::Vector2 Centre(const engine::GameObject& widget) {
        const engine::ScreenRect rect = widget.GetComponent<engine::RectTransform>()->screenRect();
        return {rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f};
    }

    /// The hero of the run, if one stands.
    static engine::GameObject* Hero() {
        const GameManager* game = Find<GameManager>();
        return game ? game->player.get() : nullptr;
    }

    /// The detector the run waits for (the start zone's, an arena's, a bridge's, the end's), if any.
    static const ZoneDetector* ActiveDetector() { return gametest::LevelFixture::ActiveDetector(); }

    /// The direction on the ground (x, z), from the hero to `goal`; none when they stand together.
    static std::optional<engine::Vector2> GroundDirection(const engine::GameObject& hero, const engine::Vector3& goal) {
        const engine::Vector3 to = goal - hero.transform().position();
        const engine::Vector2 flat{to.x, to.z};
        if (glm::length(flat) < 1e-3f) return std::nullopt;
        return flat / glm::length(flat);
    }

    /// Within a small reach of the hero's navigation surface, by the geometry alone (an agent reads "not on its
    /// surface" after a gate re-bakes the surface under it, until it next moves).
    static bool OnHeroSurface(const engine::GameObject& hero) {
        const auto* agent = hero.GetComponent<engine::NavigationAgent>();
        const engine::Vector3 feet =
            hero.transform().position() - engine::Vector3(0.0f, agent ? agent->baseOffset : 0.0f, 0.0f);
        for (const engine::NavigationSurface* surface :
             engine::NavigationSurface::ActiveSurfaces(engine::NavigationAgentType::Hero)) {
            const auto point = surface->SamplePosition(feet, engine::Vector3(0.05f, 0.5f, 0.05f));
            if (point && glm::length(engine::Vector2(point->position.x - feet.x, point->position.z - feet.z)) < 0.05f)
                return true;
        }
        return false;
    }
};

/// The headless game played by a scripted thumb, as a person plays it: the stick held towards a goal, taps on
/// widgets where they show on the screen.
struct ScriptedGame {
    engine::ScriptedInputSource script;
    HeadlessGame game;

    explicit ScriptedGame(uint64_t seed, const content::GameSettings& settings = {}) : game(&script, seed, settings) {}

    /// Where the thumb goes down for the stick: the middle of the lower half of the portrait screen.
    static constexpr engine::Vector2 kThumb{270.0f, 240.0f};
    static int NextFrame() { return engine::Time::frameCount + 1; }

    /// Holds the stick towards `goal` (full deflection) until `done` or `frames` frames; then lets go.
    void Steer(const std::function<engine::Vector3()>& goal, const std::function<bool()>& done, int frames) {
        const float radius = HeadlessGame::Find<GameManager>()->variableJoystick->radius;
        script.PressAt(NextFrame(), kThumb);
        game.harness.Step(1);
        for (int i = 0; i < frames && !done(); ++i) {
            const engine::GameObject* hero = HeadlessGame::Hero();
            const std::optional<engine::Vector2> aim =
                hero ? HeadlessGame::GroundDirection(*hero, goal()) : std::nullopt;
            script.MoveAt(NextFrame(), kThumb + aim.value_or(engine::Vector2(0.0f)) * radius);
            game.harness.Step(1);
        }
        script.ReleaseAt(NextFrame(), kThumb);
        game.harness.Step(1);
    }
    /// Through the lab as a player goes: a tap on its confirm button (a slot at a time, then the fight button)
    /// whenever one can be clicked, until the run's hero stands. False when none stood within 20 seconds.
    bool PassTheLab() {
        for (int frame = 0; frame < 60 * 20; ++frame) {
            if (HeadlessGame::Hero()) return true;
            if (const engine::GameObject* button = HeadlessGame::LabButton()) {
                TapOn(*button);
                game.harness.Step(30);
            } else {
                game.harness.Step(1);
            }
        }
        return HeadlessGame::Hero() != nullptr;
    }
    /// A tap in the middle of `widget`'s rectangle on the screen, and the frames it takes.
    void TapOn(const engine::GameObject& widget) {
        script.TapAt(NextFrame(), HeadlessGame::Centre(widget));
        game.harness.Step(3);
    }
};

}  // namespace scenario
