/*
 * Computes damage and life in Awake, keeps the starting life as the cap, and reports each change
 * through events.
 */
#include "game/mobs/MobData.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "game/progress/DataPlayerManager.h"
#include "game/progress/ProgressPlayerManager.h"

void MobData::Awake() {
    auto data = DataPlayerManager::Instance();
    const int playerLevel = data ? data->GetPlayerLevel() : 1;
    damage = static_cast<float>(ProgressPlayerManager::GetMobDamage(playerLevel, level));
    life = static_cast<float>(ProgressPlayerManager::GetMobLife(playerLevel, level));
}

void MobData::Start() {
    if (level == 0) engine::Log::Warning("Level of mob {0} is set to 0", gameObject().name);
    m_fStartLife = life;
}

void MobData::Update() {
    if (engine::Input::GetKeyDown(engine::Key::Down)) RemoveLife(1.0f);
    if (engine::Input::GetKeyDown(engine::Key::Up)) AddLife(1.0f);
}

void MobData::RemoveLife(float _life) {
    life -= _life;
    // Raised before the clamp, so listeners can read a negative life: 3 life minus 5 gives -2
    // here, then 0 by OnKill.
    OnRemoveLife.Raise(gameObject());
    if (life <= 0.0f) {
        life = 0.0f;
        // Must precede the deactivation: MobManager drops its subscriptions in OnDisable and would
        // miss the death.
        OnKill.Raise(gameObject());
        gameObject().SetActive(false);
    }
}

void MobData::AddLife(float _life) {
    life += _life;
    if (life >= m_fStartLife) life = m_fStartLife;
    OnAddLife.Raise(gameObject());
}
