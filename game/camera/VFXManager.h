#pragma once
// VFXManager: the scene's shared effect templates: a normal and a special attack effect per outfit theme (each
// with a VFXController at its root), and the particle effects of mob hits, deaths and spawns and of coin pick-ups.

#include "engine/core/Template.h"
#include "utility/core/SceneSingleton.h"

class VFXManager : public PlovanLibrary::Core::SceneSingleton<VFXManager> {
public:
    engine::Template AttackTitan_NormalAttack, AttackTitan_SpecialAttack;
    engine::Template Bleach_NormalAttack, Bleach_SpecialAttack;
    engine::Template DemonSlayer_NormalAttack, DemonSlayer_SpecialAttack;
    engine::Template DragonBall_NormalAttack, DragonBall_SpecialAttack;
    engine::Template FairyTail_NormalAttack, FairyTail_SpecialAttack;
    engine::Template MyHeroAcademia_NormalAttack, MyHeroAcademia_SpecialAttack;
    engine::Template Naruto_NormalAttack, Naruto_SpecialAttack;
    engine::Template Kakashi_NormalAttack, Kakashi_SpecialAttack;
    engine::Template OnPunchMan_NormalAttack, OnPunchMan_SpecialAttack;
    engine::Template OnePiece_NormalAttack, OnePiece_SpecialAttack;
    /// Smoke puff of a mob's death.
    engine::Template SmokePoofSoftShade;
    /// Flash of a mob's death.
    engine::Template Pow;
    /// Flash of a hit on a mob.
    engine::Template HitMob;
    /// Flash of a coin pick-up.
    engine::Template HitCoin;
    /// Flash of a mob's appearance.
    engine::Template NovaSpawnMob;
};
