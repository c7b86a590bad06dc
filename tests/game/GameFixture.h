#pragma once
// A headless engine for the game's own tests: one physics step per frame (0.02 s), an in-memory store, recorded
// haptics, a seeded generator, and scripted input through the interface stage (so joysticks can be dragged).
// Scenes are built from the game's own templates (content/) or from small pieces made in the test.

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "engine/haptics/RecordingHaptics.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/UISystem.h"
#include "game/flow/LevelManager.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace gametest {

class GameFixture : public ::testing::Test {
protected:
    GameFixture() {
        harness.engine.SetPhysics(&physics);
        harness.engine.SetInput(&ui);
        engine::Input::Use(&input);
        engine::Prefs::Use(store.get());
        engine::Random::InitState(1);
    }
    ~GameFixture() override {
        engine::Prefs::Use(nullptr);
        LevelManager::mobLevelOfTemplate = nullptr;
        // Class-level events outlive the scene; a test's subscribers must not reach the next test.
        LevelManager::OnSpawnMobsEvent.Clear();
        LevelManager::OnKillAllMobsEvent.Clear();
        LevelManager::OnKillMobEvent.Clear();
        LevelManager::OnOpenExitGateEvent.Clear();
        LevelManager::OnOpenEntryGateEvent.Clear();
    }

    /// A stand-in hero: tagged "Player", a kinematic body with a capsule, and (optionally) a navigation agent.
    static engine::Template HeroTemplate(bool withAgent = false) {
        return engine::Template("Hero", [withAgent](engine::GameObject& root) {
            root.tag = "Player";
            auto& shape = root.AddComponent<engine::CapsuleCollider>();
            shape.radius = 0.4f;
            shape.height = 1.8f;
            shape.center = engine::Vector3(0.0f, 0.9f, 0.0f);
            root.AddComponent<engine::Rigidbody>().isKinematic = true;
            if (withAgent) root.AddComponent<engine::NavigationAgent>().SetEnabled(false);
        });
    }

    /// Puts `object` where a detector or crate stands (on its floor) and lets the physics see it.
    void PutAt(engine::GameObject& object, const engine::Vector3& position, int frames = 2) {
        object.transform().SetPosition(position);
        harness.Step(frames);
    }

    test::Harness harness{0.02f};
    engine::PhysicsWorld physics;
    engine::ScriptedInputSource script;
    engine::InputSystem input{&script};
    engine::UISystem ui{&input};
    std::unique_ptr<engine::KeyValueStore> store = engine::KeyValueStore::OpenInMemory();
    engine::RecordingHaptics haptics;
};

}  // namespace gametest
