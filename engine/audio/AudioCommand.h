#pragma once
// What the game asks of the mixer, as plain values that cross from the game thread to the one that renders.

#include <cstdint>

namespace engine {

/// Samples per second of every sound, of the mixer and of its outputs.
inline constexpr int kSampleRate = 48000;

/// Index of a sound in its SoundBank.
using SoundId = uint16_t;
/// No sound: playing it does nothing.
inline constexpr SoundId kNoSound = 0xFFFF;

/// The mixer's buses, each with its own voices and volume.
enum class AudioBus : uint8_t { Effects = 0, Music = 1 };
inline constexpr int kAudioBusCount = 2;

struct AudioCommand {
    enum class Kind : uint8_t { Play, StopBus, SetBusVolume, SetMuted };
    Kind kind = Kind::Play;
    AudioBus bus = AudioBus::Effects;
    /// Play: start again from the beginning at the end.
    bool loop = false;
    /// SetMuted: the new state.
    bool muted = false;
    SoundId sound = kNoSound;
    /// Play: the voice's gain; SetBusVolume: the bus's volume. 0 to 1.
    float gain = 1.0f;
    /// Play: playback speed (2 is an octave up). [Limit: > 0]
    float rate = 1.0f;
};

}  // namespace engine
