/*
 * Renders tones sample by sample into float buffers. AddTone runs an oscillator through optional
 * low-pass and high-pass filters, scales the result by gain and envelope, and adds it to what the
 * buffer already holds, so layers stack by repeated calls. Normalize and FoldIntoLoop work on a
 * buffer already mixed; folding sums samples and can raise a peak set earlier.
 */
#include "engine/audio/Synth.h"

#include "engine/audio/AudioCommand.h"

#include <algorithm>
#include <cmath>

namespace engine::synth {

namespace {

constexpr double kTwoPi = 6.283185307179586;

// xorshift32: the same noise on every machine.
float NextNoise(uint32_t& state) {
    // A state of zero would stay zero under these shifts, so the caller must start from a nonzero
    // seed.
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return float(state) / 2147483648.0f - 1.0f;
}

float Oscillate(Wave wave, double phase, uint32_t& noise) {
    // The phase counts cycles, and its fraction is the place within one: 2.25 is a quarter of the
    // way through.
    const double p = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine: return float(std::sin(kTwoPi * p));
        case Wave::Square: return p < 0.5 ? 0.7f : -0.7f;  // quieter: a square is louder than a sine of one peak
        case Wave::Saw: return float(2.0 * p - 1.0) * 0.8f;
        case Wave::Triangle: return float(p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p);
        case Wave::Noise: return NextNoise(noise);
    }
    return 0.0f;
}

// One-pole filter coefficient for `hz`.
float Coefficient(float hz) { return float(1.0 - std::exp(-kTwoPi * double(hz) / kSampleRate)); }

}  // namespace

// An attack or decay of zero skips its branch, so neither division sees a zero.
float EnvelopeAt(const Envelope& e, float t, float seconds) {
    if (t < 0.0f || t >= seconds) return 0.0f;
    float a;
    if (t < e.attack) a = t / e.attack;
    else if (t < e.attack + e.decay) a = 1.0f - (1.0f - e.sustain) * (t - e.attack) / e.decay;
    else a = e.sustain;
    // The release multiplies whatever the earlier stages gave, so a tone too short to reach its
    // sustain still fades out. With the default envelope over 0.2 s, t = 0.175 leaves 0.025 s: 0.6
    // * 0.5 = 0.3.
    const float left = seconds - t;
    if (e.release > 0.0f && left < e.release) a *= left / e.release;
    return a;
}

void AddTone(std::vector<float>& out, const Tone& tone) {
    const auto start = size_t(std::max(0.0f, tone.delay) * kSampleRate);
    const auto count = size_t(std::max(0.0f, tone.seconds) * kSampleRate);
    if (out.size() < start + count) out.resize(start + count, 0.0f);
    uint32_t noise = tone.seed ? tone.seed : 1;
    double phase = 0.0;
    float low = 0.0f, highIn = 0.0f;
    // The glide as a constant factor per sample, and the low-pass sweep's coefficient refreshed every few samples:
    // the same curves as computing each sample's own, at a fraction of the cost.
    const bool glide = tone.endHz > 0.0f && tone.startHz > 0.0f && count > 1;
    // Multiplying by this root of the ratio at each sample glides evenly in pitch: 440 to 880 Hz
    // passes about 622 Hz halfway.
    const double glideStep = glide ? std::pow(double(tone.endHz / tone.startHz), 1.0 / double(count)) : 1.0;
    double baseHz = tone.startHz;
    const float lowEnd = tone.lowpassEndHz > 0.0f ? tone.lowpassEndHz : tone.lowpassHz;
    const bool sweep = tone.lowpassHz > 0.0f && lowEnd != tone.lowpassHz;
    float lowK = tone.lowpassHz > 0.0f ? Coefficient(tone.lowpassHz) : 0.0f;
    const float highK = tone.highpassHz > 0.0f ? Coefficient(tone.highpassHz) : 0.0f;
    constexpr size_t kSweepEvery = 32;
    for (size_t i = 0; i < count; ++i) {
        const float t = float(i) / kSampleRate;
        double hz = baseHz;
        baseHz *= glideStep;
        if (tone.vibratoDepth != 0.0f)
            hz *= std::exp2(tone.vibratoDepth / 12.0 * std::sin(kTwoPi * tone.vibratoHz * t));
        // Summing the phase keeps the wave continuous while the pitch changes; computing it as t
        // times hz would make it jump.
        phase += hz / kSampleRate;
        float s = Oscillate(tone.wave, phase, noise);
        if (tone.lowpassHz > 0.0f) {
            if (sweep && i % kSweepEvery == 0)
                lowK = Coefficient(tone.lowpassHz + (lowEnd - tone.lowpassHz) * (t / tone.seconds));
            low += lowK * (s - low);
            s = low;
        }
        if (highK > 0.0f) {
            // The input less its low-passed self.
            highIn += highK * (s - highIn);
            s -= highIn;
        }
        out[start + i] += s * tone.gain * EnvelopeAt(tone.envelope, t, tone.seconds);
    }
}

void Normalize(std::vector<float>& samples, float peak) {
    float most = 0.0f;
    for (float s : samples) most = std::max(most, std::fabs(s));
    if (most <= 0.0f) return;
    const float scale = peak / most;
    for (float& s : samples) s *= scale;
}

void FoldIntoLoop(std::vector<float>& samples, float seconds) {
    const auto length = size_t(seconds * kSampleRate);
    if (length == 0) return;
    if (samples.size() < length) samples.resize(length, 0.0f);
    // A tail longer than the loop wraps more than once: with a length of 100, samples 120 and 220
    // both land on 20.
    for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

float NoteHz(float note) { return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f); }

}  // namespace engine::synth
