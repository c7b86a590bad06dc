#pragma once
// ClockRandom: a fresh pseudo-random generator for one operation (the shuffles, ArrayHelper::GetRandom), apart from
// the engine's single stream. Each one is seeded from the clock, unless a seed was fixed with SetSeed (headless runs
// and tests): then the n-th generator made after SetSeed is seeded from that seed and n, so a run is reproducible.
// Its draws use our own formulas on a PCG32 stream, so a seed gives the same values with every standard library.

#include "engine/core/Random.h"

#include <cstdint>

namespace PlovanLibrary::Core {

class ClockRandom {
public:
    /// A new generator: from the clock, or the next one of the fixed seed's sequence.
    static ClockRandom Create();
    /// From now on generators come from `seed` and a counter that restarts at 0.
    static void SetSeed(uint64_t seed);
    /// Back to seeding each generator from the clock.
    static void ClearSeed();
    /// True between SetSeed and ClearSeed.
    static bool hasFixedSeed() { return s_bFixed; }

    /// Uniform integer in [0, maxExclusive); 0 when maxExclusive <= 0.
    int Next(int maxExclusive);
    /// Uniform real in [0, 1) with 53 random bits.
    double NextDouble();

private:
    explicit ClockRandom(uint64_t seed) : m_stream(seed) {}

    engine::RandomStream m_stream;
    static inline bool s_bFixed = false;
    static inline uint64_t s_seed = 0;
    static inline uint64_t s_counter = 0;
};

}  // namespace PlovanLibrary::Core
