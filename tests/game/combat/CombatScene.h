#pragma once
// Small combat scenes: the managers combat reads (GameManager, DebugManager, LevelManager), a hero with the
// animation facade, the combat loop, the tap input, the movement and the auto-target, and attack kinds that only
// record when they strike. Built on the game fixture: real physics, one physics step per 0.02 s frame.

#include "content/camera/EffectTemplates.h"
#include "content/combat/CarrierTemplates.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "game/arena/Arena.h"
#include "game/camera/VFXManager.h"
#include "game/combat/Carriers.h"
#include "game/combat/CombatAttack.h"
#include "game/combat/DamageCollider.h"
#include "game/combat/PlayerAutoTarget.h"
#include "game/combat/PlayerCombat.h"
#include "game/combat/PlayerCombatController.h"
#include "game/flow/DebugManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/mobs/MobData.h"
#include "game/player/PlayerAnimatorController.h"
#include "game/player/PlayerManager.h"
#include "game/player/PlayerMovement.h"
#include "game/progress/DataPlayerManager.h"
#include "tests/game/GameFixture.h"
#include "tests/game/player/HeroScene.h"

#include <memory>
#include <string>
#include <vector>

namespace combattest {

/// An attack kind that writes "N" or "S" and the game time of each strike into a shared log.
class RecordingAttack : public CombatAttack {
public:
    struct Strike {
        std::string kind;
        float time;
    };
    std::shared_ptr<std::vector<Strike>> log;
    std::string kind = "N";
    int ends = 0;

    void StartAttack() override { log->push_back({kind, engine::Time::time}); }
    void EndAttack() override { ++ends; }
    bool isMelee() override { return true; }
};

/// The hero's combat animations as the game's hero has them: "CancelCombat" is taken from any state before the
/// combat triggers, so a pending end is used up before the next combat animation starts rather than cutting it
/// short. Each clip lasts `combatLength` seconds, its blow at a third and its end at the last moment.
inline engine::AnimatorControllerPtr CombatAnimator(float combatLength) {
    auto controller = std::make_shared<engine::AnimatorController>("Hero");
    const std::string combats[] = {Constants::ANIM_1HMAGIC01, Constants::ANIM_KAMEHAMEHA};
    for (const std::string& name : combats) controller->AddTrigger(name);
    controller->AddTrigger(Constants::ANIM_CANCELCOMBAT);
    controller->AddTrigger(Constants::ANIM_GETHIT);
    controller->AddBool(Constants::ANIM_NEUTRALRUN);
    controller->AddBool(Constants::ANIM_NARUTORUN);
    engine::AnimatorLayer& base = controller->baseLayer();
    base.AddState("Idle", 1.0f, true);
    base.AddAnyStateTransition("Idle").OnTrigger(Constants::ANIM_CANCELCOMBAT);
    for (const std::string& name : combats) {
        base.AddState(name, combatLength, false)
            .AddEvent(1.0f / 3.0f, "OnAnimationCombatStart")
            .AddEvent(1.0f, "OnAnimationCombatEnd");
        base.AddAnyStateTransition(name).OnTrigger(name);
    }
    return controller;
}

class CombatFixture : public gametest::GameFixture {
protected:
    CombatFixture() { harness.engine.SetAnimation(&animation); }

    /// The managers, with `normalAttackRepeat` normal attacks per cycle; then a frame so that they start.
    void MakeManagers(int normalAttackRepeat = 2) {
        engine::Template managers("GameManager", [normalAttackRepeat](engine::GameObject& root) {
            root.AddComponent<DebugManager>();
            root.AddComponent<LevelManager>();
            root.AddComponent<DataPlayerManager>();
            root.AddComponent<PlayerManager>();
            content::FillEffectTemplates(root.AddComponent<VFXManager>());
            GameManager& game = root.AddComponent<GameManager>();
            game.isDebugMode = true;  // no lab, no run: the test builds what it needs
            game.isStartGame = false;
            game.normalAttackRepeat = normalAttackRepeat;
            game.fastClickTime = 0.3f;
            game.distanceAutoTarget = 5.0f;
        });
        managersObject = &engine::Instantiate(managers);
        game = managersObject->GetComponent<GameManager>();
        debug = managersObject->GetComponent<DebugManager>();
        level = managersObject->GetComponent<LevelManager>();
        playerManager = managersObject->GetComponent<PlayerManager>();
        harness.Step();
    }

    /// The game's carrier templates and the containers of free-standing carriers.
    void MakeCarriers() {
        const content::CombatSettings settings;
        game->projectileTemplate = content::ProjectileTemplate(settings);
        game->meleeFixTemplate = content::MeleeFixTemplate(settings);
        game->zoneFixTemplate = content::ZoneFixTemplate(settings);
        game->projectileContainer = engine::GameObject::Create("ProjectileContainer").transform();
        game->zonesAttackContainer = engine::GameObject::Create("ZonesAttackContainer").transform();
        game->speedProjectile = 10.0f;
        game->timeOutProjectile = 3.0f;
    }

    /// A stand-in hero (tagged "Player", a kinematic body with a capsule) at `position`, facing +z, as the game's
    /// player.
    engine::GameObject& MakeBody(const engine::Vector3& position = engine::Vector3(0.0f)) {
        engine::GameObject& hero = engine::Instantiate(HeroTemplate(), position, engine::math::Identity());
        game->player = hero;
        return hero;
    }

