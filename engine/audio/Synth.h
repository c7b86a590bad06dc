#pragma once
// Sounds made in code: a sound is a few layers (Tone), each an oscillator or noise with a pitch glide, vibrato,
// an envelope and optional filters, mixed into one buffer. Rendered once at start-up into a SoundBank.
//
//   std::vector<float> ding;
//   synth::Tone bell{.wave = synth::Wave::Sine, .startHz = 1319, .seconds = 0.12f};
//   synth::AddTone(ding, bell);
//   synth::Normalize(ding, 0.8f);

#include <cstdint>
#include <vector>

namespace engine::synth {

enum class Wave : uint8_t { Sine, Square, Saw, Triangle, Noise };

/// Amplitude over a tone's life: up over `attack`, down to `sustain` over `decay`, held, then down to silence
/// over the last `release` seconds, so that every tone ends at zero.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.05f;
    /// 0 to 1.
    float sustain = 0.6f;
    float release = 0.05f;
};

struct Tone {
    Wave wave = Wave::Sine;
    /// Pitch at the start and at the end, Hz (an exponential glide between them; endHz 0: no glide). Noise
    /// ignores the pitch.
    float startHz = 440.0f;
    float endHz = 0.0f;
    /// Length, seconds. [Limit: > 0]
    float seconds = 0.2f;
    /// Seconds from the start of the buffer to the start of this tone.
    float delay = 0.0f;
    /// 0 to 1 before the sound is normalised.
    float gain = 1.0f;
    Envelope envelope{};
    /// Vibrato: rate in Hz, depth in semitones.
    float vibratoHz = 0.0f;
    float vibratoDepth = 0.0f;
    /// One-pole low-pass cutoff at the start and at the end, Hz; 0: none.
    float lowpassHz = 0.0f;
    float lowpassEndHz = 0.0f;
    /// One-pole high-pass cutoff, Hz; 0: none.
    float highpassHz = 0.0f;
    /// Seed of the noise.
    uint32_t seed = 1;
};

/// The envelope's amplitude `t` seconds into a tone of `seconds`.
float EnvelopeAt(const Envelope& envelope, float t, float seconds);

/// Mixes `tone` into `out` at its delay, lengthening `out` as needed.
void AddTone(std::vector<float>& out, const Tone& tone);

/// Scales `samples` so that their peak is `peak`; silence stays silence.
void Normalize(std::vector<float>& samples, float peak);

/// Makes `samples` exactly `seconds` long, folding whatever rings on past the end back onto the start, so the
/// buffer loops without a seam (music).
void FoldIntoLoop(std::vector<float>& samples, float seconds);

/// The frequency of MIDI note `note` (69 is A4, 440 Hz).
float NoteHz(float note);

}  // namespace engine::synth
