#pragma once
// Data assets for the object-store tests: one with a field of every supported kind, one with fewer fields.

#include "engine/core/SerializedFields.h"
#include "game/flow/Constants.h"

#include <cstdint>
#include <string>
#include <vector>

namespace test {

struct Wave {
    int mobs = 2;
    float delay = 0.5f;

    bool operator==(const Wave&) const = default;
    HERO_SERIALIZED_FIELDS(Wave, mobs, delay)
};

class Tuning {
public:
    int lives = 3;
    float speed = 2.5f;
    std::string title = "Arena";
    bool hard = false;
    Constants::AnimeType theme = Constants::AnimeType::NARUTO;
    std::vector<int> waves = {1, 2};
    Wave boss;
    uint8_t tier = 1;
    int notSaved = 0;

    double secret() const { return m_dSecret; }
    void SetSecret(double value) { m_dSecret = value; }
    bool operator==(const Tuning&) const = default;

private:
    double m_dSecret = 0.25;
    HERO_SERIALIZED_FIELDS(Tuning, lives, speed, title, hard, theme, waves, boss, tier, m_dSecret)
};

/// An older shape of the same asset, with fewer fields.
struct TuningLite {
    int lives = 3;
    HERO_SERIALIZED_FIELDS(TuningLite, lives)
};

/// A Tuning with every saved field away from its default.
inline Tuning ChangedTuning() {
    Tuning t;
    t.lives = 7;
    t.speed = 0.1f;
    t.title = "Caf\xC3\xA9 \"quoted\"\n";
    t.hard = true;
    t.theme = Constants::AnimeType::ONE_PUNCH_MAN;
    t.waves = {4, 5, 6};
    t.boss = {9, 1.75f};
    t.tier = 200;
    t.SetSecret(-3.5);
    return t;
}

}  // namespace test
