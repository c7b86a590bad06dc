// The sounds made at start-up: every cue in every theme renders something audible that ends in silence, themes
// sound apart, and the music loops for whole bars and comes out the same every time.
#include "content/audio/SoundLibrary.h"
#include "engine/audio/AudioCommand.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

namespace {

using AnimeType = Constants::AnimeType;
using content::BuildSoundLibrary;
using content::RenderCue;

// The largest absolute sample, so a wave that swings below zero counts as much as one above it. An
// empty buffer gives 0, which makes a sound without samples fail the audibility check.
float Peak(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    return peak;
}

// The loudness of the last millisecond.
float Tail(const std::vector<float>& samples) {
    const size_t n = engine::kSampleRate / 1000;
    // A buffer shorter than one millisecond reports full loudness, so it fails the silence check;
    // without this the iterator below would start before the first sample.
    if (samples.size() < n) return 1.0f;
    return Peak(std::vector<float>(samples.end() - long(n), samples.end()));
}

TEST(SoundLibrary, EverySoundIsAudibleWithinFullScaleAndEndsInSilence) {
    const content::SoundLibrary library = BuildSoundLibrary();
    // A themed cue takes one slot per theme and every other cue takes a single slot. With 3 themed
    // cues, 4 themes and 5 cues in all, that would be 3 * 4 + 2 = 14.
    EXPECT_EQ(library.bank.size(), size_t(kThemedCues * kSoundThemes + kSoundCueCount - kThemedCues));
    for (size_t i = 0; i < library.bank.size(); ++i) {
        const engine::SoundBuffer& sound = library.bank[engine::SoundId(i)];
        EXPECT_GT(Peak(sound.samples), 0.3f) << sound.name;
        EXPECT_LE(Peak(sound.samples), 0.8f) << sound.name << " leaves room for others";
        // Starting the backward search at 0 lets it match only at the very beginning, so this is a
        // prefix test.
        const bool music = sound.name.rfind("Music", 0) == 0;
        if (music) continue;  // loops: checked below
        EXPECT_LT(Tail(sound.samples), 0.01f) << sound.name << " ends in silence";
        EXPECT_GT(sound.duration(), 0.02) << sound.name;
        EXPECT_LT(sound.duration(), 2.0) << sound.name;
    }
}

TEST(SoundLibrary, EveryCueOfEveryThemeHasItsOwnNamedSound) {
    const content::SoundLibrary library = BuildSoundLibrary();
    for (int c = 0; c < kSoundCueCount; ++c)
        for (int t = 0; t < kSoundThemes; ++t) {
            const engine::SoundId id = library.table.Of(SoundCue(c), AnimeType(t));
            // Stops the test here if the id is unknown, because the lookup below needs an id the
            // bank contains.
            ASSERT_TRUE(library.bank.Contains(id)) << CueName(SoundCue(c)) << " " << t;
            const std::string expected =
                IsThemed(SoundCue(c)) ? std::string(CueName(SoundCue(c))) + "_" + Constants::ToString(AnimeType(t))
                                      : std::string(CueName(SoundCue(c)));
            EXPECT_EQ(library.bank[id].name, expected);
        }
    EXPECT_EQ(library.table.Of(SoundCue::StrikeBeam, AnimeType(42)), library.table.Of(SoundCue::StrikeBeam))
        << "a theme outside the enumeration sounds neutral";
}

TEST(SoundLibrary, ThemesSoundApartForEveryStrikeAndHit) {
    // Relies on the themed cues being the first values of SoundCue, since it counts from 0 up to
    // kThemedCues.
    for (int c = 0; c < kThemedCues; ++c) {
        // Whole sample buffers are the keys, so two themes that render exactly the same samples
        // collapse into one entry and the count falls short.
        std::set<std::vector<float>> distinct;
        for (int t = 0; t < kSoundThemes; ++t) distinct.insert(RenderCue(SoundCue(c), AnimeType(t)));
        EXPECT_EQ(distinct.size(), size_t(kSoundThemes)) << CueName(SoundCue(c));
    }
}

TEST(SoundLibrary, MusicLastsWholeBarsAndIsTheSameFromTheSameSeed) {
    const content::MusicDef def{.seed = {0, 3, 7, 10}, .root = 57, .bpm = 120, .bars = 2, .drums = true};
    const std::vector<float> track = content::RenderMusic(def);
    // A beat at 120 bpm lasts 60 / 120 = 0.5 seconds, so 2 bars * 4 beats * 0.5 is 4 seconds of
    // samples.
    EXPECT_EQ(track.size(), size_t(2 * 4 * 0.5f * engine::kSampleRate)) << "two bars of four beats at 120 bpm";
    // Compared sample by sample without tolerance, so a render may not depend on anything left
    // over from the previous one.
    EXPECT_EQ(track, content::RenderMusic(def));
    content::MusicDef other = def;
    // Only the seed differs from the first definition, so a different track can only come from its
    // notes.
    other.seed = {0, 4, 7, 11};
    EXPECT_NE(track, content::RenderMusic(other));
    EXPECT_TRUE(content::RenderMusic({}).empty()) << "no seed, no music";
}

}  // namespace
