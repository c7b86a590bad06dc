#include "game/mobs/MobData.h"

void MobData::RemoveLife(float _life) {
    life -= _life;
    OnRemoveLife.Raise(gameObject());
    if (life <= 0.0f) {
        life = 0.0f;
        OnKill.Raise(gameObject());
        gameObject().SetActive(false);
    }
}

void MobData::AddLife(float _life) {
    life += _life;
    if (life >= m_fStartLife) life = m_fStartLife;
    OnAddLife.Raise(gameObject());
}
