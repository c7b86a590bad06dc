#pragma once
// The game's sounds, made at start-up: every recipe rendered into one bank, and the table from each moment (and
// theme) to its sound.
//
//   SoundLibrary sounds = BuildSoundLibrary();     // about a tenth of a second
//   GameSounds::Install(sounds.table);
//   engine::Mixer mixer(sounds.bank);

#include "engine/audio/SoundBank.h"
#include "engine/audio/Synth.h"
#include "game/audio/SoundCue.h"

#include <vector>

namespace engine {
class Scene;
}

namespace content {

struct SoundLibrary {
    engine::SoundBank bank;
    SoundTable table;
};

/// Renders every sound: the themed ones as "<cue>_<THEME>" ("StrikeBeam_NARUTO", the neutral look "_EMPTY"),
/// the others under their cue's name.
SoundLibrary BuildSoundLibrary();

/// The samples of one cue in one theme (the theme matters only for themed cues).
std::vector<float> RenderCue(SoundCue cue, Constants::AnimeType theme);

/// A looping track: a bass on the chord roots and a lead walking the seed's notes, on an eighth-note grid, with
/// drums if asked. The same definition gives the same samples.
struct MusicDef {
    /// Semitones above `root`: the lead walks them, and bar b's chord root is seed[2b].
    std::vector<int> seed{};
    /// MIDI note of the key.
    int root = 60;
    float bpm = 100.0f;
    int bars = 4;
    bool drums = false;
    engine::synth::Wave lead = engine::synth::Wave::Triangle;
    /// Seed of the choices of rests and octave leaps.
    uint32_t variation = 1;
};
std::vector<float> RenderMusic(const MusicDef& def);

/// Adds the SoundDirector to `scene` (the scene "Game").
void AddSoundDirector(engine::Scene& scene);

}  // namespace content