    /// A mob: tagged "Mob", a kinematic body with a capsule, and `life` in its MobData.
    engine::GameObject& MakeMob(const engine::Vector3& position, float life = 1000.0f, const char* name = "Mob") {
        engine::Template mob(name, [life](engine::GameObject& root) {
            root.tag = "Mob";
            auto& shape = root.AddComponent<engine::CapsuleCollider>();
            shape.radius = 0.5f;
            shape.height = 2.5f;
            shape.center = engine::Vector3(0.0f, 1.25f, 0.0f);
            root.AddComponent<engine::Rigidbody>().isKinematic = true;
            root.AddComponent<MobData>().level = 1;
        });
        // MobData works its life out from the levels when it wakes; these tests give it their own.
        engine::GameObject& go = engine::Instantiate(mob, position, engine::math::Identity());
        go.GetComponent<MobData>()->life = life;
        return go;
    }

    /// A static box tagged `tag` ("Wall", "Gate", "Box") centred at `position`.
    engine::GameObject& MakeSolid(const char* tag, const engine::Vector3& position, const engine::Vector3& size) {
        engine::GameObject& solid = engine::GameObject::Create(tag);
        solid.tag = tag;
        solid.transform().SetPosition(position);
        solid.AddComponent<engine::BoxCollider>().size = size;
        return solid;
    }

    /// Live carriers with a component of type T.
    template <class T>
    size_t Count() const {
        size_t n = 0;
        for (engine::Transform* t : {game->projectileContainer.get(), game->zonesAttackContainer.get()})
            if (t) n += t->gameObject().GetComponentsInChildren<T>().size();
        return n;
    }

    /// The carriers of type T under the containers, in creation order.
    template <class T>
    std::vector<T*> Carriers() const {
        std::vector<T*> out;
        for (engine::Transform* t : {game->projectileContainer.get(), game->zonesAttackContainer.get()})
            if (t)
                for (T* c : t->gameObject().GetComponentsInChildren<T>()) out.push_back(c);
        return out;
    }

    /// The hero at the origin facing +z, armed with two recording attacks and the given schedules; each combat
    /// animation lasts `combatLength` seconds, its blow at a third.
    engine::GameObject& MakeHero(AttackRepeater normal = {0, 0, 1}, AttackRepeater special = {0, 0, 1},
                                 float combatLength = 0.6f) {
        auto strikes = log;
        engine::GameObject& hero = herotest::MakeHero(
            [=](engine::GameObject& root) {
                root.AddComponent<PlayerAnimatorController>();
                PlayerCombat& combat = root.AddComponent<PlayerCombat>();
                root.AddComponent<PlayerCombatController>();
                root.AddComponent<PlayerMovement>();
                root.AddComponent<PlayerAutoTarget>();
                RecordingAttack& n = root.AddComponent<RecordingAttack>();
                n.log = strikes;
                RecordingAttack& s = root.AddComponent<RecordingAttack>();
                s.log = strikes;
                s.kind = "S";
                combat.normalAttack = n;
                combat.specialAttack = s;
                combat.normalAttackRepeater = std::make_shared<AttackRepeater>(normal);
                combat.specialAttackRepeater = std::make_shared<AttackRepeater>(special);
                combat.normalAttackAnimation = Constants::ANIM_1HMAGIC01;
                combat.specialAttackAnimation = Constants::ANIM_KAMEHAMEHA;
            },
            CombatAnimator(combatLength));
        heroObject = &hero;
        combat = hero.GetComponent<PlayerCombat>();
        controller = hero.GetComponent<PlayerCombatController>();
        facade = hero.GetComponent<PlayerAnimatorController>();
        movement = hero.GetComponent<PlayerMovement>();
        autoTarget = hero.GetComponent<PlayerAutoTarget>();
        game->player = hero;
        blows = std::make_shared<std::vector<float>>();
        auto blowLog = blows;
        facade->OnAnimationCombatStartEvent.Add([blowLog] { blowLog->push_back(engine::Time::time); });
        return hero;
    }

    /// An arena made current, holding `positions.size()` mobs tagged "Mob" at those places.
    Arena& MakeArena(const std::vector<engine::Vector3>& positions) {
        engine::GameObject& object = engine::GameObject::Create("Arena");
        Arena& arena = object.AddComponent<Arena>();
        for (const engine::Vector3& p : positions) {
            engine::GameObject& mob = engine::GameObject::Create("Mob" + std::to_string(arena.mobs.size()));
            mob.tag = "Mob";
            mob.transform().SetPosition(p);
            arena.mobs.push_back(mob);
        }
        level->currentArena = arena;
        return arena;
    }

    /// The kinds struck so far, in order ("NNS").
    std::string Kinds() const {
        std::string out;
        for (const auto& s : *log) out += s.kind;
        return out;
    }

    /// A tap in the next frame, held `holdFrames` frames.
    void TapNext(int holdFrames = 1) { script.TapAt(engine::Time::frameCount + 1, {100.0f, 100.0f}, holdFrames); }

    engine::AnimationSystem animation;
    std::shared_ptr<std::vector<RecordingAttack::Strike>> log =
        std::make_shared<std::vector<RecordingAttack::Strike>>();
    std::shared_ptr<std::vector<float>> blows;
    engine::GameObject* managersObject = nullptr;
    engine::GameObject* heroObject = nullptr;
    engine::Ref<GameManager> game;
    engine::Ref<DebugManager> debug;
    engine::Ref<LevelManager> level;
    engine::Ref<PlayerManager> playerManager;
    engine::Ref<PlayerCombat> combat;
    engine::Ref<PlayerCombatController> controller;
    engine::Ref<PlayerAnimatorController> facade;
    engine::Ref<PlayerMovement> movement;
    engine::Ref<PlayerAutoTarget> autoTarget;
};

}  // namespace combattest
