/*
 * Stores sounds in the order they are added and uses each one's index as its id; lookup scans from
 * the front, so the earliest of two equal names wins.
 */
#include "engine/audio/SoundBank.h"

#include "engine/core/Assert.h"

namespace engine {

SoundId SoundBank::Add(std::string name, std::vector<float> samples) {
    HERO_ASSERT(m_sounds.size() < kNoSound, "a SoundBank holds fewer than 65535 sounds");
    m_sounds.push_back({std::move(name), std::move(samples)});
    return SoundId(m_sounds.size() - 1);
}

SoundId SoundBank::Find(std::string_view name) const {
    for (size_t i = 0; i < m_sounds.size(); ++i)
        if (m_sounds[i].name == name) return SoundId(i);
    return kNoSound;
}

}  // namespace engine
