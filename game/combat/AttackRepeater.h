#pragma once
// AttackRepeater: the strike schedule of one attack, shared by every queued entry of that attack.

class AttackRepeater {
public:
    AttackRepeater(float _delay, float _delayBetweenAttack, int _repeat)
        : delay(_delay), delayBetweenAttack(_delayBetweenAttack), repeat(_repeat) {}

    /// Seconds from the animation's blow to the first strike.
    float delay;
    /// Seconds between two strikes.
    float delayBetweenAttack;
    /// Number of strikes.
    int repeat;
};
