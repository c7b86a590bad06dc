#pragma once
// Small arena-world scenes: the managers the pieces reach (GameManager with the arrow and crate templates and
// its containers, LevelManager, the camera rig), the pieces themselves from the game's templates, and stand-ins
// for the hero and for mobs.

#include "content/arena/ArenaTemplates.h"
#include "content/camera/CameraRig.h"
#include "game/arena/Arena.h"
#include "game/arena/Bridge.h"
#include "game/arena/Crate.h"
#include "game/arena/Gate.h"
#include "game/arena/ZoneDetector.h"
#include "game/camera/CameraManager.h"
#include "game/flow/GameManager.h"
#include "game/progress/DataPlayerManager.h"
#include "tests/game/GameFixture.h"

namespace gametest {

class ArenaFixture : public GameFixture {
protected:
    ArenaFixture() {
        content::BuildCameraRig();
        engine::Template managers("Managers", [this](engine::GameObject& root) {
            root.AddComponent<DataPlayerManager>();
            GameManager& game = root.AddComponent<GameManager>();
            game.isDebugMode = true;  // neither the lab nor a run: the test builds what it needs
            game.arrowZoneTemplate = content::ArrowZoneTemplate();
            game.crateTemplate = content::CrateTemplate();
            game.arrowContainer = engine::GameObject::Create("Arrows", &root.transform()).transform();
            game.mobsContainer = engine::GameObject::Create("Mobs", &root.transform()).transform();
            levelManager = &root.AddComponent<LevelManager>();
        });
        gameManager = engine::Instantiate(managers).GetComponent<GameManager>();
        harness.Step(1);
    }

    /// A stand-in hero at `position`.
    engine::GameObject& MakeHero(const engine::Vector3& position, bool withAgent = false) {
        return engine::Instantiate(HeroTemplate(withAgent), position, engine::math::Identity());
    }

    /// Something else that moves: a kinematic body tagged `tag`.
    engine::GameObject& MakeMover(const std::string& tag, const engine::Vector3& position) {
        engine::Template mover("Mover", [tag](engine::GameObject& root) {
            root.tag = tag;
            root.AddComponent<engine::SphereCollider>().radius = 0.4f;
            root.AddComponent<engine::Rigidbody>().isKinematic = true;
        });
        return engine::Instantiate(mover, position, engine::math::Identity());
    }

    /// Walks `object` into `detector`'s volume.
    void Enter(engine::GameObject& object, const ZoneDetector& detector) {
        PutAt(object, detector.transform().position() - engine::Vector3(0.0f, 0.9f, 0.0f));
    }

    GameManager* gameManager = nullptr;
    LevelManager* levelManager = nullptr;
};

}  // namespace gametest
