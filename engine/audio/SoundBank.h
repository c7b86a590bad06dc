#pragma once
// The sounds a mixer plays: named buffers of mono float samples at kSampleRate, filled at start-up. A bank is
// complete before a Mixer is made from it and unchanged while that mixer lives.
//
//   SoundBank bank;
//   SoundId click = bank.Add("ButtonTap", samples);
//   Mixer mixer(bank);

#include "engine/audio/AudioCommand.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct SoundBuffer {
    std::string name;
    std::vector<float> samples;
    /// Seconds.
    double duration() const { return double(samples.size()) / kSampleRate; }
};

class SoundBank {
public:
    /// Keeps `samples` under `name`; returns its id. [Limit: fewer than 65535 sounds]
    SoundId Add(std::string name, std::vector<float> samples);
    /// The sound called `name`; kNoSound when there is none.
    SoundId Find(std::string_view name) const;

    const SoundBuffer& operator[](SoundId id) const { return m_sounds[id]; }
    bool Contains(SoundId id) const { return id < m_sounds.size(); }
    size_t size() const { return m_sounds.size(); }

private:
    std::vector<SoundBuffer> m_sounds;
};

}  // namespace engine
