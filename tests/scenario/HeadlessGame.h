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
#include "engine/animation/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/UISystem.h"
#include "game/flow/GameManager.h"
#include "tests/game/flow/LevelFixture.h"
#include "tests/support/Harness.h"
#include "utility/core/ClockRandom.h"

#include <gtest/gtest.h>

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

    HeadlessGame(engine::InputSource* source, uint64_t seed) : input(source) {
        harness.engine.SetPhysics(&physics);
        harness.engine.SetAnimation(&animation);
        harness.engine.SetInput(&ui);
        engine::Input::Use(&input);
        engine::Prefs::Use(store.get());
        engine::Random::InitState(seed);
        PlovanLibrary::Core::ClockRandom::SetSeed(seed);
        content::RegisterScenes(harness.engine.scenes());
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

}  // namespace scenario
