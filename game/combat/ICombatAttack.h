#pragma once
// ICombatAttack: what every attack kind offers the code that strikes with it (the hero's combat loop, a mob's
// combat controller).

class ICombatAttack {
public:
    virtual ~ICombatAttack() = default;
    /// Strikes once.
    virtual void StartAttack() = 0;
    /// The attack's animation has ended.
    virtual void EndAttack() = 0;
    /// True for the kinds that hit near the attacker.
    virtual bool isMelee() = 0;
};
