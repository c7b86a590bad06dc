#pragma once
// PlayerAutoTarget: while the current arena's mobs are alive, picks every frame the first mob of the arena's list
// that is nearer than the reach (not the nearest one), makes the hero face it and marks it. It raises one event
// when some mob comes into reach after none was, and one when none is any more; switching between mobs raises
// nothing. It is switched on by the level's spawn event and off by its kill-all event (which raises nothing).

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <functional>

class PlayerMovement;

class PlayerAutoTarget : public engine::Component {
public:
    /// Raised when a mob comes into reach after none was.
    engine::Event<> OnAutoTargetDetectTrue;
    /// Raised when no mob is in reach any more after one was (not when the last mob of the arena died).
    engine::Event<> OnAutoTargetDetectFalse;
    /// A mob is targeted this frame.
    bool isTargetedMob = false;

    /// Marks or unmarks a mob as the target on screen (MobUI's isTargeted). The mob subsystem installs it; while
    /// none is installed nothing is marked.
    static inline std::function<void(engine::GameObject& mob, bool targeted)> setMobTargeted;

    /// Finds the movement; subscribes to the level's kill-all event for its whole life.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    /// One selection while switched on.
    void Update() override;

    bool autoTargetEnabled() const { return m_bAutoTargetEnable; }

private:
    void SelectTarget();
    void EnableAutoTarget();
    void DisableAutoTarget();
    void OnKillAllMobs();
    static bool ActivateAutoTarget();

    engine::Ref<PlayerMovement> m_playerMovement;
    bool m_bAutoTargetEnable = false;
    bool m_bLastFTargetedMob = false;
};
