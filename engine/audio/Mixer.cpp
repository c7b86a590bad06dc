/*
 * Mixes voices into a mono block. Render first drains the command queue, where Play claims a voice
 * through Start, then adds up the busy voices and runs the sum through the mute fade and the
 * limiter. A voice is busy while its `samples` pointer is set; clearing it frees the voice.
 */
#include "engine/audio/Mixer.h"

#include "engine/audio/SoundBank.h"
#include "engine/core/Assert.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

Mixer::Mixer(const SoundBank& bank, MixerDef def) {
    HERO_ASSERT(def.effectVoices >= 1 && def.musicVoices >= 1, "a Mixer needs at least one voice per bus");
    m_sounds.reserve(bank.size());
    for (size_t i = 0; i < bank.size(); ++i) {
        // Only pointers into the bank's buffers are kept, not copies.
        const std::vector<float>& samples = bank[SoundId(i)].samples;
        m_sounds.push_back({samples.data(), uint32_t(samples.size())});
    }
    m_effectVoices = def.effectVoices;
    m_voices.resize(size_t(def.effectVoices + def.musicVoices));
    for (size_t i = size_t(m_effectVoices); i < m_voices.size(); ++i) m_voices[i].bus = AudioBus::Music;
    // A fade of 0.01 s is 480 samples, so each moves the master by 1/480. The lower bound of one
    // sample turns a zero time into a single full step instead of a division by zero.
    m_masterStep = 1.0f / std::max(1.0f, def.muteFade * kSampleRate);
    m_limiterStep = 1.0f / std::max(1.0f, def.limiterRelease * kSampleRate);
}

void Mixer::Apply(const AudioCommand& command) {
    switch (command.kind) {
        case AudioCommand::Kind::Play: Start(command); break;
        case AudioCommand::Kind::StopBus:
            for (Voice& voice : m_voices)
                if (voice.bus == command.bus) voice.samples = nullptr;
            break;
        case AudioCommand::Kind::SetBusVolume:
            m_busVolume[size_t(command.bus)] = std::clamp(command.gain, 0.0f, 1.0f);
            break;
        case AudioCommand::Kind::SetMuted: m_muted = command.muted; break;
    }
}

void Mixer::Start(const AudioCommand& command) {
    // Written as a negation so that a NaN rate is refused too.
    if (command.sound >= m_sounds.size() || m_sounds[command.sound].length == 0 || !(command.rate > 0.0f)) return;
    // The bus's voices: a free one, else the one started longest ago.
    const size_t first = command.bus == AudioBus::Effects ? 0 : size_t(m_effectVoices);
    const size_t last = command.bus == AudioBus::Effects ? size_t(m_effectVoices) : m_voices.size();
    Voice* chosen = nullptr;
    // The bus has at least one voice, so `chosen` is set after the loop. With a single music
    // voice, a new track takes over the old one's.
    for (size_t i = first; i < last; ++i) {
        Voice& voice = m_voices[i];
        if (!voice.samples) {
            chosen = &voice;
            break;
        }
        if (!chosen || voice.started < chosen->started) chosen = &voice;
    }
    const Sample& sound = m_sounds[command.sound];
    chosen->samples = sound.data;
    chosen->length = sound.length;
    chosen->position = 0.0;
    chosen->rate = command.rate;
    chosen->gain = std::clamp(command.gain, 0.0f, 1.0f);
    chosen->loop = command.loop;
    chosen->sound = command.sound;
    chosen->started = ++m_started;
}

void Mixer::MixVoice(Voice& voice, float* out, int frames) const {
    const float gain = voice.gain * m_busVolume[size_t(voice.bus)];
    const double end = double(voice.length);
    for (int i = 0; i < frames; ++i) {
        // Linear interpolation between neighbours: pitched playback (rate != 1) stays smooth.
        const auto index = uint32_t(voice.position);
        const float frac = float(voice.position - double(index));
        const float a = voice.samples[index];
        const uint32_t next = index + 1;
        // `position` stays below `length`, so `index` is valid, but its neighbour may not be: the
        // last sample leads into the first when looping, else into silence. At position 2.25
        // between 0.4 and 0.8 the result is 0.5.
        const float b = next < voice.length ? voice.samples[next] : (voice.loop ? voice.samples[0] : 0.0f);
        out[i] += (a + (b - a) * frac) * gain;
        voice.position += voice.rate;
        if (voice.position >= end) {
            if (!voice.loop) {
                voice.samples = nullptr;
                return;
            }
            // Keeps the overshoot, so a loop holds its pitch across the seam: 100.5 in a sound of
            // 100 samples goes on at 0.5.
            voice.position = std::fmod(voice.position, end);
        }
    }
}

void Mixer::Render(float* out, int frames) {
    AudioCommand command;
    while (m_commands.Pop(command)) Apply(command);

    // MixVoice adds to the buffer, so it must start at zero.
    std::memset(out, 0, sizeof(float) * size_t(std::max(frames, 0)));
    for (Voice& voice : m_voices)
        if (voice.samples) MixVoice(voice, out, frames);

    // Voices were mixed above even when muted, so they keep their place in the sound.
    const float masterTarget = m_muted ? 0.0f : 1.0f;
    for (int i = 0; i < frames; ++i) {
        if (m_master < masterTarget) m_master = std::min(masterTarget, m_master + m_masterStep);
        else if (m_master > masterTarget) m_master = std::max(masterTarget, m_master - m_masterStep);
        // The limiter pulls down at once on a peak past the ceiling and lets go slowly: no sample passes it,
        // and a loud pile-up of voices sounds louder rather than distorted.
        const float x = out[i] * m_master;
        const float magnitude = std::fabs(x);
        // A peak of 1.96 brings the gain to 0.5 and comes out at 0.98. With the default release,
        // full gain is back after 6000 samples.
        if (magnitude * m_limiter > kCeiling) m_limiter = kCeiling / magnitude;
        out[i] = std::clamp(x * m_limiter, -kCeiling, kCeiling);
        m_limiter = std::min(1.0f, m_limiter + m_limiterStep);
    }
}

int Mixer::BusyVoices(AudioBus bus) const {
    return int(std::count_if(m_voices.begin(), m_voices.end(),
                             [bus](const Voice& voice) { return voice.samples && voice.bus == bus; }));
}

// A freed voice keeps its old `sound`, so the pointer has to be tested as well.
bool Mixer::IsPlaying(SoundId sound) const {
    return std::any_of(m_voices.begin(), m_voices.end(),
                       [sound](const Voice& voice) { return voice.samples && voice.sound == sound; });
}

}  // namespace engine
