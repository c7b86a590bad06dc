#pragma once
// MobData: a mob's numbers and the callbacks of its life. Life and damage come from the stored player level and the
// mob's level when the mob is created; at 0 life the mob raises OnKill and deactivates itself. The Down and Up arrow
// keys take one life from, or give one to, every live mob (a debugging aid; no effect without a keyboard).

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
    /// Damage of one hit of the mob's attack; replaced on creation.
    float damage = 1.0f;
    /// Current life; replaced on creation.
    float life = 1.0f;
    /// World units per second, handed to the navigation agent.
    float speed = 5.0f;
    /// A factor of life and damage; a level admits only templates up to its highest mob level.
    int32_t level = 0;

    /// Damage, then life, from the stored player level and `level`.
    void Awake() override;
    /// Warns about a level-0 template; the life it starts with becomes the cap of AddLife.
    void Start() override;
    /// The debug keys.
    void Update() override;

    /// Lowers the life; at 0 (clamped) raises OnKill and deactivates the mob.
    void RemoveLife(float _life);
    /// Raises the life up to the life it started with.
    void AddLife(float _life);
    /// Life over the life it started with: 1 at full life, 0 when dead.
    float GetPercentLife() const { return m_fStartLife > 0.0f ? life / m_fStartLife : 0.0f; }

private:
    float m_fStartLife = 0.0f;
};
