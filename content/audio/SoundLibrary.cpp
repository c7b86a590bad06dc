#include "content/audio/SoundLibrary.h"

#include "engine/core/Scene.h"
#include "game/audio/SoundDirector.h"

#include <array>
#include <string>

// The tables here are laid out by hand, one entry a line, which the formatter would break up.
// clang-format off
namespace content {

namespace {

using AnimeType = Constants::AnimeType;
using engine::synth::AddTone;
using engine::synth::Envelope;
using engine::synth::NoteHz;
using engine::synth::Tone;
using engine::synth::Wave;

constexpr Envelope kPluck{0.002f, 0.08f, 0.3f, 0.05f};
constexpr Envelope kHit{0.001f, 0.03f, 0.4f, 0.04f};
constexpr Envelope kSwell{0.04f, 0.1f, 0.8f, 0.12f};
constexpr Envelope kHeld{0.01f, 0.1f, 0.8f, 0.1f};

// How a theme sounds: the wave of its lead, its pitch, its brightness, its wobble and how much noise it carries.
struct ThemeVoice {
    Wave wave;
    float note;        // MIDI note of the lead
    float brightness;  // low-pass cutoff, Hz
    float vibrato;     // semitones
    float noise;       // 0 to 1
};

// EMPTY (the neutral look), then DRAGONBALL (1) to MY_HERO_ACADEMIA (10), as the themes' looks go.
constexpr std::array<ThemeVoice, kSoundThemes> kVoices = {{
    {Wave::Sine, 67, 3000, 0.0f, 0.2f},      // neutral: a plain sine
    {Wave::Square, 72, 5000, 0.6f, 0.25f},   // DRAGONBALL: warbling ki blasts
    {Wave::Saw, 69, 3500, 0.3f, 0.35f},      // NARUTO: a swirling saw
    {Wave::Triangle, 60, 2500, 0.0f, 0.2f},  // ONE_PIECE: round and rubbery, low
    {Wave::Saw, 76, 7000, 0.0f, 0.5f},       // BLEACH: a bright, cutting blade
    {Wave::Square, 55, 1800, 0.0f, 0.45f},   // ATTACK_ON_THE_TITAN: heavy and dark
    {Wave::Sine, 79, 4000, 0.8f, 0.3f},      // DEMON_SLAYER: high, flowing like water
    {Wave::Sine, 48, 1500, 0.0f, 0.4f},      // ONE_PUNCH_MAN: a deep thump
    {Wave::Saw, 64, 2200, 0.2f, 0.6f},       // FAIRY_TAIL: crackling fire
    {Wave::Square, 84, 8000, 1.5f, 0.5f},    // KAKASHI: chirping lightning
    {Wave::Triangle, 71, 4500, 0.2f, 0.3f},  // MY_HERO_ACADEMIA: bright and clean
}};

const ThemeVoice& VoiceOf(AnimeType theme) {
    const int t = int(theme);
    return kVoices[size_t(t >= 0 && t < kSoundThemes ? t : 0)];
}

std::vector<float> Done(std::vector<float> samples, float peak) {
    engine::synth::Normalize(samples, peak);
    return samples;
}

std::vector<float> Themed(SoundCue cue, const ThemeVoice& v) {
    const float f = NoteHz(v.note);
    std::vector<float> s;
    switch (cue) {
        case SoundCue::StrikeProjectile:  // lead gliding down from an octave up, with a noise click at launch
            AddTone(s, {.wave = v.wave, .startHz = 2 * f, .endHz = 0.8f * f, .seconds = 0.24f, .envelope = kPluck,
                        .vibratoHz = 18, .vibratoDepth = v.vibrato, .lowpassHz = v.brightness});
            AddTone(s, {.wave = Wave::Noise, .seconds = 0.03f, .gain = v.noise, .envelope = kHit, .highpassHz = 2000});
            return Done(s, 0.7f);
        case SoundCue::StrikeMelee:  // a noise whoosh opening up, over a low lead falling an octave
            AddTone(s, {.wave = Wave::Noise, .seconds = 0.22f, .envelope = {0.06f, 0.08f, 0.5f, 0.08f},
                        .lowpassHz = 600, .lowpassEndHz = 0.8f * v.brightness, .seed = 7});
            AddTone(s, {.wave = v.wave, .startHz = f / 2, .endHz = f / 4, .seconds = 0.12f, .gain = 0.5f,
                        .envelope = kPluck, .lowpassHz = v.brightness});
            return Done(s, 0.7f);
        case SoundCue::StrikeZone:  // a swelling lead rising an octave, on a rumble of low noise
            AddTone(s, {.wave = v.wave, .startHz = f / 2, .endHz = f, .seconds = 0.5f, .envelope = kSwell,
                        .vibratoHz = 6, .vibratoDepth = 0.3f + v.vibrato, .lowpassHz = v.brightness});
            AddTone(s, {.wave = Wave::Noise, .seconds = 0.5f, .gain = 0.5f + v.noise, .envelope = kSwell,
                        .lowpassHz = 500, .seed = 11});
            return Done(s, 0.7f);
        case SoundCue::StrikeBeam:  // a held lead and its fifth, wobbling, with a hiss on top
            AddTone(s, {.wave = v.wave, .startHz = f, .seconds = 0.55f, .envelope = kHeld, .vibratoHz = 7,
                        .vibratoDepth = v.vibrato + 0.2f, .lowpassHz = v.brightness});
            AddTone(s, {.wave = v.wave, .startHz = 1.5f * f, .seconds = 0.55f, .gain = 0.5f, .envelope = kHeld,
                        .lowpassHz = v.brightness});
            AddTone(s, {.wave = Wave::Noise, .seconds = 0.55f, .gain = 0.4f * v.noise, .envelope = kHeld,
                        .highpassHz = 3000, .seed = 13});
            return Done(s, 0.65f);
        case SoundCue::HitProjectile:  // a bright noise burst and a short blip a fifth up
            AddTone(s, {.wave = Wave::Noise, .seconds = 0.12f, .gain = 0.8f, .envelope = kHit,
                        .lowpassHz = v.brightness, .seed = 17});
            AddTone(s, {.wave = v.wave, .startHz = 1.5f * f, .seconds = 0.06f, .envelope = kHit});
            return Done(s, 0.6f);
        case SoundCue::HitMelee:  // a falling sine thump and a dull smack of noise
            AddTone(s, {.wave = Wave::Sine, .startHz = 160, .endHz = 55, .seconds = 0.16f, .envelope = kHit});
            AddTone(s, {.wave = Wave::Noise, .seconds = 0.06f, .gain = 0.4f + v.noise, .envelope = kHit,
                        .lowpassHz = 1200, .seed = 19});
            AddTone(s, {.wave = v.wave, .startHz = f / 2, .seconds = 0.08f, .gain = 0.3f, .envelope = kHit,
                        .lowpassHz = v.brightness});
            return Done(s, 0.6f);
        case SoundCue::HitZone:  // a crunch of dark noise under a low lead
            AddTone(s, {.wave = Wave::Noise, .seconds = 0.2f, .envelope = kPluck, .lowpassHz = 900, .seed = 23});
            AddTone(s, {.wave = v.wave, .startHz = f / 2, .seconds = 0.12f, .gain = 0.5f, .envelope = kPluck,
                        .lowpassHz = v.brightness});
            return Done(s, 0.55f);
        case SoundCue::HitBeam:  // a sizzle of high noise and a fast-wobbling lead an octave up
            AddTone(s, {.wave = Wave::Noise, .seconds = 0.14f, .envelope = kHit, .highpassHz = 2500, .seed = 29});
            AddTone(s, {.wave = v.wave, .startHz = 2 * f, .seconds = 0.1f, .gain = 0.6f, .envelope = kHit,
                        .vibratoHz = 30, .vibratoDepth = 1.0f, .lowpassHz = v.brightness});
            return Done(s, 0.55f);
        default: return s;
    }
}

// A short melody: `notes` (MIDI), each `step` seconds apart and `length` long.
void AddMelody(std::vector<float>& s, std::initializer_list<float> notes, float step, float length, Wave wave,
               float gain, Envelope envelope, float lowpass = 0.0f) {
    float at = 0.0f;
    for (float note : notes) {
        AddTone(s, {.wave = wave, .startHz = NoteHz(note), .seconds = length, .delay = at, .gain = gain,
                    .envelope = envelope, .lowpassHz = lowpass});
        at += step;
    }
}

std::vector<float> Plain(SoundCue cue) {
    std::vector<float> s;
    switch (cue) {
        case SoundCue::MobAttackMelee:  // a low whoosh of noise and a growling saw
            AddTone(s, {.wave = Wave::Noise, .seconds = 0.2f, .envelope = {0.05f, 0.08f, 0.5f, 0.06f},
                        .lowpassHz = 400, .lowpassEndHz = 1500, .seed = 31});
            AddTone(s, {.wave = Wave::Saw, .startHz = 110, .endHz = 70, .seconds = 0.15f, .gain = 0.4f,
                        .envelope = kPluck, .lowpassHz = 900});
            return Done(s, 0.5f);
        case SoundCue::MobAttackRange:  // a square "pew" rising an octave, with a click
            AddTone(s, {.wave = Wave::Square, .startHz = 330, .endHz = 660, .seconds = 0.14f, .envelope = kPluck,
                        .lowpassHz = 3000});
            AddTone(s, {.wave = Wave::Noise, .seconds = 0.02f, .gain = 0.3f, .envelope = kHit, .highpassHz = 2000});
            return Done(s, 0.5f);
        case SoundCue::MobAttackZone:  // a wobbling low saw drone over dark noise
            AddTone(s, {.wave = Wave::Saw, .startHz = 70, .seconds = 0.45f, .envelope = kSwell, .vibratoHz = 5,
                        .vibratoDepth = 1.0f, .lowpassHz = 600});
            AddTone(s, {.wave = Wave::Noise, .seconds = 0.45f, .gain = 0.6f, .envelope = kSwell, .lowpassHz = 300,
                        .seed = 37});
            return Done(s, 0.5f);
        case SoundCue::PlayerHurt:  // a saw falling an octave, a smack of noise and a low square
            AddTone(s, {.wave = Wave::Saw, .startHz = 260, .endHz = 120, .seconds = 0.2f, .envelope = kPluck,
                        .lowpassHz = 2500});
            AddTone(s, {.wave = Wave::Noise, .seconds = 0.08f, .gain = 0.6f, .envelope = kHit, .lowpassHz = 1500});
            AddTone(s, {.wave = Wave::Square, .startHz = 90, .seconds = 0.15f, .gain = 0.4f, .envelope = kPluck,
                        .lowpassHz = 800});
            return Done(s, 0.65f);
        case SoundCue::MobDeath:  // a square diving three octaves, darkening, then a puff of noise
            AddTone(s, {.wave = Wave::Square, .startHz = 520, .endHz = 70, .seconds = 0.4f, .envelope = kHeld,
                        .lowpassHz = 2000, .lowpassEndHz = 400});
            AddTone(s, {.wave = Wave::Noise, .seconds = 0.3f, .delay = 0.05f, .gain = 0.5f, .envelope = kPluck,
                        .lowpassHz = 800, .seed = 41});
            return Done(s, 0.6f);
        case SoundCue::BoxBreak:  // a darkening crunch of noise, a wooden knock and three splinter clicks
            AddTone(s, {.wave = Wave::Noise, .seconds = 0.28f, .envelope = kPluck, .lowpassHz = 3000,
                        .lowpassEndHz = 800, .seed = 43});
            AddTone(s, {.wave = Wave::Triangle, .startHz = 200, .endHz = 90, .seconds = 0.12f, .envelope = kHit});
            for (float at : {0.04f, 0.09f, 0.15f})
                AddTone(s, {.wave = Wave::Noise, .seconds = 0.03f, .delay = at, .gain = 0.5f, .envelope = kHit,
                            .highpassHz = 1500, .seed = uint32_t(at * 1000)});
            return Done(s, 0.6f);
        case SoundCue::CoinPickUp:  // the two-note ding: B5 then E6, square softened by a low-pass
            AddTone(s, {.wave = Wave::Square, .startHz = NoteHz(83), .seconds = 0.06f, .gain = 0.8f,
                        .envelope = kHit, .lowpassHz = 6000});
            AddTone(s, {.wave = Wave::Square, .startHz = NoteHz(88), .seconds = 0.18f, .delay = 0.05f,
                        .envelope = kPluck, .lowpassHz = 6000});
            return Done(s, 0.5f);
        case SoundCue::CrateOpen:  // a creaking saw with a fast wobble, and a low thump
            AddTone(s, {.wave = Wave::Saw, .startHz = 85, .endHz = 130, .seconds = 0.35f, .envelope = kHeld,
                        .vibratoHz = 9, .vibratoDepth = 0.5f, .lowpassHz = 900});
            AddTone(s, {.wave = Wave::Sine, .startHz = 90, .endHz = 45, .seconds = 0.15f, .envelope = kHit});
            return Done(s, 0.6f);
        case SoundCue::CrateReward:  // a rising C major arpeggio on triangles, crowned by a high sine
            AddMelody(s, {72, 76, 79, 84}, 0.08f, 0.25f, Wave::Triangle, 0.8f, kPluck);
            AddTone(s, {.wave = Wave::Sine, .startHz = NoteHz(96), .seconds = 0.3f, .delay = 0.32f, .gain = 0.4f,
                        .envelope = kPluck});
            return Done(s, 0.6f);
        case SoundCue::GateOpen:  // a low saw rising an octave, dark, with a grinding noise
            AddTone(s, {.wave = Wave::Saw, .startHz = 55, .endHz = 110, .seconds = 0.5f, .envelope = kSwell,
                        .lowpassHz = 700});
            AddTone(s, {.wave = Wave::Noise, .seconds = 0.5f, .gain = 0.5f, .envelope = kSwell, .lowpassHz = 400,
                        .seed = 47});
            return Done(s, 0.6f);
        case SoundCue::GateClose:  // a saw falling an octave, then a heavy sine thud
            AddTone(s, {.wave = Wave::Saw, .startHz = 110, .endHz = 50, .seconds = 0.35f, .envelope = kHeld,
                        .lowpassHz = 600});
            AddTone(s, {.wave = Wave::Sine, .startHz = 70, .endHz = 35, .seconds = 0.25f, .delay = 0.25f,
                        .envelope = kHit});
            return Done(s, 0.65f);
        case SoundCue::DetectorFired:  // a chime: A5 and E6 sines, a triangle A6 above
            AddTone(s, {.wave = Wave::Sine, .startHz = NoteHz(81), .seconds = 0.35f, .envelope = kPluck});
            AddTone(s, {.wave = Wave::Sine, .startHz = NoteHz(88), .seconds = 0.35f, .delay = 0.06f, .gain = 0.7f,
                        .envelope = kPluck});
            AddTone(s, {.wave = Wave::Triangle, .startHz = NoteHz(93), .seconds = 0.25f, .delay = 0.12f,
                        .gain = 0.3f, .envelope = kPluck});
            return Done(s, 0.5f);
        case SoundCue::LevelWon:  // a fanfare G4 C5 E5 G5, then C6 held, squares doubled by triangles below
            AddMelody(s, {67, 72, 76, 79}, 0.12f, 0.14f, Wave::Square, 0.6f, kPluck, 3000);
            AddMelody(s, {55, 60, 64, 67}, 0.12f, 0.14f, Wave::Triangle, 0.5f, kPluck);
            AddTone(s, {.wave = Wave::Square, .startHz = NoteHz(84), .seconds = 0.7f, .delay = 0.48f, .gain = 0.6f,
                        .envelope = kHeld, .vibratoHz = 5, .vibratoDepth = 0.15f, .lowpassHz = 3000});
            AddTone(s, {.wave = Wave::Triangle, .startHz = NoteHz(72), .seconds = 0.7f, .delay = 0.48f,
                        .gain = 0.5f, .envelope = kHeld});
            return Done(s, 0.75f);
        case SoundCue::LevelLost:  // G4 F#4 F4 falling on a dark saw, then D4 held and sagging
            AddMelody(s, {67, 66, 65}, 0.25f, 0.24f, Wave::Saw, 0.7f, kHeld, 1500);
            AddTone(s, {.wave = Wave::Saw, .startHz = NoteHz(62), .endHz = NoteHz(60), .seconds = 0.8f,
                        .delay = 0.75f, .gain = 0.7f, .envelope = kHeld, .vibratoHz = 4, .vibratoDepth = 0.3f,
                        .lowpassHz = 1500, .lowpassEndHz = 500});
            return Done(s, 0.7f);
        case SoundCue::ButtonTap:  // a short high sine and a tick of noise
            AddTone(s, {.wave = Wave::Sine, .startHz = 1400, .seconds = 0.035f, .envelope = kHit});
            AddTone(s, {.wave = Wave::Noise, .seconds = 0.01f, .gain = 0.3f, .envelope = kHit, .highpassHz = 4000});
            return Done(s, 0.45f);
        case SoundCue::StripSnap:  // a falling triangle blip and a click
            AddTone(s, {.wave = Wave::Triangle, .startHz = 900, .endHz = 650, .seconds = 0.05f, .envelope = kHit});
            AddTone(s, {.wave = Wave::Noise, .seconds = 0.015f, .gain = 0.4f, .envelope = kHit, .highpassHz = 3000});
            return Done(s, 0.45f);
        case SoundCue::StripConfirm:  // E5 then B5 on sines, the second held longer
            AddTone(s, {.wave = Wave::Sine, .startHz = NoteHz(76), .seconds = 0.1f, .envelope = kPluck});
            AddTone(s, {.wave = Wave::Sine, .startHz = NoteHz(83), .seconds = 0.2f, .delay = 0.08f,
                        .envelope = kPluck});
            return Done(s, 0.5f);
        case SoundCue::MusicLab:
            return RenderMusic({.seed = {0, 4, 7, 11, 9, 7, 4, 2}, .root = 60, .bpm = 92, .bars = 4,
                                .lead = Wave::Triangle, .variation = 3});
        case SoundCue::MusicRun:
            return RenderMusic({.seed = {0, 3, 7, 10, 12, 10, 7, 5}, .root = 57, .bpm = 126, .bars = 8,
                                .drums = true, .lead = Wave::Square, .variation = 5});
        default: return s;
    }
}

}  // namespace

std::vector<float> RenderCue(SoundCue cue, AnimeType theme) {
    return IsThemed(cue) ? Themed(cue, VoiceOf(theme)) : Plain(cue);
}

std::vector<float> RenderMusic(const MusicDef& def) {
    std::vector<float> s;
    if (def.seed.empty() || def.bars < 1 || def.bpm <= 0.0f) return s;
    const float beat = 60.0f / def.bpm;
    const float eighth = beat / 2;
    const float length = float(def.bars) * 4 * beat;
    uint32_t state = def.variation ? def.variation : 1;
    auto next = [&state] {  // xorshift: the same choices on every machine
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    };
    const auto size = int(def.seed.size());
    for (int bar = 0; bar < def.bars; ++bar) {
        const float barStart = float(bar) * 4 * beat;
        const int chord = def.seed[size_t((2 * bar) % size)];
        // Bass: the chord's root on every beat, an octave below the key.
        for (int b = 0; b < 4; ++b)
            AddTone(s, {.wave = Wave::Sine, .startHz = NoteHz(float(def.root - 12 + chord)), .seconds = beat * 0.9f,
                        .delay = barStart + float(b) * beat, .gain = 0.7f, .envelope = kPluck});
        // Lead: walks the seed from the chord's place, eighth by eighth; a rest now and then, an octave leap now
        // and then, so the bars differ while keeping the seed's shape.
        for (int e = 0; e < 8; ++e) {
            const uint32_t roll = next() % 8;
            if (roll == 0) continue;
            const int note = def.root + 12 + def.seed[size_t((2 * bar + e) % size)] + (roll == 7 ? 12 : 0);
            AddTone(s, {.wave = def.lead, .startHz = NoteHz(float(note)), .seconds = eighth * 0.95f,
                        .delay = barStart + float(e) * eighth, .gain = 0.35f, .envelope = kPluck,
                        .lowpassHz = 2500});
        }
        if (!def.drums) continue;
        for (int b = 0; b < 4; ++b) {
            const float at = barStart + float(b) * beat;
            // Kick on every beat, snare on two and four, a hat on every off-beat.
            AddTone(s, {.wave = Wave::Sine, .startHz = 120, .endHz = 45, .seconds = 0.2f, .delay = at, .gain = 0.9f,
                        .envelope = kHit});
            if (b % 2 == 1)
                AddTone(s, {.wave = Wave::Noise, .seconds = 0.12f, .delay = at, .gain = 0.35f, .envelope = kHit,
                            .lowpassHz = 4000, .highpassHz = 800, .seed = uint32_t(100 + bar * 4 + b)});
            AddTone(s, {.wave = Wave::Noise, .seconds = 0.04f, .delay = at + eighth, .gain = 0.2f,
                        .envelope = kHit, .highpassHz = 6000, .seed = uint32_t(200 + bar * 4 + b)});
        }
    }
    engine::synth::FoldIntoLoop(s, length);
    return Done(s, 0.5f);
}

SoundLibrary BuildSoundLibrary() {
    SoundLibrary library;
    for (int c = 0; c < kSoundCueCount; ++c) {
        const auto cue = SoundCue(c);
        if (!IsThemed(cue)) {
            library.table.Set(cue, AnimeType::EMPTY, library.bank.Add(std::string(CueName(cue)),
                                                                      RenderCue(cue, AnimeType::EMPTY)));
            continue;
        }
        for (int t = 0; t < kSoundThemes; ++t) {
            const auto theme = AnimeType(t);
            const std::string name = std::string(CueName(cue)) + "_" + Constants::ToString(theme);
            library.table.Set(cue, theme, library.bank.Add(name, RenderCue(cue, theme)));
        }
    }
    return library;
}

void AddSoundDirector(engine::Scene& scene) { scene.CreateObject("SoundDirector").AddComponent<SoundDirector>(); }

}  // namespace content
// clang-format on
