#pragma once
// Mixer: plays sounds of one SoundBank on a fixed number of voices per bus and mixes them into mono float
// samples. The game side only pushes commands (Push, any thread but one at a time); the side that renders
// (Render: the device's audio thread, or the game thread when writing a file) applies them at the start of each
// block. Render never blocks and never allocates.
//
//   Mixer mixer(bank);                                  // 24 effect voices, 1 music voice
//   mixer.Push({.kind = AudioCommand::Kind::Play, .sound = click});
//   mixer.Render(block, 512);                           // 512 samples of the mix, within [-1, 1]

#include "engine/audio/AudioCommand.h"
#include "engine/audio/CommandQueue.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine {

class SoundBank;

struct MixerDef {
    /// Voices of the effects bus: sounds that may overlap. [Limit: >= 1]
    int effectVoices = 24;
    /// Voices of the music bus: one track at a time, a new one replaces it. [Limit: >= 1]
    int musicVoices = 1;
    /// Seconds the limiter takes to give back 1.0 of gain after a peak pulled it down.
    float limiterRelease = 0.25f;
    /// Seconds a mute or unmute fades over, so that switching never clicks.
    float muteFade = 0.01f;
};

class Mixer {
public:
    /// Highest magnitude Render writes: a little under full scale, so that 16-bit output never wraps.
    static constexpr float kCeiling = 0.98f;
    /// Commands queued between two blocks; more are dropped.
    static constexpr size_t kQueueCapacity = 256;

    /// Reads `bank`, which must outlive the mixer and not change while it lives.
    explicit Mixer(const SoundBank& bank, MixerDef def = {});

    /// Game side: queues `command` for the next block. False (dropped) when the queue is full.
    bool Push(const AudioCommand& command) { return m_commands.Push(command); }

    /// Render side: applies the queued commands, then writes `frames` samples of the mix to `out`.
    void Render(float* out, int frames);

    // Render side, for tests and diagnostics.
    /// Voices of `bus` playing a sound.
    int BusyVoices(AudioBus bus) const;
    /// A voice of any bus is playing `sound`.
    bool IsPlaying(SoundId sound) const;
    float busVolume(AudioBus bus) const { return m_busVolume[size_t(bus)]; }
    bool muted() const { return m_muted; }

private:
    struct Voice {
        const float* samples = nullptr;  // nullptr: free
        uint32_t length = 0;
        double position = 0.0;
        float rate = 1.0f;
        float gain = 1.0f;
        AudioBus bus = AudioBus::Effects;
        bool loop = false;
        SoundId sound = kNoSound;
        uint64_t started = 0;  // order of starting, for stealing the oldest
    };
    struct Sample {
        const float* data;
        uint32_t length;
    };

    void Apply(const AudioCommand& command);
    void Start(const AudioCommand& command);
    void MixVoice(Voice& voice, float* out, int frames) const;

    std::vector<Sample> m_sounds;  // the bank's buffers, looked up once
    std::vector<Voice> m_voices;   // effects first, then music; never resized after construction
    std::array<float, kAudioBusCount> m_busVolume{1.0f, 1.0f};
    CommandQueue<AudioCommand, kQueueCapacity> m_commands;
    uint64_t m_started = 0;
    bool m_muted = false;
    float m_master = 1.0f;      // follows the mute with a short fade
    float m_masterStep = 0.0f;  // per sample
    float m_limiter = 1.0f;
    float m_limiterStep = 0.0f;  // per sample
    int m_effectVoices = 0;
};

}  // namespace engine
