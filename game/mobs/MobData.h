#pragma once
// MobData: a mob's numbers and the callbacks of its life. Only what the attacks need so far: life, damage, the
// removal and addition of life with their callbacks, and the kill (the mob deactivates itself at 0 life). The
// figures by player level and mob level come with the mobs' own work.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

#include <cstdint>

class MobData : public engine::Component {
public:
    /// Raised after every removal of life, with the mob's object.
    engine::Event<engine::GameObject&> OnRemoveLife;
    /// Raised after every addition of life, with the mob's object.
    engine::Event<engine::GameObject&> OnAddLife;
    /// Raised once life has reached 0, with the mob's object.
    engine::Event<engine::GameObject&> OnKill;
    /// Damage of one hit of the mob's attack.
    float damage = 1.0f;
    /// Current life.
    float life = 1.0f;
    /// World units per second.
    float speed = 5.0f;
    int32_t level = 0;

    /// The life it starts with is the cap of AddLife.
    void Start() override { m_fStartLife = life; }

    /// Lowers the life; at 0 (clamped) raises OnKill and deactivates the mob.
    void RemoveLife(float _life);
    /// Raises the life up to the life it started with.
    void AddLife(float _life);
    /// Life over the life it started with: 1 at full life, 0 when dead.
    float GetPercentLife() const { return m_fStartLife > 0.0f ? life / m_fStartLife : 0.0f; }

private:
    float m_fStartLife = 0.0f;
};
