#pragma once
// The engine's random generator: one stream for the whole game, seedable so that a run is reproducible.
// Its own algorithm (PCG32), so a seed gives the same draws on every platform and standard library.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>

namespace engine {

/// A PCG32 stream. The engine owns one (`Random`); tools that need a separate stream make their own.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 0x853c49e6748fea9bULL) { Seed(seed); }
    void Seed(uint64_t seed);
    uint32_t NextUInt();
    /// Uniform integer in [0, bound); 0 when bound is 0. Unbiased.
    uint32_t NextBelow(uint32_t bound);
    /// Uniform real in [0, 1], both ends included (24-bit steps).
    float NextUnitInclusive();
    /// Uniform real in [0, 1), one end included (24-bit steps).
    float NextUnitExclusive();

private:
    uint64_t m_state = 0;
    uint64_t m_increment = 0;
};

class Random {
public:
    /// Restarts the engine stream from `seed` (the command line's --seed).
    static void InitState(uint64_t seed) { s_stream.Seed(seed); }
    /// Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    /// Uniform real in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    /// Uniform real in [0, 1], both ends included.
    static float value() { return s_stream.NextUnitInclusive(); }
    /// Uniform point inside the unit disc (two draws: radius, then angle).
    static glm::vec2 insideUnitCircle();
    /// Uniform point inside the unit ball.
    static glm::vec3 insideUnitSphere();
    /// Uniform point on the unit sphere.
    static glm::vec3 onUnitSphere();

private:
    static inline RandomStream s_stream{};
};

}  // namespace engine
