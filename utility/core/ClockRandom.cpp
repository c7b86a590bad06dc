#include "utility/core/ClockRandom.h"

#include <chrono>

namespace PlovanLibrary::Core {

namespace {

// SplitMix64 finaliser: neighbouring inputs (a seed and its counter, two clock ticks) give unrelated seeds.
uint64_t Mix(uint64_t x) {
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30u)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27u)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31u);
}

}  // namespace

ClockRandom ClockRandom::Create() {
    // The counter also separates clock-seeded generators made within one clock tick, which would otherwise repeat.
    const uint64_t n = s_counter++;
    if (s_bFixed) return ClockRandom(Mix(s_seed ^ Mix(n)));
    const auto ticks = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    return ClockRandom(Mix(ticks ^ Mix(n)));
}

void ClockRandom::SetSeed(uint64_t seed) {
    s_bFixed = true;
    s_seed = seed;
    s_counter = 0;
}

void ClockRandom::ClearSeed() { s_bFixed = false; }

int ClockRandom::Next(int maxExclusive) {
    if (maxExclusive <= 0) return 0;
    return static_cast<int>(m_stream.NextBelow(static_cast<uint32_t>(maxExclusive)));
}

double ClockRandom::NextDouble() {
    // 27 high bits and 26 more, as one 53-bit integer over 2^53: exactly representable, never 1.
    const uint32_t high = m_stream.NextUInt() >> 5u;
    const uint32_t low = m_stream.NextUInt() >> 6u;
    return (double(high) * 67108864.0 + double(low)) / 9007199254740992.0;
}

}  // namespace PlovanLibrary::Core
