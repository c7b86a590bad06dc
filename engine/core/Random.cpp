/*
 * Steps a 64-bit state to make 32-bit draws, and shapes those into ranges and into points on discs
 * and spheres. Everything in Random takes from one shared stream, so adding, removing or
 * reordering a draw changes the later results for the same seed.
 */
#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

void RandomStream::Seed(uint64_t seed) {
    // PCG32 initialisation: the increment must be odd; one step mixes the seed in.
    m_state = 0;
    m_increment = (seed << 1u) | 1u;
    NextUInt();
    m_state += seed;
    NextUInt();
}

uint32_t RandomStream::NextUInt() {
    uint64_t old = m_state;
    m_state = old * 6364136223846793005ULL + m_increment;
    auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<uint32_t>(old >> 59u);
    // Rotates right by the top five bits of the old state. The mask makes rot = 0 shift by 0; a
    // shift by 32 would be undefined.
    return (xorshifted >> rot) | (xorshifted << ((-rot) & 31u));
}

uint32_t RandomStream::NextBelow(uint32_t bound) {
    if (bound == 0) return 0;
    // Lemire's multiply-and-reject: unbiased, usually one draw.
    uint64_t m = uint64_t(NextUInt()) * bound;
    auto low = static_cast<uint32_t>(m);
    if (low < bound) {
        // This is 2^32 mod bound. For bound 6 it is 4: rejecting low parts 0 to 3 leaves each
        // result exactly 715827882 draws.
        uint32_t threshold = (0u - bound) % bound;
        while (low < threshold) {
            m = uint64_t(NextUInt()) * bound;
            low = static_cast<uint32_t>(m);
        }
    }
    return static_cast<uint32_t>(m >> 32u);
}

float RandomStream::NextUnitInclusive() { return float(NextUInt() >> 8u) / float((1u << 24u) - 1u); }

float RandomStream::NextUnitExclusive() { return float(NextUInt() >> 8u) / float(1u << 24u); }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened to 64 bits because the span can exceed int; the widest, 4294967295, still fits
    // uint32_t.
    auto span = static_cast<uint32_t>(int64_t(maxExclusive) - int64_t(minInclusive));
    return static_cast<int>(int64_t(minInclusive) + s_stream.NextBelow(span));
}

float Random::Range(float minInclusive, float maxInclusive) {
    float t = s_stream.NextUnitInclusive();
    return minInclusive + (maxInclusive - minInclusive) * t;
}

glm::vec2 Random::insideUnitCircle() {
    // Area grows with the square of the radius, so the root spreads points evenly: a draw of 0.25
    // gives 0.5, the radius holding a quarter of the disc.
    float radius = std::sqrt(s_stream.NextUnitInclusive());
    float angle = s_stream.NextUnitExclusive() * 2.0f * std::numbers::pi_v<float>;
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

glm::vec3 Random::onUnitSphere() {
    float z = Range(-1.0f, 1.0f);
    float angle = s_stream.NextUnitExclusive() * 2.0f * std::numbers::pi_v<float>;
    float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(angle), r * std::sin(angle), z};
}

glm::vec3 Random::insideUnitSphere() { return onUnitSphere() * std::cbrt(s_stream.NextUnitInclusive()); }

}  // namespace engine
